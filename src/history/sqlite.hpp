// Owning handles over an SQLite connection and its prepared statements, and a transaction that
// rolls back unless committed. Every failure throws SqlFailure with SQLite's result code and
// message. Only SQLite's type names are declared here, never sqlite3.h, so a header built on
// these parses where SQLite is not installed.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace history {

class SqlFailure : public std::runtime_error {
 public:
  SqlFailure(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int Code() const { return code_; }  // SQLite's primary result code (SQLITE_CORRUPT, ...)
  bool MeansCorrupt() const;          // the file is damaged or no database at all
  bool MeansCannotOpen() const;       // SQLite could not open the file at all

 private:
  int code_;
};

struct ConnectionCloser {
  void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};

class Connection {
 public:
  // Opens (creating) the file for reading and writing; ":memory:" gives a private in-memory one.
  explicit Connection(const std::string& path);

  sqlite3* get() const { return db_.get(); }
  void SetBusyTimeout(int milliseconds);  // how long a statement waits for another writer
  void Execute(const std::string& sql);   // one or more statements, no rows wanted
  std::int64_t IntPragma(const std::string& pragma);
  std::string TextPragma(const std::string& pragma);  // the first column of the first row
  std::int64_t LastInsertId() const;
  int Changes() const;  // rows the last statement changed, not counting cascades

 private:
  std::unique_ptr<sqlite3, ConnectionCloser> db_;
};

// A prepared statement, reused: Bind from 1, Step through the rows, Reset before the next use
// (a Statement::Use does that on both ends). Column indexes count from 0, as SQLite's do.
class Statement {
 public:
  Statement(Connection& db, const std::string& sql);

  Statement& BindInt(int index, std::int64_t value);
  Statement& BindReal(int index, double value);
  Statement& BindText(int index, const std::string& value);
  Statement& BindNull(int index);
  bool Step();  // true: a row is ready; false: done
  void Reset();

  std::int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  std::string_view TextView(int column) const;  // valid until the next Step or Reset
  bool IsNull(int column) const;

  // Resets the statement when made and when it ends, so a query read only part way through
  // never keeps its read transaction open.
  class Use {
   public:
    explicit Use(Statement& s) : s_(s) { s_.Reset(); }
    ~Use() { s_.Reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    Statement* operator->() { return &s_; }

   private:
    Statement& s_;
  };

 private:
  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement_;
};

// BEGIN IMMEDIATE when made (the write lock is taken up front, so the busy timeout applies
// there and never half-way through); ROLLBACK when it ends without Commit.
class Transaction {
 public:
  explicit Transaction(Connection& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Connection& db_;
  bool open_ = true;
};

}  // namespace history
