/*
 * Reads XML property lists into trees of PlistValue. load fetches a file's bytes and passes them
 * to parse, pugixml builds the document, fromDocument checks that <plist> holds exactly one value,
 * and Reader converts that value recursively. An error anywhere gives up the whole list: it is
 * logged with the list's name and the caller gets nothing, never a partial tree. readNumbers
 * shares the strict number parsing, for texts that hold several numbers.
 */
#include "engine/render/PropertyList.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace eng {

namespace {

// Deeper nesting than any of our files is taken for garbage, not followed down the stack.
constexpr int kMaxDepth = 32;

// The whole text must be one finite number: " +1.5 " gives 1.5, while "1.5x" and "inf" are
// refused. Use out only after true, since "1.5x" has already stored 1.5 by the time it is refused.
bool parseNumber(std::string_view text, double& out) {
    while (!text.empty() && std::strchr(" \t\r\n", text.front())) text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\n", text.back())) text.remove_suffix(1);
    // std::from_chars skips neither white space nor a leading plus, so both are removed
    // beforehand. It also ignores the locale, so the decimal separator is always a point.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Turns one XML element into a value; sets error and answers nothing when it isn't one.
class Reader {
public:
    // Why reading failed; fromDocument logs it when read answers nothing.
    std::string error;

    std::optional<PlistValue> read(const pugi::xml_node& node, int depth) {
        // The outermost value has depth 0 and each dict or array adds one, so depth 32 still
        // passes and 33 fails.
        if (depth > kMaxDepth) return fail("nested too deeply");
        std::string_view tag = node.name();
        if (tag == "dict") return readDict(node, depth);
        if (tag == "array") return readArray(node, depth);
        if (tag == "string") return PlistValue::string(node.child_value());
        if (tag == "true") return PlistValue::boolean(true);
        if (tag == "false") return PlistValue::boolean(false);
        if (tag == "real" || tag == "integer") {
            double value = 0;
            if (!parseNumber(node.child_value(), value)) return fail("bad number");
            return PlistValue::number(value);
        }
        return fail("unknown element <" + std::string(tag) + ">");
    }

private:
    std::optional<PlistValue> fail(std::string why) {
        // Keeps the first reason. The outer levels just hand the empty answer on.
        if (error.empty()) error = std::move(why);
        return std::nullopt;
    }

    std::optional<PlistValue> readDict(const pugi::xml_node& node, int depth) {
        std::vector<PlistValue::Member> members;
        // Goes through the children in pairs. For <key>a</key><true/><key>b</key><false/> it reads
        // a with true, moves key onto <true/>, and the loop's step then reaches b. Text straight
        // inside the dict has an empty node name and fails as a missing key.
        for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
            if (std::string_view(key.name()) != "key") return fail("dict entry without a key");
            pugi::xml_node value = key.next_sibling();
            if (!value) return fail("key without a value");
            std::optional<PlistValue> item = read(value, depth + 1);
            if (!item) return std::nullopt;
            // Repeated keys are all kept, in file order; find answers with the first.
            members.emplace_back(key.child_value(), std::move(*item));
            key = value;
        }
        return PlistValue::dict(std::move(members));
    }

    std::optional<PlistValue> readArray(const pugi::xml_node& node, int depth) {
        std::vector<PlistValue> items;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            std::optional<PlistValue> item = read(child, depth + 1);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return PlistValue::array(std::move(items));
    }
};

std::optional<PlistValue> fromDocument(const pugi::xml_document& doc,
                                       const pugi::xml_parse_result& parsed,
                                       const std::string& name) {
    if (!parsed) {
        log("property list %s: %s at byte %td", name.c_str(), parsed.description(), parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("plist");
    pugi::xml_node value = root.first_child();
    // pugixml's null nodes answer with further null nodes, so a missing <plist> is caught here
    // too. A second value beside the first is refused.
    if (!root || !value || value.next_sibling()) {
        log("property list %s: not one value inside <plist>", name.c_str());
        return std::nullopt;
    }
    Reader reader;
    std::optional<PlistValue> result = reader.read(value, 0);
    if (!result) log("property list %s: %s", name.c_str(), reader.error.c_str());
    return result;
}

}  // namespace

PlistValue PlistValue::dict(std::vector<Member> members) {
    PlistValue value;
    value.m_kind = Kind::Dict;
    value.m_members = std::move(members);
    return value;
}

PlistValue PlistValue::array(std::vector<PlistValue> items) {
    PlistValue value;
    value.m_kind = Kind::Array;
    value.m_items = std::move(items);
    return value;
}

// Sets no kind, so it relies on the default m_kind being the one for strings.
PlistValue PlistValue::string(std::string text) {
    PlistValue value;
    value.m_text = std::move(text);
    return value;
}

PlistValue PlistValue::number(double number) {
    PlistValue value;
    value.m_kind = Kind::Number;
    value.m_number = number;
    return value;
}

PlistValue PlistValue::boolean(bool on) {
    PlistValue value;
    value.m_kind = Kind::Bool;
    // Booleans share the number's field, as 1 or 0.
    value.m_number = on ? 1 : 0;
    return value;
}

// Looks through the members one by one. Values that aren't dicts have none and give null. The
// pointer leads into this value and lasts only while the value lives unchanged.
const PlistValue* PlistValue::find(std::string_view key) const {
    for (const Member& member : m_members) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

std::optional<PlistValue> PropertyList::load(const std::string& assetPath) {
    std::optional<std::vector<std::uint8_t>> bytes = Files::readAll(assetPath);
    if (!bytes) {
        log("property list %s: missing or unreadable", assetPath.c_str());
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(bytes->data());
    return parse(std::string_view(text, bytes->size()), assetPath);
}

std::optional<PlistValue> PropertyList::parse(std::string_view xml, const std::string& name) {
    pugi::xml_document doc;
    // load_buffer works on its own copy, so xml need not be writable or end in a zero. By default
    // pugixml drops comments, the doctype and text of white space only; the loops in Reader rely
    // on that, as they take each child for an entry.
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    return fromDocument(doc, parsed, name);
}

// Puts fileName in the list's folder: "ui/menu.plist" and "menu.png" give "ui/menu.png". A path
// without a slash leaves fileName as it is.
std::string PropertyList::besideFile(const std::string& plistPath, const std::string& fileName) {
    std::size_t slash = plistPath.rfind('/');
    return slash == std::string::npos ? fileName : plistPath.substr(0, slash + 1) + fileName;
}

// Succeeds only with exactly count numbers, separated by any run of white space and commas, so
// "1,,2" holds two. After false, out may be partly filled.
bool readNumbers(std::string_view text, float* out, std::size_t count) {
    std::size_t found = 0;
    while (true) {
        std::size_t start = text.find_first_not_of(" \t\r\n,");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        std::size_t end = text.find_first_of(" \t\r\n,");
        double value = 0;
        // Checking found first keeps a surplus number from being written past the end of out.
        if (found == count || !parseNumber(text.substr(0, end), value)) return false;
        out[found++] = static_cast<float>(value);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end);
    }
    return found == count;
}

}  // namespace eng
