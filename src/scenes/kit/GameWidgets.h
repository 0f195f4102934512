#pragma once

// Widgets that are wired to the game itself.

#include "scenes/kit/Kit.h"

class ItemSpawner;

namespace kit {

// Gives a picture of "icons/gold", "icons/gold-pile" or "icons/gem" the event look in the event areas.
Image& FollowingSide(Image& currency);

// The mark on whatever asks for a video; ad-free players do not see it.
Image& VideoMark(Node& parent, Vec2 at, float size = 48);
// "WatchAd:3", with the mark.
LabelledButton VideoButton(Node& parent, int adNr, Words words, Vec2 at, Vec2 size, Hue hue = Purple);

// Ten small pictures that burst out at `at` and fly off by `way`. Gold and gems follow the side.
ItemSpawner& Spawner(Node& parent, std::string_view icon, Vec2 at, Vec2 way);

// The box of the level panels that shows the way to the next milestone and its gems.
struct MilestoneBox {
  Slider& current;
  Slider& next;
  Text& level;
  Text& reward;
  ItemSpawner& gems;
};
MilestoneBox Milestone(Node& panel, float y);

// The amounts 1, 10, 100 and Max, as buttons "OPERATION:10". Returns the label that says how many Max is.
Text& AmountTabs(Node& panel, float y, const std::string& operation, std::function<void(std::string)> choose);

// The green button at the foot of a level panel.
struct UpgradeParts {
  Button& button;
  Text& price;
  Node& sign;
};
UpgradeParts UpgradeButton(Node& panel, std::string operation, Action buy);

// The blue button that shows a level and opens its panel.
struct LevelParts {
  Button& button;
  Text& level;
  Node& sign;
};
LevelParts LevelButton(Node& parent, const std::string& screen, Vec2 at, Vec2 size);

}  // namespace kit
