#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& what, bool damaged) : runtime_error(what), damaged(damaged) {}
  bool damaged;  // The file is no sound database, as opposed to a full disk or a missing right.
};

// One SQLite file in WAL mode. Every failure is a DatabaseError.
class Database {
 public:
  using RowReader = std::function<void(std::span<const std::string_view> columns)>;

  explicit Database(const std::filesystem::path& file);
  ~Database();

  // Runs one statement with a text bound to each '?'.
  void Run(std::string_view sql, std::initializer_list<std::string_view> values = {}, const RowReader& readRow = {});

  // Commits all that `changes` runs, or none of it.
  void Transaction(const std::function<void()>& changes);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};
