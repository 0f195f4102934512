/*
 * Builds the settings popup: two volume sliders, a grid of language buttons, and buttons for the
 * legal texts and for quitting. BuildSettings adds a Settings component to the popup's screen and
 * hands it both sliders and an empty version label. Sound volume and the legal buttons go to
 * Settings, music to AudioManager, languages to MenuManager and quitting to PlayerStats.
 */
#include "platform/storage/Localization.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "shop/AudioManager.h"
#include "shop/MenuManager.h"
#include "shop/Settings.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

Slider& VolumeRow(Node& panel, const char* icon, const char* key, float y, std::function<void(float)> onChange) {
  Node& row = Row(panel, {0, y}, {kInnerWidth, 100});
  Icon(Box(row, "kit/tile-purple", {-268, 2}, {76, 76}), icon, {0, 1}, 54);
  Label(row, Key(key), {-146, 2}, {144, 60}, Plain(28).Left());
  Slider& slider = Bar(row, {112, 2}, {340, 32}, "kit/bar-gold");
  Node& grip = slider.node();
  // The track keeps its look, and the object that takes the finger grows.
  grip.Get<Image>().SetEnabled(false);
  // This must come before the grip grows: the copy of the track takes grip.size while it is still
  // the size the bar was built with.
  Box(grip, "kit/bar-track", {}, grip.size).layer = -1;
  grip.size = {396, 96};
  slider.AddKnob(Art(grip, "kit/knob").node(), std::move(onChange));
  return slider;
}

void BuildLanguages(Node& panel, float top) {
  constexpr const char* kOperations[] = {"SetEnglish",    "SetGerman",  "SetFrench",   "SetSpanish",
                                         "SetPortuguese", "SetItalian", "SetUkrainian"};
  Node& buttons = panel.AddChild("languages");
  MenuManager& menu = buttons.Add<MenuManager>();
  for (const LanguageInfo& info : kLanguages) {
    // Taken before the button is added, so it counts the buttons so far. It also picks the
    // operation's name, so kOperations must follow the order of kLanguages and be no shorter.
    const int index = buttons.ChildCount();
    // Two columns, with the seventh button centred below. With top at 128, index 3 lands at {161,
    // 32} and index 6 at {0, -160}.
    const Vec2 at{index == 6 ? 0.f : index % 2 ? 161.f : -161.f, top - index / 2 * 96.f};
    Node& button = Touchable(buttons, kOperations[index], at, {310, 88}, [&menu, &info] {
                     menu.SetLanguage(info.language);
                   }).node();
    button.Add<Image>(ButtonFace(Wood));
    Box(button, ButtonFace(Green), {}, button.size);
    Icon(button, std::string("icons/flag-") + info.code, {-104, 5}, 62);
    Label(button, info.ownName, {36, 5}, {200, 50}, Bold(30));
  }
}

}  // namespace

void BuildSettings(Scene& scene) {
  const Window window = Popup(scene, "Settings", Key("settingsTitle"), 1050);
  Node& panel = window.panel;
  Settings& settings = window.screen.Add<Settings>();
  settings.soundbar = VolumeRow(panel, "icons/sound", "settingsSounds", 390, Settings::SetSoundsVolume);
  settings.musicbar = VolumeRow(panel, "icons/music", "settingsMusic", 282,
                                [](float volume) { The<AudioManager>()->ChangeMusicVolume(volume); });

  Label(panel, Key("settingsLanguage"), {0, 200}, {400, 40}, Plain(30));
  BuildLanguages(panel, 128);

  TextButton(panel, "OpenPrivacyPolicy", Key("settingsPrivacy"), {-161, -280}, {310, 88}, Blue,
             Settings::OpenPrivacyPolicy);
  TextButton(panel, "OpenTermsAndConditions", Key("settingsTerms"), {161, -280}, {310, 88}, Blue,
             Settings::OpenTermsAndConditions);
  TextButton(panel, "QuitTheGame", Key("settingsQuit"), {0, -378}, {310, 88}, Red,
             [] { The<PlayerStats>()->QuitTheGame(); });
  settings.version_number = Label(panel, "", {0, -458}, {400, 32}, Plain(22));
#ifdef UNDERHOARD_CHEATS
  // The last language button spans only -155 to 155 in this row, which leaves the left side free.
  RoundButton(panel, "GetCheatReward", "icons/gift", {-260, -160}, Red, [] { The<PlayerStats>()->GetCheatReward(); });
#endif
}
