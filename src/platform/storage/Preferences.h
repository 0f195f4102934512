#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

class Database;

// The key-value store. Changes live in memory until a flush writes them, all or none.
class Preferences {
 public:
  using Value = std::variant<std::string, int>;
  // Why the last flush failed.
  enum class Failure { None, NoRoom, NotAllowed, Other };

  // A damaged file is moved aside, and the store starts empty. A file that can be read but not written, as on a
  // full device, is read, and the flushes keep trying. Throws CannotStart when the file can not even be read.
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences();

  const Value* Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key); }
  std::string GetString(std::string_view key) const;  // Empty when absent.
  int GetInt(std::string_view key, int fallback = 0) const;

  void Set(const std::string& key, Value value);
  void DeleteAll();

  // After a failure the file keeps its last good contents, and the next flush tries again. Only what has changed
  // since the last good flush is written.
  bool Flush();

  const std::filesystem::path& file() const { return file_; }
  Failure failure() const { return failure_; }
  // Where a damaged file was copied to as the store started; empty if it was sound.
  const std::filesystem::path& keptAside() const { return keptAside_; }

 private:
  void Connect(bool exclusive = false);
  void Read();

  std::filesystem::path file_, keptAside_;
  std::unique_ptr<Database> database_;  // None while the file can not be opened.
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> changed_;
  Failure failure_ = Failure::None;
};
