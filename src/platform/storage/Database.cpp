/*
 * Wraps one SQLite connection. Run takes a statement from the connection's cache, binds the
 * values, steps through the rows and turns an error code into a DatabaseError. Transaction puts a
 * group of such calls between BEGIN and COMMIT, and the constructor sets up write-ahead logging.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <map>
#include <vector>

namespace {

// Enough for a dozen saves of a late game between two checkpoints.
constexpr int kLogPages = 64;
constexpr int kLogBytes = kLogPages * 4096;

// The order matters: a file that cannot be opened because the disk is full counts as NoRoom, not
// as NotAllowed.
DatabaseError::Cause CauseOf(int code, int systemError) {
  using Cause = DatabaseError::Cause;
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return Cause::Damaged;
  if (code == SQLITE_FULL || systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT)
    return Cause::NoRoom;
  if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN || systemError == EACCES ||
      systemError == EPERM || systemError == EROFS)
    return Cause::NotAllowed;
  return Cause::Other;
}

}  // namespace

struct Database::Connection {
  sqlite3* handle = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements;

  // Statements go first, as sqlite3_close refuses to close a connection that still has some.
  ~Connection() {
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(handle);
  }

  void Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE) return;
    // The low byte is the primary code, which CauseOf compares: 266, a failed read, becomes 10,
    // SQLITE_IOERR.
    throw DatabaseError(sqlite3_errmsg(handle), CauseOf(code & 0xff, sqlite3_system_errno(handle)));
  }

  // Statements are kept by their exact text until the connection closes, so changing values belong
  // in bindings, not in the SQL.
  sqlite3_stmt* Prepared(std::string_view sql) {
    if (auto known = statements.find(sql); known != statements.end()) return known->second;
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return statements[std::string(sql)] = statement;
  }
};

Database::Database(const std::filesystem::path& file, bool exclusive) : connection_(std::make_unique<Connection>()) {
  connection_->Check(sqlite3_open(file.c_str(), &connection_->handle));
  // Must precede the switch to WAL, so that SQLite can keep the log's index in its own memory
  // instead of a shared file.
  if (exclusive) Run("PRAGMA locking_mode = EXCLUSIVE");
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA wal_autocheckpoint = " + std::to_string(kLogPages));
  Run("PRAGMA journal_size_limit = " + std::to_string(kLogBytes));
}

Database::~Database() = default;

void Database::Run(std::string_view sql, std::initializer_list<std::string_view> values, const RowReader& readRow) {
  // Resets the statement on every way out, exceptions included, so that it can be bound again and
  // holds no read open.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> inUse(connection_->Prepared(sql), sqlite3_reset);
  sqlite3_stmt* statement = inUse.get();
  int index = 0;
  for (std::string_view value : values) {
    // A null pointer would bind NULL, so an empty value passes "" instead. SQLite does not copy
    // the text, which must therefore outlive the stepping.
    connection_->Check(sqlite3_bind_text64(statement, ++index, value.empty() ? "" : value.data(), value.size(),
                                           SQLITE_STATIC, SQLITE_UTF8));
  }
  int code;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    std::vector<std::string_view> columns;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    // The views point into SQLite's memory and last only until the next step, so a reader must
    // copy what it keeps.
    if (readRow) readRow(columns);
  }
  connection_->Check(code);
}

void Database::Transaction(const std::function<void()>& changes) {
  // Takes the write lock at the start, so a busy database fails before any change is made.
  // Transactions cannot be nested.
  Run("BEGIN IMMEDIATE");
  try {
    changes();
    Run("COMMIT");
  } catch (...) {
    // Bypasses Run, so that a failing rollback cannot replace the exception being passed on.
    sqlite3_exec(connection_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}
