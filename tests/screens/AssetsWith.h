#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/system/Files.h"

namespace screenstest {

// The built assets with some files left out or changed, for a screen that must do without a
// part: a folder of links to the real files, which is the assets root while it lives. The edit
// writes changed copies into the folder, in place of files left out, and may read the real
// ones through the assets root, which still points at them.
class AssetsWith {
public:
    using Edit = std::function<void(const std::string& root)>;

    explicit AssetsWith(const std::vector<std::string>& missing, const Edit& edit = {})
        : m_previous(eng::Files::assetsRoot()) {
        namespace fs = std::filesystem;
        const fs::path from = fs::absolute(m_previous);
        const fs::path to = fs::path(m_folder.path()) / "assets";
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path relative = fs::relative(entry.path(), from);
            if (entry.is_directory()) {
                fs::create_directories(to / relative);
            } else if (std::find(missing.begin(), missing.end(), relative.string()) ==
                       missing.end()) {
                fs::create_symlink(entry.path(), to / relative);
            }
        }
        if (edit) edit(to.string());
        eng::Files::setAssetsRoot(to.string());
    }
    ~AssetsWith() { eng::Files::setAssetsRoot(m_previous); }
    AssetsWith(const AssetsWith&) = delete;
    AssetsWith& operator=(const AssetsWith&) = delete;

private:
    std::string m_previous;
    testutil::TempFolder m_folder;
};

}  // namespace screenstest
