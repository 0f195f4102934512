#include "platform/services/RemoteBackend.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>

#include "platform/services/HttpClient.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Parse Server's error codes.
constexpr int lostLoginRace = 208;
constexpr int expiredToken = 209;

constexpr int maxRetries = 2;

// The fields of a user that are the game's; server/server.js declares them.
constexpr const char* userDataKeys[] = {"SaveGame", "TotalPlaytime"};

std::string Quoted(const std::string& text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer(buffer).String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  return buffer.GetString();
}

std::string JsonObject(const UserData& data) {
  std::string members;
  for (const auto& [key, value] : data) members += (members.empty() ? "" : ",") + Quoted(key) + ":" + Quoted(value);
  return "{" + members + "}";
}

// Whether a text from the server can safely go into a path or a header.
bool IsPlainName(const std::string& text) {
  return !text.empty() && text.size() <= 128 &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == ':'; });
}

// An answer read as a JSON object, trusting nothing about it.
class Reply {
 public:
  explicit Reply(const HttpAnswer& answer) {
    json_.Parse<rapidjson::kParseIterativeFlag>(answer.body.c_str());  // deep nesting must not overflow the stack
    if (json_.HasParseError() || !json_.IsObject()) json_.SetObject();
    if (json_.HasMember("code") && json_["code"].IsInt()) code = json_["code"].GetInt();

    // The server's own words stay out of the report: they might repeat the identifier or the token.
    if (!answer.failure.empty()) {
      failure = answer.failure;
    } else if (answer.status / 100 != 2) {
      failure = "The server refused (HTTP " + std::to_string(answer.status) + ", code " + std::to_string(code) + ")";
    }
  }

  std::optional<std::string> Text(const char* key) const {
    if (!json_.HasMember(key) || !json_[key].IsString()) return std::nullopt;
    return std::string(json_[key].GetString(), json_[key].GetStringLength());
  }

  std::string failure;
  int code = 0;

 private:
  rapidjson::Document json_;
};

// Talks to Parse Server. Requests go out one by one, so that an older save never overtakes a newer one, and whichever
// request finds no session logs in first.
class RemoteBackend final : public Backend {
 public:
  RemoteBackend(std::string url, milliseconds patience) : http_(std::move(url)), patience_(patience) {}

  void Login(LoginKind kind, const std::string& id, Done done, Failed failed, const DeviceInfo& device) override {
    account_ = AccountName(kind, id);
    const std::string note = device.IsEmpty() ? ""
                                              : R"({"deviceModel":)" + Quoted(device.model) + R"(,"operatingSystem":)" +
                                                    Quoted(device.operatingSystem) + "}";
    Enqueue(
        Action::Login, note, [done](const UserData&) { done(); }, std::move(failed));
  }

  void GetUserData(std::function<void(const UserData&)> done, Failed failed) override {
    Enqueue(Action::Read, "", std::move(done), std::move(failed));
  }

  void UpdateUserData(const UserData& data, Done done, Failed failed) override {
    Enqueue(
        Action::Write, JsonObject(data), [done](const UserData&) { done(); }, std::move(failed));
  }

  void RecordEvent(const std::string& name, const UserData& values) override {
    const std::string body = R"({"name":)" + Quoted(name) + R"(,"values":)" + JsonObject(values) + "}";
    Enqueue(
        Action::Record, body, [](const UserData&) {}, [](const BackendError&) {});
  }

  void Poll() override {
    if (const auto answer = http_.Poll()) Receive(Reply(*answer));
    // Counted, because a callback may ask again at once.
    for (size_t waiting = jobs_.size(); waiting > 0 && !http_.Busy(); --waiting) SendNext();
  }

  bool Busy() const override { return !jobs_.empty(); }

 private:
  // A login that tells of the device is followed, once its session is open, by a note of that on the account.
  enum class Action { Login, Note, Read, Write, Record };

  struct Job {
    Action action;
    std::string account;
    std::string body;
    std::function<void(const UserData&)> done;
    Failed failed;
    steady_clock::time_point deadline;
    int retries = 0;
  };

