/*
 * Holds two methods with empty bodies, which change nothing.
 */
#include "managers/HeroEffect.h"

void HeroEffect::CheckHeroSkill() {}

void HeroEffect::HideSkill() {}
