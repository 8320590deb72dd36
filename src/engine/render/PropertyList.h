#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// One value of an XML property list: a dict, an array, a string, a number or a bool. Atlases and
// particle effects are read into this tree and then into their own structures.
class PlistValue {
public:
    enum class Kind { Dict, Array, String, Number, Bool };
    using Member = std::pair<std::string, PlistValue>;

    static PlistValue dict(std::vector<Member> members);
    static PlistValue array(std::vector<PlistValue> items);
    static PlistValue string(std::string text);
    static PlistValue number(double value);
    static PlistValue boolean(bool value);

    Kind kind() const { return m_kind; }
    bool isDict() const { return m_kind == Kind::Dict; }

    // A dict's members in file order, and the first member of that name (null when absent or
    // when this is no dict).
    const std::vector<Member>& members() const { return m_members; }
    const PlistValue* find(std::string_view key) const;
    // An array's items.
    const std::vector<PlistValue>& items() const { return m_items; }
    // The text of a string (empty for other kinds), the value of a number or a bool.
    const std::string& text() const { return m_text; }
    double numberValue() const { return m_number; }
    bool boolValue() const { return m_number != 0; }

private:
    Kind m_kind = Kind::String;
    std::vector<Member> m_members;
    std::vector<PlistValue> m_items;
    std::string m_text;
    double m_number = 0;
};

// Reads XML property lists (<plist> around one value). A file that is missing, truncated or not a
// property list yields nothing and one log line naming it.
class PropertyList {
public:
    // An asset by its path under the assets folder.
    static std::optional<PlistValue> load(const std::string& assetPath);
    // name is what the log line calls the text.
    static std::optional<PlistValue> parse(std::string_view xml, const std::string& name);
    // The path of a file that a property list names: its pages and pictures lie beside it.
    static std::string besideFile(const std::string& plistPath, const std::string& fileName);
};

// Reads `count` numbers separated by spaces ("12 40 30 30") into out; false when the text holds
// fewer, more or something else.
bool readNumbers(std::string_view text, float* out, std::size_t count);

}  // namespace eng
