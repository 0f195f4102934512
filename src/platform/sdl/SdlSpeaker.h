#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/Audio.h"

// The device's speaker, playing the clips of a folder; a silent one if there is no audio device.
std::unique_ptr<Speaker> OpenSpeaker(const std::filesystem::path& folder);
