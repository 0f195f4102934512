#pragma once

#include "scenes/kit/Kit.h"

// The parts of the main screen that the other screens' builders add to, and that the tutorials point at.
struct MainScreen : Component {
  // The top bar.
  REF(Node, incomePill);
  REF(Node, goldPill);
  REF(Node, gemsPill);
  REF(Button, settings);

  // The surface, 800 by 470, which scrolls with the shaft.
  REF(Node, surface);
  REF(Node, questPanel);  // 272 by 96.
  REF(Button, elevatorBase);
  REF(Button, bankBase);
  REF(Button, elevatorLevel);
  REF(Button, bankLevel);
  REF(Node, elevatorManager);  // Places of 190 by 92, each for a manager and her skill.
  REF(Node, bankManager);

  // The round buttons in the sky. Those that are shown close ranks; AddSideButton appends one.
  REF(Node, sideButtons);
  REF(Button, overview);
  REF(Button, missions);
  REF(Button, dailyReward);
  REF(Button, event);
  REF(Button, wheel);
  REF(Button, x100Boost);
  REF(Button, eventTickets);  // Under the quest panel.
  kit::PicturedButton AddSideButton(std::string name, std::string_view icon, kit::Hue hue, Action action);

  // The shaft. Its origin is the middle of the surface's lower edge; cave n has its middle at (75, 125 - 250 n).
  REF(Node, shaft);

  // The bottom bar. The child "icon" of each button but the boost carries a NaviIconBounce, which starts disabled.
  REF(Node, bottomBar);
  REF(Button, shop);
  REF(Button, items);
  REF(Button, summon);
  REF(Button, videoBoost);
  REF(Button, cards);
  REF(Button, album);
  REF(Button, map);
  REF(Button, exitEvent);
};

void BuildMainScreen(Scene& scene);
