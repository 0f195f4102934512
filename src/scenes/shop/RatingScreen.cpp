#include "events/EventTimer.h"
#include "scenes/Screens.h"
#include "scenes/kit/HeroPictures.h"
#include "shop/IARManager.h"

namespace {

using namespace kit;

// The review card lies exactly over the rating popup, so that one frame and one title banner are seen.
constexpr float kHeight = 660;

// The card of our own review prompt. A star that is tapped lights up with those before it.
Node& BuildReviewCard(Scene& scene) {
  const Window window = Popup(scene, "ReviewCard", "Underhoard", kHeight, "kit/popup-dark");
  Text& words = Label(window.panel, Key("ratingChoose"), {0, 150}, {600, 60}, Bold(32));
  Node& stars = window.panel.AddChild("stars", {0, 20});
  for (int count = 1; count <= 5; ++count) {
    Touchable(stars, "RateStars:" + std::to_string(count), {128.f * (count - 3), 0}, {116, 116},
              [&, count] {
                for (Node& star : stars.Children()) {
                  star.Get<Image>().SetPicture(star.Index() < count ? "icons/star" : "icons/star-empty");
                }
                words.Set(Key("ratingThanks"));
              })
        .node()
        .Add<Image>("icons/star-empty");
  }
  TextButton(window.panel, "Close", Key("ratingDone"), {0, -190}, {320, 96}, Green,
             [&screen = window.screen] { screen.Hide(); });
  return window.screen;
}

}  // namespace

void BuildRating(Scene& scene) {
  EventTimer& timer = *The<EventTimer>();
  const Window window = Popup(scene, "Rating", Key("ratingTitle"), kHeight);
  timer.GameRatingObj = window.screen;
  Node& sky = Art(window.panel, "kit/banner-sky", {0, 136}).node();
  Art(sky, "heroes/32", {-196, 2}, {214, 210});
  StarRow(sky, {104, 6}, 86).Show(5);
  Label(window.panel, Key("ratingAbout"), {0, -62}, {kInnerWidth - 20, 150}, Plain(29));
  TextButton(window.panel, "RateGame", Key("ratingRate"), {0, -218}, {440, 108}, Green, [&timer] { timer.RateGame(); });

  timer.iARManager = window.screen.Add<IARManager>();
  timer.iARManager->reviewManager.showCard = [&card = BuildReviewCard(scene)] { card.Show(); };
}
