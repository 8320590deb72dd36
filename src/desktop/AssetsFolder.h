#pragma once

#include <string>

namespace desktop {

// Where the built assets are: POMELDY_ASSETS when set, else "assets" beside the program, else
// the installed share folder. Empty when none of them holds the game's pictures.
std::string findAssetsFolder(const char* argv0);

}  // namespace desktop
