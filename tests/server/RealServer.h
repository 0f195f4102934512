#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/HttpClient.h"

// The real server on an empty database, run through server/start for as long as this object lives.
class RealServer {
 public:
  // `settings` are environment variables, as "NAME=value". Throws if the server does not come up.
  explicit RealServer(std::vector<std::string> settings = {});
  ~RealServer();
  RealServer(const RealServer&) = delete;
  RealServer& operator=(const RealServer&) = delete;

  // One server for all the tests that need no settings of their own. They keep apart by their device identifiers.
  static RealServer& Shared();

  // What --backend and MakeRemoteBackend take.
  const std::string& Url() const { return url_; }
  std::string Log() const;

  // A bare request, for what the game's client would never ask.
  HttpAnswer Ask(HttpRequest request) const;
  // The same with the master key, which sees everything.
  HttpAnswer AskAsMaster(HttpRequest request) const;

 private:
  void Stop();

  std::filesystem::path logFile_;
  pid_t script_ = 0;
  std::string url_;
};
