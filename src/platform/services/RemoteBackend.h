#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/services/Backend.h"

// The backend on the Parse Server at `url` (see server/README.md). A request that is not through within `patience` of
// being made fails. Throws std::runtime_error unless the address is https, or http to this very device.
std::unique_ptr<Backend> MakeRemoteBackend(std::string url,
                                           std::chrono::milliseconds patience = std::chrono::milliseconds(4500));
