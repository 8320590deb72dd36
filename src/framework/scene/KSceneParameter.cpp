/*
 * Holds every value as text in one map, so an integer added under a key can be read back either as
 * text or as a number.
 */
#include "framework/scene/KSceneParameter.h"

#include <cstdlib>

void KSceneParameter::add(int key, int value) { add(key, std::to_string(value)); }

void KSceneParameter::add(int key, const std::string& text) { m_values[key] = text; }

bool KSceneParameter::hasKey(int key) const { return m_values.count(key) != 0; }

// The pointer leads into the stored string, so don't keep it across a new add() for that key or
// removeAll().
const char* KSceneParameter::get(int key) const {
    auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : found->second.c_str();
}

// May return defaultText itself, so a temporary passed there must not be referred to after the
// calling expression.
const std::string& KSceneParameter::get(int key, const std::string& defaultText) const {
    auto found = m_values.find(key);
    return found == m_values.end() ? defaultText : found->second;
}

int KSceneParameter::getInt(int key, int defaultValue) const {
    auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : std::atoi(found->second.c_str());
}

void KSceneParameter::removeAll() { m_values.clear(); }
