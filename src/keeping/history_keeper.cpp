/*
 * Carries finished games from the runtime into the history store and decides which store profile
 * they belong to. Attach hooks Keep into the FinishedGames service and hands readers the same
 * store through KeptHistory. Games kept and samples seeded both go through CurrentProfile, which
 * opens the store on first need and remembers its answer. With a registry of children the answer
 * is remembered per child; without one, a single profile serves the whole run.
 */
#include "keeping/history_keeper.hpp"

#include <algorithm>
#include <ctime>

#include "keeping/sample_history.hpp"
#include "platform/runtime/runtime.hpp"
#include "profiles/profile_registry.hpp"
#include "progress/history_view.hpp"

namespace keeping {

// Without a list of children (a keeper used on its own): one child, the store's first profile.
constexpr const char* kFirstChild = "Player";
constexpr const char* kFirstPicture = "flower";

// A game without a record still becomes a row, with its answers left empty.
history::GameRow RowOf(const drills::FinishedGame& game, std::int64_t profile) {
  history::GameRow row;
  row.profile = profile;
  row.module = game.module;
  row.mode = game.mode;
  row.difficulty = game.difficulty;
  row.startedAt = game.startedAt;
  row.seconds = game.seconds;
  if (game.record)
    for (const drills::AskedQuestion& q : game.record->Questions()) {
      history::AnswerRow a;
      a.operand1 = q.fact.num1;
      a.operand2 = q.fact.num2;
      a.operation = drills::OperationName(q.fact.operation);
      a.given = q.givenNumber;
      a.expected = q.rightAnswer;
      a.correct = q.right;
      a.seconds = q.seconds;
      row.answers.push_back(std::move(a));
    }
  return row;
}

// Keeps everything up to and including the last '/': "data/prefs.json" gives
// "data/history.sqlite", and a bare "prefs.json" gives "history.sqlite". An empty path stays
// empty, which opens the store in memory.
std::string HistoryPathFor(const std::string& prefsPath) {
  if (prefsPath.empty()) return "";
  const auto slash = prefsPath.find_last_of('/');
  return (slash == std::string::npos ? std::string() : prefsPath.substr(0, slash + 1)) + "history.sqlite";
}

HistoryKeeper::HistoryKeeper(nb::Log& log, std::string path, StoreOpener open)
    : log_(log), path_(std::move(path)), open_(open) {}

HistoryKeeper::~HistoryKeeper() = default;

progress::HistoryQueries& HistoryKeeper::Store() {
  if (!store_) store_ = open_(log_, path_);
  return *store_;
}

std::optional<std::int64_t> HistoryKeeper::CurrentProfile() {
  if (!children_) {
    if (!profile_) {
      const auto profiles = Store().Profiles();
      // If AddProfile fails, profile_ stays empty and the next call tries again.
      profile_ = profiles.empty() ? Store().AddProfile(kFirstChild, kFirstPicture) : profiles.front().id;
    }
    return profile_;  // nothing: the store said why
  }
  const profiles::Child& child = children_->Current();
  // Keyed by child, so switching players finds the right profile without asking the store again.
  if (const auto known = checked_.find(child.id); known != checked_.end()) return known->second;
  // Checked once per child and run: the list may name a profile of a store that was since
  // replaced (a corrupt one kept aside), and then the child gets a new one.
  const auto rows = Store().Profiles();
  auto inStore = [&rows](std::int64_t id) {
    return std::any_of(rows.begin(), rows.end(), [id](const history::ProfileRow& r) { return r.id == id; });
  };
  std::optional<std::int64_t> id;
  // Three cases in order: the profile the child already names, if the store still has it; the
  // store's first profile, for child 1 when no child holds it; otherwise a new one. Trying the
  // last case earlier would cut a child off from games already stored.
  if (child.historyProfile && inStore(*child.historyProfile)) {
    id = child.historyProfile;
  } else if (child.id == 1 && !rows.empty() && !children_->HolderOf(rows.front().id)) {
    id = rows.front().id;  // the games kept before there were profiles are the first child's
  } else {
    id = Store().AddProfile(child.name, child.picture);
  }
  if (!id) return id;  // the store said why; asked again next time
  // The registry is told as well as the cache, so a later look-up can start from the recorded id.
  children_->SetHistoryProfile(child.id, *id);
  checked_[child.id] = *id;
  return id;
}

void HistoryKeeper::Keep(const drills::FinishedGame& game) {
  // Without a profile the game is dropped, since a row needs one to belong to.
  if (const auto profile = CurrentProfile()) Store().RecordGame(RowOf(game, *profile));
}

std::optional<int> HistoryKeeper::Seed(const std::string& sample, std::int64_t now) {
  const auto profile = CurrentProfile();
  if (!profile) return std::nullopt;
  // The sample is built before anything is deleted, so an unknown name returns below with the
  // child's history untouched.
  const std::vector<history::GameRow> games = SampleNamed(sample, *profile, now);
  if (games.empty()) return std::nullopt;
  Store().DeleteHistory(*profile);
  int written = 0;
  // Counts only the games the store accepted, so the result can be lower than the sample's size.
  for (const history::GameRow& g : games) written += Store().RecordGame(g) ? 1 : 0;
  return written;
}

std::optional<int> HistoryKeeper::SeedEmpty(const std::string& sample, std::int64_t now) {
  // Asking for one recent game is enough to tell whether the history is empty.
  const auto profile = CurrentProfile();
  if (!profile || !Store().RecentGames(*profile, 1).empty()) return std::nullopt;
  return Seed(sample, now);
}

bool HistoryKeeper::SeedNow(const std::string& sample, std::string& result) {
  const std::optional<int> games = Seed(sample, std::int64_t(std::time(nullptr)));
  result = games ? std::to_string(*games) + " games" : "no history could be written";
  return games.has_value();
}

void HistoryKeeper::Attach(nb::Runtime& rt) {
  // Looked up once, here; while it is null, CurrentProfile uses the store's first profile.
  children_ = rt.Service<profiles::ProfileRegistry>();
  rt.AddService<drills::FinishedGames>().keep = [this](const drills::FinishedGame& game) { Keep(game); };
  auto& kept = rt.AddService<progress::KeptHistory>();
  // The store is opened when a reader calls this, not while attaching.
  kept.open = [this]() -> progress::HistoryQueries* { return &Store(); };
  kept.currentProfile = [this] { return CurrentProfile(); };
}

}  // namespace keeping
