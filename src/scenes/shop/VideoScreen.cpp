/*
 * Builds the screen that is shown while a video runs: a hero fights a monster, a bubble gives a
 * tip and a bar counts the time. BuildVideo makes the screen and a Theatre component, and
 * BuildStage fills in its figures and tip. On each showing the Theatre picks an episode and starts
 * the fight, and on each animation step it reads the remaining time from the video service.
 * VideoScript and PlayerStats are given the same screen.
 */
#include "platform/figures/Motion.h"
#include "platform/figures/Particles.h"
#include "platform/services/VideoService.h"
#include "production/FigureClips.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "shop/AdNetworkSetup.h"
#include "shop/VideoScript.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

struct Episode {
  const char *hero, *monster, *tipKey;
};
constexpr Episode kEpisodes[] = {{"heroes/16", "monsters/forest-1", "videoTipChain"},
                                 {"heroes/23", "monsters/ice-4", "videoTipBoosts"},
                                 {"heroes/30", "monsters/swamp-2", "videoTipOffline"},
                                 {"heroes/13", "monsters/desert-1", "videoTipSkills"},
                                 {"heroes/35", "monsters/fire-3", "videoTipMilestones"}};

// Plays the next episode each time it is shown: a hero gives a tip while she deals with a monster.
class Theatre : public Component {
 public:
  // These have to be set before the screen is first shown, because OnEnable uses the figures and
  // the tip at once.
  REF(Figure, hero);
  REF(Figure, monster);
  REF(Text, videoTip);
  REF(Text, videoCountdown);
  REF(Slider, progress);

 private:
  void OnEnable() override {
    // The count runs on and the remainder picks the episode, so the sixth showing starts again
    // with the first.
    const Episode& episode = kEpisodes[shown_++ % std::size(kEpisodes)];
    hero->SetRig(episode.hero);
    monster->SetRig(episode.monster);
    videoTip->Set(Key(episode.tipKey));
    Run(Fight());
  }

  void OnAnimate() override {
    const float left = Host().videos->SecondsLeft();
    // The bar fills as the time runs down, from 0 at the full length to 1 when nothing is left.
    // The number is rounded up: 4.2 seconds show as 5, and 0 appears when the time is over.
    progress->SetValue(1 - left / VideoService::kSeconds);
    videoCountdown->Set(std::to_string(static_cast<int>(std::ceil(left))));
  }

  Routine Fight() {
    while (true) {
      // The first blow falls 0.4 seconds after the start and the others follow every 0.9 seconds.
      // The loop has no end of its own.
      co_await Seconds{0.4f};
      hero->SetTrigger("Slash");
      co_await Seconds{0.5f};
    }
  }

  size_t shown_ = 0;
};

// Returns the figure, while the position and scale belong to the node above it, which the disc
// shares.
Figure& Actor(Node& stage, std::string_view rig, const std::vector<Clip>& clips, float x) {
  Node& actor = stage.AddChild("actor", {x, -336});
  actor.scale = {1.5f, 1.5f};
  Box(actor, "kit/disc", {}, {110, 20}).Get<Image>().tint = Color::Hex(0x2e1433, 0.3f);
  return actor.AddChild("figure").Add<Figure>(rig, clips);
}

void BuildStage(Node& stage, Theatre& theatre) {
  // The first episode's rigs serve to create the figures; OnEnable replaces them on each showing.
  theatre.monster = Actor(stage, kEpisodes[0].monster, MonsterClips(), 160);
  theatre.hero = Actor(stage, kEpisodes[0].hero, HeroClips(), -110);
  Node& blow = stage.AddChild("blow", {130, -240});
  Particles& coins =
      blow.Add<Particles>("icons/gold", Burst{.seconds = 0.7f, .speed = 380, .gravity = 500, .size = 48});
  // Tied to the event of the hero's clip and not to the trigger in Fight, so that the monster and
  // the coins react when the blow lands.
  theatre.hero->On("AttackAfterAnim", [&theatre, &coins] {
    theatre.monster->SetTrigger("Spring");
    coins.Play();
  });

  Node& bubble = Box(stage, "kit/bubble", {0, 190}, {520, 240});
  Art(bubble, "kit/bubble-tail", {-70, bubble.Bottom() - 10});
  theatre.videoTip = Label(bubble, "", {0, 3}, {460, 196}, Plain(32));
}

}  // namespace

void BuildVideo(Scene& scene) {
  const Window window = FullScreen(scene, "Video", Key("videoTitle"));
  window.screen.layer = 2 * Screen::kFixedLayer;  // Above a tutorial too.
  // Closing goes through the video service instead of just hiding the screen.
  window.close.Instead([] { Host().videos->Close(); });
  Theatre& theatre = window.screen.Add<Theatre>();
  BuildStage(Art(window.panel, "boosts/cinema", {0, 76}).node(), theatre);

  Node& foot = Box(window.panel, "kit/inset-dark", {0, -560}, {724, 190});
  theatre.videoCountdown = Label(Icon(foot, "kit/round-gold", {-274, 2}, 124).node(), "", {0, 3}, {90, 80}, Bold(64));
  theatre.progress = Bar(foot, {36, 28}, {460, 48});
  Icon(foot, "icons/gift", {290, 32}, 84);
  Label(foot, Key("videoStay"), {66, -44}, {520, 64}, Soft(26));

  Node& services = scene.canvas().AddChild("ad services");
  services.Add<AdNetworkSetup>();
  services.AddThe<VideoScript>().AdLoadingScreen = window.screen;
  The<PlayerStats>()->adLoadingScreen = window.screen;
}
