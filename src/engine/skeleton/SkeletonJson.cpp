// Reads our skeleton format (docs/content.md) into SkeletonData.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// The one value of "format" that read accepts; a file with another number is refused before
// anything else in it is read.
constexpr int kFormat = 1;

// A rule of the format broken, with where in the file.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Leaves the whole read by an exception that parse catches and logs, so the readers need no error
// returns. Being noreturn, it may also end a function that must give a value, as in curveOf.
[[noreturn]] void fail(const std::string& where, const std::string& why) {
    throw FormatError(where + ": " + why);
}

// Takes whole numbers and fractions alike; the check on the double comes before it is narrowed to
// float.
float number(const Json& value, const std::string& where) {
    if (!value.is_number()) fail(where, "not a number");
    double d = value.get<double>();
    if (!std::isfinite(d)) fail(where, "not a finite number");
    return static_cast<float>(d);
}

// The fallback stands in only for an absent key. A key that is there with a wrong value, null
// included, fails rather than passing as the default.
float numberOr(const Json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    return it == object.end() ? fallback : number(*it, where + "." + key);
}

Vec2 pairOr(const Json& object, const char* key, Vec2 fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_array() || it->size() != 2) fail(where + "." + key, "not two numbers");
    return {number((*it)[0], where + "." + key), number((*it)[1], where + "." + key)};
}

std::string text(const Json& value, const std::string& where) {
    if (!value.is_string()) fail(where, "not a string");
    return value.get<std::string>();
}

// An absent key gives a shared empty object, so callers can loop over the result without a test.
// It is static because a reference is returned; otherwise the reference points into the parsed
// file, which must outlive it.
const Json& objectAt(const Json& object, const char* key, const std::string& where) {
    static const Json kEmpty = Json::object();
    auto it = object.find(key);
    if (it == object.end()) return kEmpty;
    if (!it->is_object()) fail(where + "." + key, "not an object");
    return *it;
}

const Json& arrayAt(const Json& object, const char* key, const std::string& where) {
    static const Json kEmpty = Json::array();
    auto it = object.find(key);
    if (it == object.end()) return kEmpty;
    if (!it->is_array()) fail(where + "." + key, "not a list");
    return *it;
}

