#pragma once

#include <vector>

#include "Recipe.h"

constexpr int sampleRate = 44100;

using Samples = std::vector<double>;

// Plays a recipe at the loudness that it asks for. Throws if the result would be silent or would clip.
Samples Render(const Recipe& recipe);
