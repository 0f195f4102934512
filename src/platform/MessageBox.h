#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Why the game cannot start, in the player's words: the key of a text and what fills its slots. `what()` is the
// line for the log.
struct CannotStart : std::runtime_error {
  CannotStart(const std::string& line, std::string key, std::vector<std::string> values)
      : runtime_error(line), key(std::move(key)), values(std::move(values)) {}
  std::string key;
  std::vector<std::string> values;
};

// A box of the system's own, for what must be said when the game has no window to say it in.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

// Logs why the game stopped and shows it in the box, in the system's language: a CannotStart in the player's words,
// anything else as the line for the log. Returns the program's exit status.
int TellWhyItStopped(const std::exception& error, MessageBox& box);
