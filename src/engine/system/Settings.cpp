/*
 * Loads one JSON object into memory, answers reads from it and writes the whole object back on
 * flush. Setters only change memory and mark the store dirty; nothing they set reaches the disk
 * until flush, which the destructor doesn't call. A broken file is moved away on load, and if that
 * fails the store still works in memory but refuses to save.
 */
#include "engine/system/Settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace eng {

namespace {

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

// The stored values, one JSON object.
struct Settings::Values {
    nlohmann::json object = nlohmann::json::object();

    const nlohmann::json* find(const std::string& key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
};

Settings& Settings::shared() {
    // The path is fixed here, so the writable folder must be set before the first call.
    static Settings settings(Files::writableFile(kFileName));
    return settings;
}

Settings::Settings(std::string path)
    : m_path(std::move(path)), m_values(std::make_unique<Values>()) {
    load();
}

// Defined here because unique_ptr needs the complete Values to destroy it.
Settings::~Settings() = default;

void Settings::load() {
    m_values->object = nlohmann::json::object();
    m_dirty = false;
    m_blocked = false;
    // No file means an empty store, not a broken one.
    if (!pathExists(m_path)) return;
    auto bytes = Files::readFile(m_path);
    if (bytes) {
        // With exceptions off, bad JSON gives a discarded value, which isn't an object, so it ends
        // in setAside just like a file that holds, say, an array.
        nlohmann::json parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (parsed.is_object()) {
            m_values->object = std::move(parsed);
            return;
        }
    }
    setAside();
}

void Settings::setAside() {
    for (int n = 1; n < 1000; ++n) {
        std::string aside = m_path + ".broken-" + std::to_string(n);
        // rename would replace an earlier broken file, so the first free number is taken. A rename
        // that fails ends the search and blocks saving.
        if (pathExists(aside)) continue;
        if (std::rename(m_path.c_str(), aside.c_str()) == 0) {
            log("settings: %s is unreadable; set aside as %s", m_path.c_str(), aside.c_str());
            return;
        }
        break;
    }
    m_blocked = true;
    log("settings: %s is unreadable and can't be set aside; settings won't be saved",
        m_path.c_str());
}

void Settings::reload() { load(); }

int Settings::getInt(const std::string& key, int defaultValue) const {
    const nlohmann::json* value = m_values->find(key);
    // A number stored as a double isn't taken, even 5.0. An integer too wide for int, such as
    // 3000000000, gives the default rather than a cut value.
    if (value == nullptr || !value->is_number_integer()) return defaultValue;
    long long wide = value->get<long long>();
    bool fits = wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(wide) : defaultValue;
}

bool Settings::getBool(const std::string& key, bool defaultValue) const {
    const nlohmann::json* value = m_values->find(key);
    return value != nullptr && value->is_boolean() ? value->get<bool>() : defaultValue;
}

float Settings::getFloat(const std::string& key, float defaultValue) const {
    // A float is kept as the double of the same value, so it reads back exactly.
    return static_cast<float>(getDouble(key, defaultValue));
}

double Settings::getDouble(const std::string& key, double defaultValue) const {
    const nlohmann::json* value = m_values->find(key);
    // Integers count too, so a value stored by setInt can be read as a double.
    return value != nullptr && value->is_number() ? value->get<double>() : defaultValue;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) const {
    const nlohmann::json* value = m_values->find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : defaultValue;
}

void Settings::setInt(const std::string& key, int value) {
    m_values->object[key] = value;
    m_dirty = true;
}

void Settings::setBool(const std::string& key, bool value) {
    m_values->object[key] = value;
    m_dirty = true;
}

void Settings::setFloat(const std::string& key, float value) {
    setDouble(key, static_cast<double>(value));
}

void Settings::setDouble(const std::string& key, double value) {
    m_values->object[key] = value;
    m_dirty = true;
}

void Settings::setString(const std::string& key, const std::string& value) {
    m_values->object[key] = value;
    m_dirty = true;
}

bool Settings::contains(const std::string& key) const { return m_values->find(key) != nullptr; }

void Settings::remove(const std::string& key) {
    // erase stands first so that it runs even when the store is already dirty.
    m_dirty = m_values->object.erase(key) > 0 || m_dirty;
}

// With nothing to write it succeeds even when blocked. Text that isn't valid UTF-8 gets
// replacement characters instead of making dump throw. A failed write leaves the store dirty, so
// the next flush tries again.
bool Settings::flush() {
    if (!m_dirty) return true;
    if (m_blocked) return false;
    // Not-a-number and infinities have no JSON form; they are written as null and read back as
    // the default.
    std::string text =
        m_values->object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    if (!Files::writeAtomically(m_path, text.data(), text.size())) {
        log("settings: can't write %s", m_path.c_str());
        return false;
    }
    m_dirty = false;
    return true;
}

}  // namespace eng
