#pragma once

#include "playtest/Player.h"
#include "support/Save.h"

// A folder that is removed with its owner.
struct TempFolder {
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  std::filesystem::path path;
};

// The real game on a data folder of its own, over any number of runs. `game->Tap(…)` reaches the Player of the run.
// A text or a picture that is asked for and missing is a Fault.
class Game {
 public:
  // Change these before Start.
  Options options;
  int64_t clock = *ParseDateText("2027-03-02 12:00:00");  // A Tuesday.
  uint64_t seed = 1;

  Game();

  Player& Open();                // A run that has not been started yet, to set preferences on.
  void Start();                  // Consents if need be, and plays until the main screen is up.
  void Start(const Save& save);  // The same from a save.
  void Close();
  void Restart(double closedSeconds = 0);  // Plays on to the next save first.

  Player* operator->() { return player_.get(); }

  std::string TopScreen();
  bool IsOpen(std::string_view screen);
  std::string Text(std::string_view name, int nth = 1);  // Of a shown label; throws if there is none.
  bool Shows(std::string_view piece);                    // In any label.
  void Tap(std::initializer_list<std::string> names);    // One after the other.
  // Plays frame by frame until it holds; false if it does not within that time.
  bool WaitUntil(const std::function<bool()>& holds, double seconds);

 private:
  TempFolder folder_;
  std::unique_ptr<Player> player_;
};
