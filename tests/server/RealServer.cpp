/*
 * Runs the real server as a child process for tests and sends it requests. The constructor waits
 * until the script prints its address, which the requests then go to; Stop ends the script and
 * deletes its log.
 */
#include "RealServer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>

namespace {

const std::string& MasterKey() {
  // Made once per process, so the key handed to the server is the one that AskAsMaster sends
  // later.
  static const std::string key = std::to_string(std::random_device()()) + std::to_string(std::random_device()());
  return key;
}

}  // namespace

RealServer::RealServer(std::vector<std::string> settings) {
  settings.push_back("UNDERHOARD_MASTER_KEY=" + MasterKey());
  std::string logName = testing::TempDir() + "underhoard-log-XXXXXX";
  // Fills in the X's within logName itself, so the name is copied only afterwards.
  const int log = mkostemp(logName.data(), O_CLOEXEC);
  logFile_ = logName;

  int output[2];
  if (log < 0 || pipe2(output, O_CLOEXEC) != 0 || (script_ = fork()) < 0)
    throw std::runtime_error("cannot run a script");
  if (script_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a crashed test leaves no server behind
    dup2(output[1], STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // putenv keeps the pointer and makes no copy, so the strings must live until execl.
    for (std::string& setting : settings) putenv(setting.data());
    constexpr const char* start = UNDERHOARD_SOURCE_DIR "/server/start";
    execl(start, start, "0", nullptr);
    // Reached only if execl fails; it leaves without running the exit handlers copied from the
    // test.
    _exit(127);
  }
  close(log);
  // While this end stayed open, the read below would never see the end of the output if the script
  // died silently.
  close(output[1]);
  for (char c; read(output[0], &c, 1) == 1 && c != '\n';) url_ += c;
  close(output[0]);

  if (url_.empty()) {
    // The log is read before Stop deletes it. Stop is called by hand, as a constructor that throws
    // gets no destructor.
    const std::string reason = Log();
    Stop();
    throw std::runtime_error("server/start failed:\n" + reason);
  }
}

RealServer::~RealServer() { Stop(); }

RealServer& RealServer::Shared() {
  // Started at the first call and shared by the tests of this process, so they need ids of their
  // own.
  static RealServer server;
  return server;
}

std::string RealServer::Log() const {
  std::ifstream file(logFile_);
  return {std::istreambuf_iterator<char>(file), {}};
}

HttpAnswer RealServer::Ask(HttpRequest request) const {
  request.headers.push_back("X-Parse-Application-Id: underhoard");
  request.headers.push_back("Content-Type: application/json");
  HttpClient http(url_);
  http.Send(request);
  while (true) {
    if (const auto answer = http.Poll()) return *answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

HttpAnswer RealServer::AskAsMaster(HttpRequest request) const {
  request.headers.push_back("X-Parse-Master-Key: " + MasterKey());
  return Ask(std::move(request));
}

void RealServer::Stop() {
  kill(script_, SIGTERM);
  // Waits for the script to end, so that no zombie is left.
  waitpid(script_, nullptr, 0);
  std::filesystem::remove(logFile_);
}
