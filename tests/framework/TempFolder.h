/*
 * Creates a uniquely named directory, points the framework's writable path at it, and on
 * destruction deletes the tree and sets the path to "./".
 */
#pragma once

#include <filesystem>
#include <string>

#include "framework/system/KDevice.h"

// A fresh folder that the framework takes as its writable folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pomeldy-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a mutable buffer.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        m_path = pattern;
        KDevice::setWritablePath(m_path.string() + "/");
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        KDevice::setWritablePath("./");
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
