#pragma once

#include <string>
#include <vector>

// The second ad network. The game only sets it up and shows nothing through it, so ours just notes what it is told.
class AdNetwork {
 public:
  void Initialise() { calls_.push_back("Initialise"); }

  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    std::string call = "SetDataProcessingOptions";
    for (const std::string& option : options) call += " " + option;
    calls_.push_back(call + " " + std::to_string(country) + " " + std::to_string(state));
  }

  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};
