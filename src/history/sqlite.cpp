/*
 * Wraps SQLite's C calls so that failures in opening, preparing, binding and stepping are thrown
 * as SqlFailure and handles are released by their owners' destructors. A Statement keeps the raw
 * connection pointer and a Transaction keeps a reference, so the Connection must outlive both. A
 * query runs as bind, Step until it returns false, then Reset; SQLite refuses a bind on a
 * statement that has been stepped and not reset.
 */
#include "history/sqlite.hpp"

#include <sqlite3.h>

namespace history {

namespace {

// Keeps only the low byte, SQLite's primary code: an extended 266 becomes 10, the plain I/O error.
// MeansCorrupt and MeansCannotOpen compare with primary codes and depend on this. The message is
// copied into the exception before unwinding can close the connection it belongs to.
[[noreturn]] void Fail(sqlite3* db, int code, const std::string& doing) {
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw SqlFailure(code & 0xff, doing + ": " + (message ? message : sqlite3_errstr(code)));
}

}  // namespace

bool SqlFailure::MeansCorrupt() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }
bool SqlFailure::MeansCannotOpen() const { return code_ == SQLITE_CANTOPEN; }

// With close_v2, a connection that still has unfinalised statements lingers until the last of them
// goes, instead of refusing to close.
void ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Connection::Connection(const std::string& path) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands back a handle even when the open fails; it is closed either way.
  db_.reset(raw);
  if (code != SQLITE_OK) Fail(raw, code, "open");
  sqlite3_extended_result_codes(raw, 0);
}

void Connection::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_.get(), milliseconds); }

void Connection::Execute(const std::string& sql) {
  const int code = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Fail(db_.get(), code, sql.substr(0, sql.find_first_of("(\n")));
}

std::int64_t Connection::IntPragma(const std::string& pragma) {
  Statement s(*this, "PRAGMA " + pragma);
  return s.Step() ? s.Int(0) : 0;
}

std::string Connection::TextPragma(const std::string& pragma) {
  Statement s(*this, "PRAGMA " + pragma);
  return s.Step() ? s.Text(0) : "";
}

std::int64_t Connection::LastInsertId() const { return sqlite3_last_insert_rowid(db_.get()); }
int Connection::Changes() const { return sqlite3_changes(db_.get()); }

Statement::Statement(Connection& db, const std::string& sql) : db_(db.get()) {
  sqlite3_stmt* raw = nullptr;
  // The tail pointer is null, so only the first statement in the text is compiled; Execute is the
  // way to run several.
  const int code = sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement_.reset(raw);
  if (code != SQLITE_OK) Fail(db_, code, "prepare");
}

Statement& Statement::BindInt(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_.get(), index, value);
  if (code != SQLITE_OK) Fail(db_, code, "bind");
  return *this;
}

Statement& Statement::BindReal(int index, double value) {
  const int code = sqlite3_bind_double(statement_.get(), index, value);
  if (code != SQLITE_OK) Fail(db_, code, "bind");
  return *this;
}

Statement& Statement::BindText(int index, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go before Step runs.
  const int code = sqlite3_bind_text(statement_.get(), index, value.data(), int(value.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) Fail(db_, code, "bind");
  return *this;
}

Statement& Statement::BindNull(int index) {
  const int code = sqlite3_bind_null(statement_.get(), index);
  if (code != SQLITE_OK) Fail(db_, code, "bind");
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(statement_.get());
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The message is read before the reset, which would replace it.
  const std::string message = sqlite3_errmsg(db_);
  sqlite3_reset(statement_.get());
  throw SqlFailure(code & 0xff, message);
}

void Statement::Reset() {
  // The result is ignored because it repeats the last Step's error, which Step has already thrown.
  // Clearing the bindings turns a parameter missed on the next use into NULL, not the previous
  // row's value.
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

// NULL reads as 0 here, so a nullable column needs IsNull to tell the two apart.
std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_.get(), column); }
double Statement::Real(int column) const { return sqlite3_column_double(statement_.get(), column); }
bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL; }

std::string Statement::Text(int column) const { return std::string(TextView(column)); }

std::string_view Statement::TextView(int column) const {
  // The text is fetched before its length, since fetching may convert the value and change its
  // byte count.
  const unsigned char* text = sqlite3_column_text(statement_.get(), column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(statement_.get(), column))};
}

Transaction::Transaction(Connection& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!open_) return;
  // A failed statement may already have ended the transaction; then there is nothing to undo.
  if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  // If COMMIT throws, open_ stays true and the destructor rolls back whatever is still open.
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace history
