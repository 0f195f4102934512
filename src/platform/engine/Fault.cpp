/*
 * Raises faults as exceptions and writes log lines to standard error.
 */
#include "platform/engine/Fault.h"

#include <cstdio>

void Fail(const std::string& message) { throw Fault(message); }

// The precision bounds the read, as a string_view need not end in a null.
void Log(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }
