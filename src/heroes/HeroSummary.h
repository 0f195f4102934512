#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

class Text;

// A hero's picture and figures, on the cave's card or in a row of the inventory.
class HeroSummary : public Component {
 public:
  REF(Text, name_text);
  REF(Text, lvl_text);
  REF(Text, damage_text);
  REF(Text, effect_text);
  REF(Text, effectDuration_text);
  REF(Text, stage_text);
  std::function<void(int heroID)> showPicture;

  void Show(const HeroRow& hero);
};

// Fills a training badge, whose label this is. It shows in the main areas, once training is open.
void ShowTrainingStage(Text& label, int heroID);
