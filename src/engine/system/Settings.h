#pragma once

#include <memory>
#include <string>

namespace eng {

// The small key-value store for the player's settings and one-off flags: ints, bools, floats and
// strings by key, each read with a default. Kept as JSON in the writable folder; a flush
// replaces the file atomically. A file that can't be read or parsed is set aside beside it
// (renamed to "<name>.broken-<n>") and never overwritten; the store then starts empty.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // The game's store: kFileName in the writable folder, loaded on first use.
    static Settings& shared();

    explicit Settings(std::string path);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const;
    bool getBool(const std::string& key, bool defaultValue = false) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    double getDouble(const std::string& key, double defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    bool contains(const std::string& key) const;
    void remove(const std::string& key);

    // Writes what changed since the last flush; false (and one log line) when it can't.
    bool flush();
    // Forgets unflushed changes and reads the file again.
    void reload();
    const std::string& path() const { return m_path; }

private:
    struct Values;
    void load();
    void setAside();

    std::string m_path;
    std::unique_ptr<Values> m_values;
    bool m_dirty = false;
    // A broken file that could not be moved away: it must not be overwritten.
    bool m_blocked = false;
};

}  // namespace eng
