#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/Backend.h"

// The default backend: each device's user data in a SQLite file of its own, answered at the next Poll. While the file
// cannot be used, requests fail.
std::unique_ptr<Backend> MakeEmbeddedBackend(std::filesystem::path file);

// A backend that cannot be reached: every request fails at the next Poll.
std::unique_ptr<Backend> MakeOfflineBackend();