  struct Session {
    std::string account;
    std::string userId;
    std::string token;
  };

  void Enqueue(Action action, std::string body, std::function<void(const UserData&)> done, Failed failed) {
    jobs_.push_back(
        {action, account_, std::move(body), std::move(done), std::move(failed), steady_clock::now() + patience_});
  }

  void SendNext() {
    const Job& job = jobs_.front();
    const auto timeLeft = std::chrono::duration_cast<milliseconds>(job.deadline - steady_clock::now());
    if (job.account.empty()) return Fail("Not logged in");
    if (timeLeft <= milliseconds(0)) return Fail("Timeout was reached");
    if (job.action == Action::Login || (session_ && session_->account != job.account)) session_.reset();

    HttpRequest request = RequestFor(job);
    request.timeout = timeLeft;
    http_.Send(request);
  }

  HttpRequest RequestFor(const Job& job) const {
    // A login replaces the account's session of the same installation, so one fixed name keeps them from piling up.
    std::vector<std::string> headers = {"X-Parse-Application-Id: underhoard", "X-Parse-Installation-Id: underhoard",
                                        "Content-Type: application/json"};
    if (!session_)
      return {"POST", "/users", headers, R"({"authData":{"anonymous":{"id":)" + Quoted(job.account) + "}}}"};

    headers.push_back("X-Parse-Session-Token: " + session_->token);
    if (job.action == Action::Record) return {"POST", "/classes/AttributionEvent", headers, job.body};
    return {job.action == Action::Read ? "GET" : "PUT", "/users/" + session_->userId, headers, job.body};
  }

  void Receive(const Reply& reply) {
    Job& job = jobs_.front();
    if (job.action == Action::Note && (!reply.failure.empty() || !Confirms(reply, job.action))) {
      return Fail(reply.failure);  // Heard by nobody: the player is logged in all the same.
    }
    if (!reply.failure.empty()) {
      if (reply.code != lostLoginRace && reply.code != expiredToken) return Fail(reply.failure);
      session_.reset();
      if (++job.retries > maxRetries) Fail(reply.failure);
    } else if (!session_) {
      OpenSession(reply);
    } else if (Confirms(reply, job.action)) {
      UserData data;
      for (const char* key : userDataKeys) {
        if (auto text = reply.Text(key)) data[key] = std::move(*text);
      }
      TakeJob().done(data);
    } else {
      Fail("The answer makes no sense");
    }
  }

  void OpenSession(const Reply& reply) {
    const Session opened{jobs_.front().account, reply.Text("objectId").value_or(""),
                         reply.Text("sessionToken").value_or("")};
    if (!IsPlainName(opened.userId) || !IsPlainName(opened.token)) return Fail("The login's answer makes no sense");
    session_ = opened;
    if (jobs_.front().action != Action::Login) return;
    Job login = TakeJob();
    // The player is logged in now. What the phone tells of itself goes next, in a time of its own, and whatever
    // becomes of it changes nothing for the player.
    if (!login.body.empty()) {
      jobs_.push_front({Action::Note, login.account, std::move(login.body), [](const UserData&) {},
                        [](const BackendError&) {}, steady_clock::now() + patience_});
    }
    login.done({});
  }

  // A status of 200 proves little. Were a stray page taken for "no cloud copy", a young game would overwrite the copy.
  bool Confirms(const Reply& reply, Action action) const {
    if (action == Action::Read) return reply.Text("objectId") == session_->userId;
    return reply.Text(action == Action::Record ? "createdAt" : "updatedAt").has_value();
  }

  void Fail(const std::string& report) { TakeJob().failed({report}); }

  Job TakeJob() {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  HttpClient http_;
  milliseconds patience_;
  std::string account_;
  std::optional<Session> session_;
  std::deque<Job> jobs_;
};

}  // namespace

std::unique_ptr<Backend> MakeRemoteBackend(std::string url, milliseconds patience) {
  return std::make_unique<RemoteBackend>(std::move(url), patience);
}
