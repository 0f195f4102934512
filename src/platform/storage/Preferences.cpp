#include "platform/storage/Preferences.h"

#include <charconv>

#include "platform/engine/Fault.h"
#include "platform/storage/Database.h"

namespace {

// The write-ahead log goes with the file when it holds something, as that may be the newest save. Opening the file
// made an empty one, which is not worth keeping; nor is the index beside it, which is made anew from the log.
std::string CopyAside(const std::string& file) {
  std::string aside = file + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = file + ".damaged-" + std::to_string(n);
  std::filesystem::copy_file(file, aside);
  std::error_code absent;
  const uintmax_t log = std::filesystem::file_size(file + "-wal", absent);
  if (!absent && log > 0) std::filesystem::copy_file(file + "-wal", aside + "-wal");
  return aside;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) {
  try {
    Open(file);
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw std::runtime_error("cannot open " + file.string() + ": " + error.what());
    Log("The preference file is damaged and is kept as " + CopyAside(file));
    database_.reset();
    values_.clear();
    for (const char* suffix : {"-wal", "-shm", ""}) std::filesystem::remove(file.string() + suffix);
    Open(file);
  }
}

Preferences::~Preferences() { Flush(); }

void Preferences::Open(const std::filesystem::path& file) {
  database_ = std::make_unique<Database>(file);
  database_->Run("PRAGMA quick_check", {}, [](auto verdict) {
    if (verdict[0] != "ok") throw DatabaseError(std::string(verdict[0]), true);
  });
  database_->Run("CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, type TEXT, value TEXT)");
  database_->Run("SELECT key, type, value FROM preference", {}, [this](auto row) {
    int number = 0;
    std::from_chars(row[2].data(), row[2].data() + row[2].size(), number);
    values_.emplace(row[0], row[1] == "int" ? Value(number) : Value(std::string(row[2])));
  });
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

std::string Preferences::GetString(std::string_view key) const {
  const std::string* text = std::get_if<std::string>(Find(key));
  return text ? *text : "";
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* number = std::get_if<int>(Find(key));
  return number ? *number : fallback;
}

void Preferences::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  changed_.insert(key);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

bool Preferences::Flush() {
  if (changed_.empty()) return true;
  try {
    database_->Transaction([this] {
      constexpr std::string_view kStore = "INSERT OR REPLACE INTO preference VALUES (?, ?, ?)";
      for (const std::string& key : changed_) {
        const Value* value = Find(key);
        if (!value) {
          database_->Run("DELETE FROM preference WHERE key = ?", {key});
        } else if (const int* number = std::get_if<int>(value)) {
          database_->Run(kStore, {key, "int", std::to_string(*number)});
        } else {
          database_->Run(kStore, {key, "text", std::get<std::string>(*value)});
        }
      }
    });
  } catch (const DatabaseError& error) {
    if (!failing_) Log(std::string("The game could not be saved, and will keep trying: ") + error.what());
    failing_ = true;
    return false;
  }
  changed_.clear();
  failing_ = false;
  return true;
}
