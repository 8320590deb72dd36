#pragma once

#include <span>

#include "screens/story/MyStoryStep.h"

// The opening's eight lines, steps 0 to 7.
std::span<const MyStoryStep> openingScript();
