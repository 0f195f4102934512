/*
 * Builds the popup that asks whether to leave the event, with a picture of the area to return to.
 */
#include "events/EventTimer.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "shop/effects/Pulse.h"
#include "state/PlayerStats.h"

using namespace kit;

void BuildExitEvent(Scene& scene) {
  const Window window = Popup(scene, "ExitEvent", Key("exitEventTitle"), 640);
  Node& sky = Art(window.panel, "kit/banner-sky", {0, 126}).node();
  Icon(sky, "icons/event", {-180, 0}, 124);
  Icon(sky, "kit/arrow-right", {-10, 0}, 72).node().Add<ArrowScaling>();
  Rays(sky, {170, 0}, 220, kPaper);
  // The picture starts empty; PlayerStats gets it in a list to fill in.
  The<PlayerStats>()->returnAreaImages.emplace_back(Icon(sky, "", {170, 0}, 140));
  Label(window.panel, Key("exitEventAbout"), {0, -66}, {kInnerWidth - 20, 140}, Plain(28));

  const Action close = [&screen = window.screen] { screen.Hide(); };
  TextButton(window.panel, "Close", Key("exitEventStay"), {-162, -212}, {304, 104}, Wood, close);
  // Both buttons close the popup, and this one also calls ExitEvent, looking up the timer at the
  // tap.
  TextButton(window.panel, "ExitEvent", Key("navExit"), {162, -212}, {304, 104}, Green, close).button.Then([] {
    The<EventTimer>()->ExitEvent();
  });
}
