// The history schema as an ordered list of steps. A database whose user_version is N has had the
// first N steps; opening it applies the rest, each in its own transaction with the new version
// number, so a step cut short leaves the database at the version before it.
#pragma once
#include <vector>

#include "history/sqlite.hpp"

namespace history {

struct Migration {
  int version;      // user_version after this step
  const char* sql;  // the step, one or more statements
};

const std::vector<Migration>& Migrations();  // oldest first, versions 1, 2, ...
int LatestSchemaVersion();

// Applies every step above the database's user_version. The caller has checked that the
// version is not newer than LatestSchemaVersion(). Throws SqlFailure.
void Migrate(Connection& db);

}  // namespace history
