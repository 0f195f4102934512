#pragma once

#include "heroes/HeroPortrait.h"
#include "scenes/kit/HeroPictures.h"

class Figure;

// A hero's living figure, with her feet at `at`.
Figure& HeroRig(Node& parent, Vec2 at, float scale);
// The round badge of her training stage.
Text& StageBadge(Node& parent, Vec2 at, float size = 44);
// Her figure on a pedestal before turning rays, with stars and skill below. `name` is where her name goes.
HeroPortrait& HeroOnPedestal(Node& owner, Node& parent, Vec2 feet, Text& name);