// Eight hex digits, two a channel: "ff8000ff" gives r = 255/255 = 1, g = 128/255 = about 0.502, b
// = 0 and a = 1. The alpha digits can't be left out.
Tint tintOf(const Json& value, const std::string& where) {
    std::string hex = text(value, where);
    // Checking each character first matters because stoi would also take a sign, or stop quietly
    // at the first character that is no digit.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        fail(where, "not an rrggbbaa colour");
    }
    auto channel = [&](int i) { return std::stoi(hex.substr(i * 2, 2), nullptr, 16) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

struct EaseName {
    const char* name;
    Curve::Kind kind;
};
constexpr EaseName kEases[] = {
    {"linear", Curve::Kind::Linear}, {"step", Curve::Kind::Step},   {"in", Curve::Kind::In},
    {"out", Curve::Kind::Out},       {"inout", Curve::Kind::InOut},
};

// An ease is either a list of four control numbers, x1, y1, x2, y2, or one of the names in kEases.
// Curve::bezier clamps the two x values, so an x outside 0 to 1 is changed, not refused.
Curve curveOf(const Json& value, const std::string& where) {
    if (value.is_array()) {
        if (value.size() != 4) fail(where, "a Bézier ease is four numbers");
        return Curve::bezier(number(value[0], where), number(value[1], where),
                             number(value[2], where), number(value[3], where));
    }
    std::string name = text(value, where);
    for (const EaseName& ease : kEases) {
        // Sets the kind alone; the control points keep their defaults, which apply reads for the
        // Bézier kind only.
        if (name == ease.name) return {ease.kind};
    }
    fail(where, "unknown ease \"" + name + "\"");
}

// Checks a key list's shape: [time, <values> values…, optional ease], times rising.
const Json& keyAt(const Json& keys, std::size_t i, std::size_t values, float& lastTime,
                  const std::string& where) {
    const Json& key = keys[i];
    std::string here = where + "[" + std::to_string(i) + "]";
    // The time and the values are required and one more item may follow. With two values a key has
    // 3 or 4 items, with one value 2 or 3.
    if (!key.is_array() || key.size() < values + 1 || key.size() > values + 2) {
        fail(here, "a key is [time, " + std::to_string(values) + " value(s), ease]");
    }
    float time = number(key[0], here);
    // Equal times pass, so two keys may share a moment. lastTime starts at 0 in the callers and
    // carries the time of the key before from call to call.
    if (time < 0 || time < lastTime) fail(here, "key times must not fall or be negative");
    // Also the way the caller gets this key's time: it reads its own variable after the call.
    lastTime = time;
    return key;
}

// An empty list is refused, so a timeline that has been read holds at least one key.
const Json& keyList(const Json& value, const std::string& where) {
    if (!value.is_array() || value.empty()) fail(where, "not a list of keys");
    return value;
}

// Fills skeleton data from a parsed file, scaling places, sizes and moves as it goes.
class Reader {
public:
    // The data must come with its atlas filled and its lists empty: attachments look up regions
    // there, and names are checked against what has been read so far.
    Reader(SkeletonData& data, float scale) : m_data(data), m_scale(scale) {}

    // The order matters, since each part refers to earlier ones by index: slots to bones, skins to
    // slots, animations to bones, slots and events. The first broken rule throws and leaves the
    // data half filled, so the caller must drop it.
    void read(const Json& root) {
        if (!root.is_object()) fail("file", "not an object");
        auto format = root.find("format");
        // The type test comes before the comparison, so 1.0 is refused although it equals 1.
        if (format == root.end() || !format->is_number_integer() || *format != kFormat) {
            fail("format", "not format " + std::to_string(kFormat));
        }
        readBones(arrayAt(root, "bones", "file"));
        readSlots(arrayAt(root, "slots", "file"));
        readSkins(objectAt(root, "skins", "file"));
        for (const Json& name : arrayAt(root, "events", "file")) {
            m_data.events.push_back(text(name, "events"));
        }
        const Json& animations = objectAt(root, "animations", "file");
        for (auto it = animations.begin(); it != animations.end(); ++it) {
            readAnimation(it.key(), it.value());
        }
    }

private:
    void readBones(const Json& bones) {
        if (bones.empty()) fail("bones", "no bones");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            std::string where = "bones[" + std::to_string(i) + "]";
            const Json& bone = bones[i];
            if (!bone.is_object()) fail(where, "not an object");
            BoneData data;
            data.name = text(bone.value("name", Json()), where + ".name");
            // The bone isn't in the list yet, so a match here is an earlier bone. Unique names
            // keep findBone's answer unambiguous.
            if (m_data.findBone(data.name) >= 0) fail(where, "a second bone " + data.name);
            if (auto parent = bone.find("parent"); parent != bone.end()) {
                // Finds only bones already read, so a bone that names itself or a later one fails.
                // This makes every parent index smaller than the bone's own and rules out cycles.
                // Without a "parent" key the index stays -1.
                data.parent = m_data.findBone(text(*parent, where + ".parent"));
                if (data.parent < 0) fail(where, "its parent must come before it");
            }
            // Only the place is a length and takes the load scale: [10, 20] at scale 0.5 becomes
            // (5, 10). The turn is an angle and the bone's scale a ratio, so both stay as written.
            data.at = pairOr(bone, "at", {}, where) * m_scale;
            data.turn = numberOr(bone, "turn", 0, where);
            data.scale = pairOr(bone, "scale", {1, 1}, where);
            m_data.bones.push_back(std::move(data));
        }
    }

    void readSlots(const Json& slots) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            std::string where = "slots[" + std::to_string(i) + "]";
            const Json& slot = slots[i];
            if (!slot.is_object()) fail(where, "not an object");
            SlotData data;
            data.name = text(slot.value("name", Json()), where + ".name");
            if (m_data.findSlot(data.name) >= 0) fail(where, "a second slot " + data.name);
            data.bone = m_data.findBone(text(slot.value("bone", Json()), where + ".bone"));
            if (data.bone < 0) fail(where, "no such bone");
            // A null picture means the same as no key: the slot shows nothing in the set-up pose.
            // The name isn't looked up here, as the skins are read later.
            if (auto picture = slot.find("picture"); picture != slot.end() && !picture->is_null()) {
                data.picture = text(*picture, where + ".picture");
            }
            if (auto tint = slot.find("tint"); tint != slot.end()) {
                data.tint = tintOf(*tint, where + ".tint");
            }
            m_data.slots.push_back(std::move(data));
        }
    }

    void readSkins(const Json& skins) {
        // Made even when the file has no such skin, because defaultSkin returns the front of the
        // list unconditionally. Reading it by hand also keeps it first: the JSON object is walked
        // in key order, where a skin called "blue" would come before "default".
        m_data.skins.push_back({"default", {}});
        m_data.skins.front().slots.resize(m_data.slots.size());
        if (auto found = skins.find("default"); found != skins.end()) {
            readSkin(m_data.skins.front(), found.value());
        }
        for (auto it = skins.begin(); it != skins.end(); ++it) {
            if (it.key() == "default") continue;
            m_data.skins.push_back({it.key(), {}});
            // The reference is taken afresh after each push_back, which may have moved the skins.
            readSkin(m_data.skins.back(), it.value());
        }
    }

    void readSkin(Skin& skin, const Json& slots) {
        std::string where = "skins." + skin.name;
        if (!slots.is_object()) fail(where, "not an object");
        // One map for each slot, empty for slots the skin doesn't mention, so a slot index is in
        // range for every skin.
        skin.slots.resize(m_data.slots.size());
        for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
            int index = m_data.findSlot(slot.key());
            if (index < 0) fail(where, "no such slot " + slot.key());
            if (!slot->is_object()) fail(where + "." + slot.key(), "not an object");
            for (auto it = slot->begin(); it != slot->end(); ++it) {
                std::string here = where + "." + slot.key() + "." + it.key();
                skin.slots[static_cast<std::size_t>(index)].emplace(it.key(),
                                                                    attachment(*it, here));
            }
        }
    }

    // Does the placing once at load: a box centred on the origin is turned, scaled and moved onto
    // the slot's bone, and the region's pixel box becomes fractions of its page.
    Attachment attachment(const Json& value, const std::string& where) {
        if (!value.is_object()) fail(where, "not an object");
        std::string regionName = text(value.value("region", Json()), where + ".region");
        const TextAtlas::Region* region = m_data.atlas.findRegion(regionName);
        if (region == nullptr) fail(where, "no region " + regionName + " in the atlas");
        const Vec2 at = pairOr(value, "at", {}, where) * m_scale;
        const float turn = numberOr(value, "turn", 0, where);
        const Vec2 scale = pairOr(value, "scale", {1, 1}, where);
        // Without a "size" the region's own pixel size is used; either way the load scale applies.
        // A 100 by 50 region at scale 0.5 gives size 50 by 25, so the corners start at ±25 and
        // ±12.5.
        const Vec2 size =
            pairOr(value, "size",
                   {static_cast<float>(region->width), static_cast<float>(region->height)}, where) *
            m_scale;
        const Affine placement = placedOnParent(at, turn, scale);
        const float w = size.x / 2, h = size.y / 2;
        // This order, bottom left, bottom right, top left, top right, is the one Attachment
        // promises for its corners.
        const Vec2 corners[4] = {{-w, -h}, {w, -h}, {-w, h}, {w, h}};
        Attachment out;
        for (int c = 0; c < 4; ++c) out.corners[c] = placement.apply(corners[c]);
        const TextAtlas::Page& page = m_data.atlas.pages[static_cast<std::size_t>(region->page)];
        out.page = region->page;
        // A region at x = 64, 32 wide, on a page 256 wide gets u0 = 0.25 and u1 = 0.375. The cast
        // keeps the division from being done in whole numbers.
        out.u0 = static_cast<float>(region->x) / page.width;
        out.u1 = static_cast<float>(region->x + region->width) / page.width;
        out.v0 = static_cast<float>(region->y) / page.height;
        out.v1 = static_cast<float>(region->y + region->height) / page.height;
        return out;
    }

    void readAnimation(const std::string& name, const Json& value) {
        std::string where = "animations." + name;
        if (!value.is_object()) fail(where, "not an object");
        Animation animation;
        animation.name = name;
        // Must be set before any timeline is read, since noteEnd asks it after each one. It is set
        // anew for each animation, so one with a length doesn't affect the next.
        m_lengthGiven = value.contains("length");
        animation.length = numberOr(value, "length", 0, where);
        if (animation.length < 0) fail(where, "a negative length");
        const Json& bones = objectAt(value, "bones", where);
        for (auto bone = bones.begin(); bone != bones.end(); ++bone) {
            readBoneTimelines(animation, bone.key(), bone.value(), where + ".bones." + bone.key());
        }
        const Json& slots = objectAt(value, "slots", where);
        for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
            readSlotTimelines(animation, slot.key(), slot.value(), where + ".slots." + slot.key());
        }
        readEvents(animation, arrayAt(value, "events", where), where + ".events");
        // Added only once it is complete; moving it keeps the key runs right, as they are indexes
        // and not pointers.
        m_data.animations.push_back(std::move(animation));
    }

    // Reads the timelines of one bone, each appending its keys to the animation's shared boneKeys
    // and remembering where its run lies.
    void readBoneTimelines(Animation& animation, const std::string& boneName, const Json& value,
                           const std::string& where) {
        int bone = m_data.findBone(boneName);
        if (bone < 0) fail(where, "no such bone");
        if (!value.is_object()) fail(where, "not an object");
        constexpr std::pair<const char*, BoneTimeline::Kind> kKinds[] = {
            {"move", BoneTimeline::Kind::Move},
            {"turn", BoneTimeline::Kind::Turn},
            {"scale", BoneTimeline::Kind::Scale},
        };
        for (auto it = value.begin(); it != value.end(); ++it) {
            auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                     [&](auto& k) { return it.key() == k.first; });
            if (kind == std::end(kKinds)) fail(where, "unknown timeline " + it.key());
            std::string here = where + "." + it.key();
            BoneTimeline timeline{bone, kind->second, {}};
            // Taken before the keys are added. If one timeline has 3 keys and the next has 2,
            // their runs are first 0, count 3 and first 3, count 2. The keys of two timelines must
            // never be mixed, or a run would take in another's.
            timeline.keys.first = static_cast<std::uint32_t>(animation.boneKeys.size());
            std::size_t values = timeline.kind == BoneTimeline::Kind::Turn ? 1 : 2;
            // Moves are lengths and take the load scale; turns in degrees and scale factors don't.
            float unit = timeline.kind == BoneTimeline::Kind::Move ? m_scale : 1;
            const Json& keys = keyList(*it, here);
            float last = 0;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const Json& key = keyAt(keys, i, values, last, here);
                BoneKey k;
                k.time = last;
                k.a = number(key[1], here) * unit;
                if (values == 2) k.b = number(key[2], here) * unit;
                // The ease, if there is one, follows the last value: in the turn key [0.5, 30,
                // "in"] it is item 2, in a move key item 3. Without it the curve stays linear.
                if (key.size() > values + 1) k.curve = curveOf(key[values + 1], here);
                animation.boneKeys.push_back(k);
            }
            timeline.keys.count = static_cast<std::uint32_t>(keys.size());
            noteEnd(animation, last);
            animation.bones.push_back(timeline);
        }
    }

    // Works as readBoneTimelines does, but pictures and tints go to arrays of their own, so each
    // kind counts its runs separately.
    void readSlotTimelines(Animation& animation, const std::string& slotName, const Json& value,
                           const std::string& where) {
        int slot = m_data.findSlot(slotName);
        if (slot < 0) fail(where, "no such slot");
        if (!value.is_object()) fail(where, "not an object");
        for (auto it = value.begin(); it != value.end(); ++it) {
            std::string here = where + "." + it.key();
            const Json& keys = keyList(*it, here);
            float last = 0;
            if (it.key() == "picture") {
                PictureTimeline timeline{slot, {}};
                timeline.keys.first = static_cast<std::uint32_t>(animation.pictureKeys.size());
                for (std::size_t i = 0; i < keys.size(); ++i) {
                    const Json& key = keyAt(keys, i, 1, last, here);
                    // keyAt would let a third item through as an ease, but a picture switches at
                    // its key and has nothing to ease.
                    if (key.size() != 2) fail(here, "a picture key is [time, name or null]");
                    PictureKey k{last, std::nullopt};
                    if (!key[1].is_null()) k.picture = text(key[1], here);
                    animation.pictureKeys.push_back(std::move(k));
                }
                timeline.keys.count = static_cast<std::uint32_t>(keys.size());
                animation.pictures.push_back(timeline);
            } else if (it.key() == "tint") {
                TintTimeline timeline{slot, {}};
                timeline.keys.first = static_cast<std::uint32_t>(animation.tintKeys.size());
                for (std::size_t i = 0; i < keys.size(); ++i) {
                    // The colour is a single string, so it counts as one value, and an ease may
                    // follow as item 2.
                    const Json& key = keyAt(keys, i, 1, last, here);
                    TintKey k{last, tintOf(key[1], here), {}};
                    if (key.size() > 2) k.curve = curveOf(key[2], here);
                    animation.tintKeys.push_back(k);
                }
                timeline.keys.count = static_cast<std::uint32_t>(keys.size());
                animation.tints.push_back(timeline);
            } else {
                fail(where, "unknown timeline " + it.key());
            }
            noteEnd(animation, last);
        }
    }

    // An event list may be empty or absent, unlike a timeline. keyAt's order check keeps the
    // events sorted by time, and those at the same time stay in file order.
    void readEvents(Animation& animation, const Json& keys, const std::string& where) {
        float last = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Json& key = keyAt(keys, i, 1, last, where);
            if (key.size() != 2) fail(where, "an event key is [time, name]");
            std::string name = text(key[1], where);
            auto found = std::find(m_data.events.begin(), m_data.events.end(), name);
            if (found == m_data.events.end()) fail(where, "undeclared event " + name);
            // Stores the event's index in the skeleton's list rather than its name, which is why
            // the declared events are read before the animations.
            animation.events.push_back({last, static_cast<int>(found - m_data.events.begin())});
        }
        noteEnd(animation, last);
    }

    // Without a length an animation ends at its last key; with one, no key may come later.
    void noteEnd(Animation& animation, float time) {
        // With a length of 1 a last key at 1.2 fails; without one, timelines ending at 0.8 and 1.2
        // give a length of 1.2.
        if (m_lengthGiven && time > animation.length)
            fail("animations." + animation.name, "a key after the end");
        // Changes nothing when a length was given, since the check above has already held the time
        // to it.
        animation.length = std::max(animation.length, time);
    }

    // Filled in place, so the find functions see exactly what has been read up to now.
    SkeletonData& m_data;
    float m_scale;
    // Whether the animation being read states its own length; a stated 0 is thus told apart from
    // none.
    bool m_lengthGiven = false;
};

}  // namespace

