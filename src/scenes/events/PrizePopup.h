#pragma once

#include "scenes/kit/Kit.h"

// A popup that presents one prize, above a button that closes it.
struct PrizePopup {
  Node& screen;
  Image& picture;
  Text& amount;
  Text& description;
  Button& button;
};
PrizePopup BuildPrizePopup(Scene& scene, std::string name, Words title, std::string buttonName, Words buttonWords);
