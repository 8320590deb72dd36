#pragma once

#include <cstddef>
#include <map>
#include <string>

// What one scene hands to the next across a change: texts by integer key, integers kept as
// their signed decimal text. The leaving scene fills it just before it asks for the change, the
// entering scene reads it while it is created, and the change empties it.
class KSceneParameter {
public:
    KSceneParameter() = default;
    virtual ~KSceneParameter() = default;

    void add(int key, int value);
    // Inserts the key, or replaces its text.
    void add(int key, const std::string& text);
    bool hasKey(int key) const;
    // Null when the key is absent.
    const char* get(int key) const;
    const std::string& get(int key, const std::string& defaultText) const;
    // The text as atoi reads it (any other text gives 0), or defaultValue when absent.
    int getInt(int key, int defaultValue) const;
    void removeAll();
    std::size_t size() const { return m_values.size(); }

private:
    std::map<int, std::string> m_values;
};
