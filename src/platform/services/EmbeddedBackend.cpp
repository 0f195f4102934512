/*
 * Serves the backend's requests from a local SQLite database, on the caller's thread. Login sets
 * the account under which the later requests read and write. Serve runs the work at once and
 * queues either its answer or a failure, and Poll hands the queue out.
 */
#include "platform/services/EmbeddedBackend.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/storage/Database.h"

namespace {

// Does each request at once and holds its answer back for the next Poll, as if it had come from a server.
class EmbeddedBackend final : public Backend {
 public:
  explicit EmbeddedBackend(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

  void Login(LoginKind kind, const std::string& id, Done done, Failed failed, const DeviceInfo& device) override {
    // Set before anything can fail, so that later requests still go to this account after a failed
    // login.
    account_ = AccountName(kind, id);
    Serve(failed, [&](Database& database) {
      if (!device.IsEmpty()) {
        database.Run("REPLACE INTO accounts VALUES (?, ?, ?)", {account_, device.model, device.operatingSystem});
      }
      return done;
    });
  }

  void GetUserData(std::function<void(const UserData&)> done, Failed failed) override {
    Serve(failed, [&](Database& database) {
      UserData data;
      database.Run("SELECT key, value FROM user_data WHERE account = ?", {account_},
                   [&](auto row) { data.emplace(row[0], row[1]); });
      // The answer runs after this method has returned, so it owns copies of the callback and the
      // data. The outer function may capture by reference, because Serve calls it before
      // returning.
      return [done, data = std::move(data)] { done(data); };
    });
  }

  void UpdateUserData(const UserData& data, Done done, Failed failed) override {
    Serve(failed, [&](Database& database) {
      database.Transaction([&] {
        for (const auto& [key, value] : data) {
          // The UNIQUE pair of account and key makes REPLACE overwrite the old value instead of
          // adding a second row.
          database.Run("REPLACE INTO user_data VALUES (?, ?, ?)", {account_, key, value});
        }
      });
      return done;
    });
  }

  void Poll() override {
    // The queue is emptied before the first callback runs. A callback may make a new request,
    // whose answer then waits for the next Poll instead of changing the list being walked.
    for (const Done& answer : std::exchange(answers_, {})) answer();
  }

  bool Busy() const override { return !answers_.empty(); }

 private:
  // `request` returns the answer to give on success.
  void Serve(const Failed& failed, const std::function<Done(Database&)>& request) {
    const auto fail = [&](const std::string& report) { answers_.push_back([failed, report] { failed({report}); }); };
    if (!file_) return fail("Offline");
    if (account_.empty()) return fail("Not logged in");
    try {
      if (!database_) {
        database_.emplace(*file_);
        database_->Run(
            "CREATE TABLE IF NOT EXISTS user_data (account TEXT, key TEXT, value TEXT, UNIQUE (account, key))");
        database_->Run(
            "CREATE TABLE IF NOT EXISTS accounts (account TEXT PRIMARY KEY, device_model TEXT, operating_system TEXT)");
      }
      // Queued only once the work has succeeded. If it throws, nothing has been added yet and the
      // handler below queues the failure, so a request gets one answer, not two.
      answers_.push_back(request(*database_));
    } catch (const DatabaseError& error) {
      database_.reset();  // The next request opens the file afresh.
      fail(error.what());
    }
  }

  std::optional<std::filesystem::path> file_;  // None when offline.
  std::optional<Database> database_;
  std::string account_;
  std::vector<Done> answers_;
};

}  // namespace

std::unique_ptr<Backend> MakeEmbeddedBackend(std::filesystem::path file) {
  return std::make_unique<EmbeddedBackend>(std::move(file));
}

std::unique_ptr<Backend> MakeOfflineBackend() { return std::make_unique<EmbeddedBackend>(std::nullopt); }
