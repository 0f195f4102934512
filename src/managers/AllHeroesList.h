#pragma once

#include "managers/Workplace.h"
#include "platform/engine/Node.h"

class Image;
class SkillBar;
class SkillTimer;
class Text;

// The overview: a row for each post and each cave of the area, from which the skill of whoever works there is started.
class AllHeroesList : public Component {
 public:
  struct Row {
    REF(Text, lvl_text);
    REF(Text, name_text);
    REF(Text, damage_text);
    REF(Text, effect_text);
    REF(Text, effectDuration_text);
    REF(Text, farmNumber_text);
    REF(Text, stage_text);  // On a badge, which starts hidden.
    REF(Image, portrait);   // Of a manager.
    REF(Image, icon);
    REF(SkillBar, bar);
  };

  REF(Node, heroes);
  // The templates. A manager's row has the hero id 0.
  std::function<Row(Node& row, int heroId)> heroObject;
  std::function<void(Node& row, const std::string& icon, const std::string& place)> vacantObject;

  void OpenAllHeroesInventory();
  void StartAllEffects();

 private:
  void OnEnable() override { OpenAllHeroesInventory(); }
  void AddManager(const Workplace& workplace, SkillTimer& timer);
  void AddCave(int number);
  Row AddRow(int heroId, SkillTimer& timer);

  std::vector<Ref<SkillTimer>> timers_;
};
