#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct HttpRequest {
  std::string method;
  std::string path;  // below the client's address, with its leading slash
  std::vector<std::string> headers;
  std::string body;
  std::chrono::milliseconds timeout{4000};
};

struct HttpAnswer {
  std::string failure;  // empty if a whole answer arrived, whatever its status
  long status = 0;
  std::string body;
};

// Carries one request at a time to one server, without ever blocking, within bounds of time and memory.
class HttpClient {
 public:
  // Throws std::runtime_error unless the address is https, or http to this very device.
  explicit HttpClient(std::string url);
  ~HttpClient();

  // Starts a request; the one before it must have been answered.
  void Send(const HttpRequest& request);
  // Moves the request on, and gives its answer once that is complete.
  std::optional<HttpAnswer> Poll();
  bool Busy() const { return transfer_ != nullptr; }

 private:
  struct Connections;
  struct Transfer;

  std::string url_;
  bool loopback_ = false;
  std::unique_ptr<Connections> connections_;
  std::unique_ptr<Transfer> transfer_;
};
