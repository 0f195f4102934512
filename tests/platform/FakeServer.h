#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A server on loopback that follows a script: one answer for each connection, and the last one from then on.
class FakeServer {
 public:
  struct Answer {
    std::string bytes;
    std::string thenForever = "";  // sent over and over until the client hangs up
    std::chrono::milliseconds pause{0};
  };

  static Answer Http(int status, const std::string& body) {
    return {"HTTP/1.1 " + std::to_string(status) +
            " -\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body};
  }

  // With an empty script, connections are made but never answered.
  explicit FakeServer(std::vector<Answer> answers) : script_(std::move(answers)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) || listen(listener_, 8) || getsockname(listener_, generic, &size)) {
      throw std::runtime_error("cannot listen on loopback");
    }
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/parse";
    if (!script_.empty()) thread_ = std::thread([this] { Serve(); });
  }

  ~FakeServer() {
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }

  std::string url;
  std::atomic<size_t> requests = 0;

 private:
  void Serve() {
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
      const Answer& answer = script_[std::min(requests++, script_.size() - 1)];
      const auto put = [client](const std::string& text) {
        return send(client, text.data(), text.size(), MSG_NOSIGNAL);
      };
      char request[4096];
      recv(client, request, sizeof request, 0);
      put(answer.bytes);
      while (put(answer.thenForever) > 0) std::this_thread::sleep_for(answer.pause);
      // Closing over unread bytes would reset the connection and lose the answer.
      shutdown(client, SHUT_WR);
      while (recv(client, request, sizeof request, 0) > 0) continue;
    }
  }

  std::vector<Answer> script_;
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::thread thread_;
};
