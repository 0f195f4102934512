/*
 * Holds the movement tables for heroes, monsters and porters. Each function builds its list on the
 * first call and returns a reference to that same list from then on, so callers share one copy
 * that they can't change through it. A clip is named by a state, such as idle or walk, or by a
 * trigger, such as an attack, and its tracks list the values for one channel of one part. Looping
 * tracks end on the value they begin with, so that a repeat doesn't jump.
 */
#include "production/FigureClips.h"

using enum Pose::Channel;

const std::vector<Clip>& HeroClips() {
  // An attack takes half a second, and what it lets fly has arrived by about its end.
  const auto attack = [](std::string_view trigger, std::vector<Clip::Track> tracks) {
    // Both attacks get their length, speed parameter and event here, so a change to one of these
    // alters the sword stroke and the bow shot alike.
    return Clip{.trigger = trigger,
                .length = 0.49f,
                .speedParameter = "UpperBodySpeed",
                .event = "AttackAfterAnim",
                .eventAt = 0.5f,
                .tracks = std::move(tracks)};
  };
  // The triggered clips start and end each track at 0, which brings the hero back to her resting
  // pose. A new one should do the same: the weapon arm in Slash goes back to 38, swings through to
  // -48 and returns to 0.
  static const std::vector<Clip> clips{
      {.state = kIdle,
       .length = 1.7f,
       .loops = true,
       .tracks = {{"", Heighten, {0, 0.025f, 0}},
                  {"head", Turn, {-1.5f, 2, -1.5f}},
                  {"hair-back", Turn, {-1.5f, 2, -1.5f}},
                  {"cape", Turn, {2, -2, 2}},
                  {"back-arm", Turn, {3, -4, 3}},
                  {"weapon-arm", Turn, {-2, 3, -2}}}},
      {.trigger = "Victory",
       .length = 0.5f,
       .tracks = {{"", Y, {0, 16, 20, 10, 0}},
                  {"", Heighten, {0, 0.05f, 0, -0.04f, 0}},
                  {"weapon-arm", Turn, {0, 30, 34, 20, 0}},
                  {"back-arm", Turn, {0, -30, 0}}}},
      attack("Slash", {{"weapon-arm", Turn, {0, 26, 38, -48, -40, -14, 0}},
                       {"", Turn, {0, 3, 4, -6, -5, -2, 0}},
                       {"", X, {0, -3, -5, 12, 10, 4, 0}},
                       {"back-arm", Turn, {0, 8, -10, 0}},
                       {"cape", Turn, {0, 1, -3, 0}},
                       {"leg-back", Turn, {0, 0, -8, 0}}}),
      attack("SimpleBowShot", {{"weapon-arm", X, {0, -5, -9, 5, 2, 0, 0}},
                               {"weapon-arm", Turn, {0, 3, 3, 10, 5, 1, 0}},
                               {"", Turn, {0, 3, 5, -2, -1, 0, 0}},
                               {"back-arm", Turn, {0, -10, 6, 0}}}),
  };
  return clips;
}

const std::vector<Clip>& MonsterClips() {
  // In the walk the legs swing against each other, 20 against -20, and the body rises twice in a
  // loop, once for each step. Idle and Spring widen the body while they flatten it, as with 0.13
  // against -0.13. Death is the one clip here that doesn't return to its start: it ends turned by
  // -80 and with Fade at 1, and it raises AfterMonsterDeath.
  static const std::vector<Clip> clips{
      {.state = kIdle,
       .length = 1.1f,
       .loops = true,
       .tracks = {{"", Heighten, {0, -0.05f, 0}},
                  {"", Widen, {0, 0.035f, 0}},
                  {"head", Turn, {-3, 3, -3}},
                  {"arm-back", Turn, {6, -8, 6}},
                  {"arm-front", Turn, {-6, 8, -6}},
                  {"wing-back", Turn, {18, -18, 18, -18, 18}},
                  {"wing-front", Turn, {-18, 18, -18, 18, -18}}}},
      {.state = kWalk,
       .length = 0.6f,
       .loops = true,
       .tracks = {{"", Y, {0, 6, 0, 6, 0}},
                  {"", Turn, {3, -3, 3}},
                  {"", Heighten, {-0.04f, 0.04f, -0.04f, 0.04f, -0.04f}},
                  {"leg-back", Turn, {20, -20, 20}},
                  {"leg-front", Turn, {-20, 20, -20}},
                  {"arm-back", Turn, {-14, 14, -14}},
                  {"arm-front", Turn, {-14, 14, -14}},
                  {"head", Turn, {-4, 4, -4}},
                  {"wing-back", Turn, {22, -22, 22, -22, 22}},
                  {"wing-front", Turn, {-22, 22, -22, 22, -22}}}},
      {.state = kDeath,
       .length = 0.45f,
       .event = "AfterMonsterDeath",
       .tracks = {{"", Turn, {0, -25, -70, -80}},
                  {"", Y, {0, 26, 18, 10}},
                  {"", Heighten, {0, 0.1f, -0.15f, -0.4f}},
                  {"", Fade, {0, 0, 0.25f, 1}},
                  {"head", Y, {0, 18, 34}},
                  {"arm-back", Turn, {0, -60}},
                  {"arm-front", Turn, {0, 60}}}},
      {.trigger = "Attack",
       .length = 0.55f,
       .tracks = {{"", X, {0, 8, -24, -8, 0}}, {"", Turn, {0, -8, 14, 4, 0}}, {"arm-back", Turn, {0, -50, 25, 8, 0}}}},
      {.trigger = "Spring",
       .length = 0.26f,
       .tracks = {{"", Turn, {0, -11, 4, 0}},
                  {"", Widen, {0, 0.13f, -0.05f, 0}},
                  {"", Heighten, {0, -0.13f, 0.05f, 0}},
                  {"head", Y, {0, 7, 2, 0}}}},
  };
  return clips;
}

const std::vector<Clip>& PorterClips() {
  // Both clips loop and neither raises an event. The walk follows the same pattern as the
  // monsters', with two rises of the body for one full swing of the legs, so changing the number
  // of values in one track alone would put the steps out of time.
  static const std::vector<Clip> clips{
      {.state = kIdle,
       .length = 1.2f,
       .loops = true,
       .tracks = {{"", Heighten, {0, -0.03f, 0}}, {"head", Turn, {0, 5, 0}}}},
      {.state = kWalk,
       .length = 0.5f,
       .loops = true,
       .tracks = {{"", Y, {0, 4, 0, 4, 0}},
                  {"", Turn, {-4, 0, -4}},
                  {"leg-back", Turn, {26, -26, 26}},
                  {"leg-front", Turn, {-26, 26, -26}},
                  {"chest", Turn, {4, -4, 4}},
                  {"arm", Turn, {-10, 10, -10}},
                  {"head", Turn, {-3, 3, -3}}}},
  };
  return clips;
}
