#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

struct DatabaseError : std::runtime_error {
  enum class Cause {
    Damaged,     // The file is no sound database.
    NoRoom,      // The device is full, or the file may grow no further.
    NotAllowed,  // The file, or the folder that holds it, may not be written.
    Other,
  };
  DatabaseError(const std::string& what, Cause cause) : runtime_error(what), cause(cause) {}
  bool damaged() const { return cause == Cause::Damaged; }
  Cause cause;
};

// One SQLite file in WAL mode, whose log is folded back into the file every few hundred kB and kept to that size.
// Every failure is a DatabaseError.
class Database {
 public:
  using RowReader = std::function<void(std::span<const std::string_view> columns)>;

  // An exclusive connection keeps the log's index in memory rather than in a file beside it, so that a file can be
  // read where nothing can be written; no other connection may then use the file.
  explicit Database(const std::filesystem::path& file, bool exclusive = false);
  ~Database();

  // Runs one statement with a text bound to each '?'.
  void Run(std::string_view sql, std::initializer_list<std::string_view> values = {}, const RowReader& readRow = {});

  // Commits all that `changes` runs, or none of it.
  void Transaction(const std::function<void()>& changes);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};
