/*
 * Runs the real game for a test, one run after another on a single temporary folder. A run is a
 * Player, which Open makes on demand and Close destroys, after carrying its clock over to the next
 * run and choosing another seed for it. Whatever must be in place before loading, such as a save
 * record, goes in between Open and Start. Tapping and reading need an open run.
 */
#include "support/Game.h"

#include "platform/engine/Fault.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Preferences.h"

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "underhoard-XXXXXX";
  if (!mkdtemp(name.data())) Fail("cannot make " + name);
  path = name;
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path); }

Game::Game() {
  setenv("LC_ALL", "C", true);
  options.data = folder_.path;
  options.deviceId = "the-device-of-a-test";
}

Player& Game::Open() {
  if (!player_) {
    player_ = std::make_unique<Player>(options, clock, seed);
    player_->platform().reportMissing = [](std::string_view name) { Fail("missing: " + std::string(name)); };
  }
  return *player_;
}

void Game::Start() {
  Open().Start();
  if (IsOpen("Consent")) player_->Tap("UserHasConsented");
  if (!WaitUntil([this] { return player_->scene().screens.contains("Main"); }, 10)) Fail("the game did not load");
}

void Game::Start(const Save& save) {
  Open().platform().preferences->Set("GameData", save.Text());
  Start();
}

void Game::Close() {
  clock = player_->Now();
  ++seed;
  player_.reset();
}

void Game::Restart(double closedSeconds) {
  player_->Wait(1);
  // Moved before Close, which takes this run's time as the start of the next.
  player_->MoveClock(closedSeconds);
  Close();
  Start();
}

std::string Game::TopScreen() { return player_->Screens().back(); }

bool Game::IsOpen(std::string_view screen) { return std::ranges::count(player_->Screens(), screen) > 0; }

std::string Game::Text(std::string_view name, int nth) {
  for (const Player::SeenText& text : player_->Texts()) {
    // Counts down on matches alone: with nth = 2 the first match leaves 1, and the second reaches
    // 0 and is returned.
    if (text.name == name && --nth == 0) return text.text;
  }
  throw Refusal("no label " + std::string(name) + " is shown");
}

bool Game::Shows(std::string_view piece) {
  return std::ranges::any_of(player_->Texts(),
                             [&](const auto& text) { return text.text.find(piece) != text.text.npos; });
}

void Game::Tap(std::initializer_list<std::string> names) {
  for (const std::string& name : names) player_->Tap(name);
}

bool Game::WaitUntil(const std::function<bool()>& holds, double seconds) {
  for (int frame = 0; frame < seconds * kFramesPerStep && !holds(); ++frame) player_->Wait(kDeltaTime);
  // Asked once more, so that what the last frame brought about still counts.
  return holds();
}
