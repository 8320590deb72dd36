/*
 * Loads atlas property lists in two stages: local readers turn a list into plain records, then
 * addFramesFromFile makes sprite frames on a texture and stores them as one sheet. A sheet goes in
 * only after its frames have passed the checks, so a failed load leaves the cached frames as they
 * were. m_byName answers lookups, while m_sheets keeps the load order that resolve needs to find a
 * fallback when a sheet goes.
 */
#include "engine/render/FrameCache.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

struct FrameRecord {
    std::string name;
    Rect rect;
    Vec2 offset;
    Size originalSize;
};

struct AtlasRecord {
    std::string pageFile;  // empty when the file names no page
    std::vector<FrameRecord> frames;
};

// Null stands both for an absent key and for a value that isn't a string, so callers treat the two
// alike.
const std::string* stringMember(const PlistValue& dict, std::string_view key) {
    const PlistValue* value = dict.find(key);
    return value && value->kind() == PlistValue::Kind::String ? &value->text() : nullptr;
}

// Reads `count` numbers from the string member key; absent members keep `out` and succeed.
bool readOptional(const PlistValue& dict, std::string_view key, float* out, std::size_t count) {
    const PlistValue* value = dict.find(key);
    if (value == nullptr) return true;
    return value->kind() == PlistValue::Kind::String && readNumbers(value->text(), out, count);
}

std::optional<FrameRecord> readFrame(const std::string& name, const PlistValue& dict) {
    if (!dict.isDict()) return std::nullopt;
    const std::string* rectText = stringMember(dict, "rect");
    float rect[4], offset[2] = {0, 0};
    if (rectText == nullptr || !readNumbers(*rectText, rect, 4)) return std::nullopt;
    if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0) return std::nullopt;
    // The rect's own size is the default, kept when the dict has no size member.
    float size[2] = {rect[2], rect[3]};
    if (!readOptional(dict, "offset", offset, 2) || !readOptional(dict, "size", size, 2)) {
        return std::nullopt;
    }
    // The original size can't be smaller than the rect: a rect of 40 by 30 accepts a size of 64 by
    // 64 and refuses 32 by 64.
    if (size[0] < rect[2] || size[1] < rect[3]) return std::nullopt;
    return FrameRecord{
        name, {rect[0], rect[1], rect[2], rect[3]}, {offset[0], offset[1]}, {size[0], size[1]}};
}

std::optional<AtlasRecord> readAtlas(const PlistValue& root, std::string& why) {
    const PlistValue* frames = root.find("frames");
    if (!root.isDict() || frames == nullptr || !frames->isDict()) {
        why = "no frames dict";
        return std::nullopt;
    }
    AtlasRecord atlas;
    // A list without a page file is still read, because the caller may bring its own texture;
    // addFramesFromFile decides whether that is an error.
    if (const PlistValue* page = root.find("page"); page && page->isDict()) {
        if (const std::string* file = stringMember(*page, "file")) atlas.pageFile = *file;
    }
    for (const auto& [name, dict] : frames->members()) {
        std::optional<FrameRecord> frame = readFrame(name, dict);
        if (!frame) {
            why = "bad frame " + name;
            return std::nullopt;
        }
        atlas.frames.push_back(std::move(*frame));
    }
    return atlas;
}

// Touching the edge counts as fitting: x 40 and width 24 end at 64 on a page 64 pixels wide.
bool fitsOn(const Texture& texture, const Rect& rect) {
    return rect.maxX() <= texture.pixelWidth() && rect.maxY() <= texture.pixelHeight();
}

}  // namespace

FrameCache& FrameCache::shared() {
    static FrameCache cache;
    return cache;
}

bool FrameCache::addFramesFromFile(const std::string& plistPath) {
    return addFramesFromFile(plistPath, nullptr);
}

bool FrameCache::addFramesFromFile(const std::string& plistPath, Texture* texture) {
    std::optional<PlistValue> root = PropertyList::load(plistPath);
    if (!root) return false;
    std::string why;
    std::optional<AtlasRecord> atlas = readAtlas(*root, why);
    if (!atlas) {
        log("atlas %s: %s", plistPath.c_str(), why.c_str());
        return false;
    }
    if (texture == nullptr) {
        if (atlas->pageFile.empty()) {
            log("atlas %s: names no page", plistPath.c_str());
            return false;
        }
        // The texture cache logs a page that can't be loaded.
        texture = TextureCache::shared().add(PropertyList::besideFile(plistPath, atlas->pageFile));
        if (texture == nullptr) return false;
    }
    Sheet sheet{plistPath, {}};
    for (const FrameRecord& frame : atlas->frames) {
        if (!fitsOn(*texture, frame.rect)) {
            log("atlas %s: frame %s lies off its page", plistPath.c_str(), frame.name.c_str());
            return false;
        }
        SpriteFrame* made =
            SpriteFrame::create(texture, frame.rect, frame.offset, frame.originalSize);
        if (made) made->setName(frame.name);
        sheet.frames.emplace_back(frame.name, made);
    }
    addSheet(std::move(sheet));
    return true;
}

// Removing the old sheet first lets a reloaded file move to the end of m_sheets, where its names
// override those of sheets loaded in between.
void FrameCache::addSheet(Sheet sheet) {
    removeFramesFromFile(sheet.path);
    for (const auto& [name, frame] : sheet.frames) m_byName[name] = frame;
    m_sheets.push_back(std::move(sheet));
}

void FrameCache::removeFramesFromFile(const std::string& plistPath) {
    auto found = std::find_if(m_sheets.begin(), m_sheets.end(),
                              [&](const Sheet& sheet) { return sheet.path == plistPath; });
    if (found == m_sheets.end()) return;
    // The sheet leaves m_sheets before resolve runs, or resolve would find the removed frames
    // again. Moving it out also keeps its names alive for the loop.
    Sheet removed = std::move(*found);
    m_sheets.erase(found);
    for (const auto& [name, frame] : removed.frames) {
        auto shown = m_byName.find(name);
        // A name that shows another sheet's frame was overridden by a later load and stays as it
        // is.
        if (shown != m_byName.end() && shown->second == frame) resolve(name);
    }
}

void FrameCache::resolve(const std::string& name) {
    // Backwards, so the latest load wins: if three sheets hold a name and the third is dropped,
    // the second one's frame shows.
    for (auto sheet = m_sheets.rbegin(); sheet != m_sheets.rend(); ++sheet) {
        for (const auto& [frameName, frame] : sheet->frames) {
            if (frameName == name) {
                m_byName[name] = frame;
                return;
            }
        }
    }
    m_byName.erase(name);
}

void FrameCache::removeAll() {
    m_byName.clear();
    m_sheets.clear();
}

// The pointer is borrowed: a caller that needs the frame after its removal from the cache must
// hold a Ref of its own.
SpriteFrame* FrameCache::get(const std::string& name) const {
    auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second.get();
}

}  // namespace eng
