#pragma once

#include <string>

// The ways in which the game writes a span of seconds.
namespace countdown {

std::string Short(int seconds);   // "2h29m" above an hour, else "10m0s".
std::string Padded(int seconds);  // "02h29m", "10m00s", "05s".
std::string Long(int seconds);    // "2d5h", "3h7m", "12m5s".
std::string Clock(int seconds);   // "00m59s", "01m00s": minutes always.

}  // namespace countdown
