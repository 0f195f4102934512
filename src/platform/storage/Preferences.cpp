#include "platform/storage/Preferences.h"

#include <charconv>

#include "platform/MessageBox.h"
#include "platform/engine/Fault.h"
#include "platform/storage/Database.h"

namespace {

// The write-ahead log goes with the file when it holds something, as that may be the newest save. Opening the file
// made an empty one, which is not worth keeping; nor is the index beside it, which is made anew from the log.
std::filesystem::path CopyAside(const std::string& file) {
  std::string aside = file + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = file + ".damaged-" + std::to_string(n);
  std::filesystem::copy_file(file, aside);
  std::error_code absent;
  const uintmax_t log = std::filesystem::file_size(file + "-wal", absent);
  if (!absent && log > 0) std::filesystem::copy_file(file + "-wal", aside + "-wal");
  return aside;
}

Preferences::Failure FailureOf(const DatabaseError& error) {
  switch (error.cause) {
    case DatabaseError::Cause::NoRoom: return Preferences::Failure::NoRoom;
    case DatabaseError::Cause::NotAllowed: return Preferences::Failure::NotAllowed;
    default: return Preferences::Failure::Other;
  }
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) : file_(file) {
  try {
    try {
      Connect();
    } catch (const DatabaseError& error) {
      if (error.damaged()) throw;
      // A full device leaves no room for the log's index beside the file, which the exclusive connection keeps in
      // memory; the game then plays on what it reads, and tries to save every second.
      Log(std::string("The preference file cannot be written, and is read as it stands: ") + error.what());
      failure_ = FailureOf(error);
      Connect(true);
    }
    Read();
  } catch (const DatabaseError& error) {
    database_.reset();
    values_.clear();
    if (error.damaged()) {
      keptAside_ = CopyAside(file);
      Log("The preference file is damaged and is kept as " + keptAside_.string());
      for (const char* suffix : {"-wal", "-shm", ""}) std::filesystem::remove(file.string() + suffix);
    } else if (std::error_code absent; std::filesystem::file_size(file, absent) > 0 && !absent) {
      throw CannotStart("cannot read " + file.string() + ": " + error.what(), "saveUnreadable", {file.string()});
    }
    // Nothing is lost if the new file can not be made yet: the next flush tries again.
    try {
      Connect();
    } catch (const DatabaseError& again) {
      failure_ = FailureOf(again);
    }
  }
}

Preferences::~Preferences() { Flush(); }

void Preferences::Connect(bool exclusive) {
  auto database = std::make_unique<Database>(file_, exclusive);
  database->Run("PRAGMA quick_check", {}, [](auto verdict) {
    if (verdict[0] != "ok") throw DatabaseError(std::string(verdict[0]), DatabaseError::Cause::Damaged);
  });
  database->Run("CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, type TEXT, value TEXT)");
  database_ = std::move(database);
}

void Preferences::Read() {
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

// A value that is set again as it stands is not written again: the log then holds only what changed.
void Preferences::Set(const std::string& key, Value value) {
  const auto [at, isNew] = values_.try_emplace(key, value);
  if (!isNew && at->second == value) return;
  at->second = std::move(value);
  changed_.insert(key);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

bool Preferences::Flush() {
  if (changed_.empty()) {
    failure_ = Failure::None;
    return true;
  }
  try {
    if (!database_) Connect();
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
    if (failure_ == Failure::None)
      Log(std::string("The game could not be saved, and will keep trying: ") + error.what());
    failure_ = FailureOf(error);
    // A file that was read-only when opened stays so for this connection: the next flush opens it afresh.
    if (failure_ == Failure::NotAllowed) database_.reset();
    return false;
  }
  changed_.clear();
  failure_ = Failure::None;
  return true;
}
