#pragma once

#include "managers/SkillWidgets.h"
#include "scenes/kit/Kit.h"

namespace kit {

// The round button "StartEffect:PLACE", 88 across, which follows that timer.
SkillTimerSlider& SkillButton(Node& parent, const std::string& place, Vec2 at, SkillTimer& timer);

// A bar with its countdown; hidden until it follows a timer whose skill runs or rests.
SkillBar& SkillTimeBar(Node& parent, Vec2 at, Vec2 size);

}  // namespace kit
