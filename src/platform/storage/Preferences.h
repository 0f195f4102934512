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

  // A damaged file is moved aside, and the store starts empty.
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences();

  const Value* Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key); }
  std::string GetString(std::string_view key) const;  // Empty when absent.
  int GetInt(std::string_view key, int fallback = 0) const;

  void Set(const std::string& key, Value value);
  void DeleteAll();

  // After a failure the file keeps its last good contents, and the next flush tries again.
  bool Flush();

 private:
  void Open(const std::filesystem::path& file);

  std::unique_ptr<Database> database_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> changed_;
  bool failing_ = false;
};
