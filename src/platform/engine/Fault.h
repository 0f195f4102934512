#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A mistake in the game itself, such as an unset reference. It ends the program with its message.
struct Fault : std::logic_error {
  using logic_error::logic_error;
};

[[noreturn]] void Fail(const std::string& message);

// One line of the debug log, which is standard error.
void Log(std::string_view line);
