#include "keeping/history_keeper.hpp"

#include "history/history_store.hpp"
#include "platform/runtime/runtime.hpp"

namespace keeping {

// One child until profiles come: the store's first profile, made on the first game.
constexpr const char* kFirstChild = "Player";
constexpr const char* kFirstPicture = "flower";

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

std::string HistoryPathFor(const std::string& prefsPath) {
  if (prefsPath.empty()) return "";
  const auto slash = prefsPath.find_last_of('/');
  return (slash == std::string::npos ? std::string() : prefsPath.substr(0, slash + 1)) + "history.sqlite";
}

HistoryKeeper::HistoryKeeper(nb::Log& log, std::string path) : log_(log), path_(std::move(path)) {}

HistoryKeeper::~HistoryKeeper() = default;

void HistoryKeeper::Keep(const drills::FinishedGame& game) {
  if (!store_) store_ = std::make_unique<history::HistoryStore>(log_, path_);
  if (!profile_) {
    const auto profiles = store_->Profiles();
    profile_ = profiles.empty() ? store_->AddProfile(kFirstChild, kFirstPicture) : profiles.front().id;
    if (!profile_) return;  // the store said why
  }
  store_->RecordGame(RowOf(game, *profile_));
}

void HistoryKeeper::Attach(nb::Runtime& rt) {
  rt.AddService<drills::FinishedGames>().keep = [this](const drills::FinishedGame& game) { Keep(game); };
}

}  // namespace keeping
