/*
 * Puts one hero into the large view, everything derived from her id, which has to lie between 1
 * and 40 as it indexes the name list.
 */
#include "heroes/HeroPortrait.h"

#include "heroes/HeroFunctions.h"
#include "platform/figures/Figure.h"
#include "platform/ui/Text.h"

void HeroPortrait::Show(int heroID, bool isKnown) {
  HeroImage->SetRig("heroes/" + std::to_string(heroID));
  HeroImage->tint = isKnown ? Color{} : Color::Hex(0x000000, 0.75f);
  HeroImage->ResetTriggers();
  HeroImage->SetTrigger("Victory");
  HeroNameTxt->Set(HeroFunctions::gvHeroNamesList[heroID - 1]);
  effect_text->Set(Key("heroEffect" + std::to_string(heroID)));
  showStars(StarsOfHero(heroID));
}