// Parses the atlas first, then the JSON that refers to its regions. Bad input in either ends in
// one log line and null, and no half-read data reaches the caller.
SkeletonData* SkeletonData::parse(std::string_view json, std::string_view atlasText, float scale,
                                  const std::string& jsonPath, const std::string& atlasPath) {
    std::string error;
    std::size_t slash = atlasPath.rfind('/');
    // Keeps the slash, so that a page name can be put straight after it: "art/hero.atlas" gives
    // "art/".
    std::string folder = slash == std::string::npos ? "" : atlasPath.substr(0, slash + 1);
    std::optional<TextAtlas> atlas = TextAtlas::parse(atlasText, folder, error);
    if (!atlas) {
        log("skeleton: malformed atlas %s (%s)", atlasPath.c_str(), error.c_str());
        return nullptr;
    }
    Ref<SkeletonData> data = create<SkeletonData>();
    // Must come before the read, as attachments look up their regions and pages here.
    data->atlas = std::move(*atlas);
    try {
        // The parsed JSON is a temporary that lives until read returns, which covers the
        // references the reader takes into it. The reader copies the strings and numbers it keeps.
        Reader(*data, scale).read(Json::parse(json));
    } catch (const std::exception& e) {
        // Catching std::exception covers both the reader's FormatError and the JSON library's own
        // errors for text that isn't valid JSON.
        log("skeleton: malformed %s (%s)", jsonPath.c_str(), e.what());
        return nullptr;
    }
    return data;
}

}  // namespace eng
