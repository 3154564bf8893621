/*
 * Runs the 2048 board from the first two numbers to a win or a loss. NewGame sorts the cells into
 * rows and columns, and Move repeats Step on each line of one set, either at once or in
 * coroutines. Both ways end in FinishMove, which adds a number and looks for a loss. State decides
 * whether Move is accepted. A win is raised inside Merge, so it can come while other lines still
 * have steps to make.
 */
#include "minigames/game2048/controller.hpp"

#include "game/enum_manager.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"

namespace {
void Show(const nb::Ref<nb::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void PlayClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
}
void PlayLevelComplete() {
  if (AudioManager::Instance) AudioManager::Instance->PlayLevelCompleteClip();
}
}  // namespace

void twofourGameManager::Awake() {
  if (Instance && Instance.get() != this) {
    nb::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void twofourGameManager::SetPanel(int value) {
  if (EnumManager::Instance) EnumManager::Instance->Panel_Status = EnumManager::Panel(value);
}

void twofourGameManager::NewGame(bool click) {
  if (click) PlayClick();
  // A move still sliding belongs to the old board: it must not go on moving numbers on the new one.
  StopAllCoroutines();
  _moveMade = false;
  // Stopped coroutines never reach the line that sets their flag back, so without this
  // MoveUnderWay would stay true.
  _lineMoveComplete = {true, true, true, true};
  _has2048Reached = false;
  State = GameState::Playing;
  Show(WinPanel2048, false);
  Show(GameOverPanel2048, false);
  _allTiles = {};
  _columns.clear();
  _rows.clear();
  _emptyTiles.clear();
  if (ScoreTracker) ScoreTracker->SetScore(0);
  for (const nb::Ref<Tile>& ref : Tiles) {
    Tile* t = ref.get();
    if (!t) continue;
    t->SetNumber(0);
    t->MergedThisTurn = false;
    _allTiles[size_t(t->IndexForRow)][size_t(t->IndexForColumn)] = t;
    _emptyTiles.push_back(t);
  }
  // Rows and columns hold pointers to the same tiles, so a step made through one shows in the
  // other.
  for (size_t i = 0; i < 4; ++i) {
    _columns.push_back({_allTiles[0][i], _allTiles[1][i], _allTiles[2][i], _allTiles[3][i]});
    _rows.push_back(_allTiles[i]);
  }
  // The first call takes its cell off _emptyTiles, so the second number lands elsewhere.
  Generate();
  Generate();
}

void twofourGameManager::Generate() {
  if (_emptyTiles.empty()) return;
  nb::RandomSource& random = runtime().random;
  const int at = random.Range(0, int(_emptyTiles.size()) - 1);
  // Range includes both ends: 0 to 9 is ten outcomes, and only 0 makes a 4.
  const int number = random.Range(0, 9) == 0 ? 4 : 2;
  Tile* t = _emptyTiles[size_t(at)];
  t->SetNumber(number);
  t->Play_AppearAnimation();
  _emptyTiles.erase(_emptyTiles.begin() + at);
}

// Rebuilds the list from the numbers themselves, because Step changes tiles without touching
// _emptyTiles.
void twofourGameManager::UpdateEmptyTiles() {
  _emptyTiles.clear();
  for (const Line& row : _rows)
    for (Tile* t : row)
      if (t->Number() == 0) _emptyTiles.push_back(t);
}

void twofourGameManager::Swap(Tile& to, Tile& from) {
  to.SetNumber(from.Number());
  from.SetNumber(0);
  if (Delay > 0) to.Play_SlideAnimation(from, Delay);
}

void twofourGameManager::Merge(Tile& into, Tile& from) {
  into.SetNumber(into.Number() * 2);
  from.SetNumber(0);
  into.MergedThisTurn = true;
  from.MergedThisTurn = true;
  into.Play_MergedAnimation();
  // Adds the merged number, already doubled: 4 and 4 score 8.
  if (ScoreTracker) ScoreTracker->SetScore(ScoreTracker->Score() + into.Number());
  if (into.Number() == 2048) YouWon();
}

bool twofourGameManager::MakeOneMoveDownIndex(const Line& line) { return Step(line, true); }
bool twofourGameManager::MakeOneMoveUpIndex(const Line& line) { return Step(line, false); }

// Makes at most one change and returns whether it did, so callers repeat it until false. Moving
// left, 0 2 0 2 becomes 2 0 0 2, then 2 0 2 0, then 2 2 0 0, then 4 0 0 0.
bool twofourGameManager::Step(const Line& line, bool towardsStart) {
  // Positions from the end the numbers move towards; `next` is the neighbour behind each.
  for (int k = 0; k < 3; ++k) {
    Tile& here = *line[size_t(towardsStart ? k : 3 - k)];
    Tile& next = *line[size_t(towardsStart ? k + 1 : 2 - k)];
    if (here.Number() == 0 && next.Number() != 0) {
      Swap(here, next);
      return true;
    }
    // The flags stop a fresh sum from merging again in the same move: 2 2 4 0 moving left ends as
    // 4 4 0 0, not 8 0 0 0.
    if (here.Number() != 0 && here.Number() == next.Number() && !here.MergedThisTurn && !next.MergedThisTurn) {
      Merge(here, next);
      return true;
    }
  }
  return false;
}

// Relies on _emptyTiles being current, so after a move UpdateEmptyTiles must run first. Once the
// list is empty, only equal neighbours, down a column or along a row, leave a move.
bool twofourGameManager::CanMove() const {
  if (!_emptyTiles.empty()) return true;
  for (size_t c = 0; c < 4; ++c)
    for (size_t r = 0; r + 1 < 4; ++r)
      if (_allTiles[r][c]->Number() == _allTiles[r + 1][c]->Number()) return true;
  for (size_t r = 0; r < 4; ++r)
    for (size_t c = 0; c + 1 < 4; ++c)
      if (_allTiles[r][c]->Number() == _allTiles[r][c + 1]->Number()) return true;
  return false;
}

void twofourGameManager::Move(MoveDirection moveDirection) {
  // Waiting with no step made yet still accepts a move; once a number has shifted, further moves
  // are dropped until FinishMove.
  if (State == GameState::WaitingForMoveToEnd && !_moveMade)
    State = GameState::Playing;
  else if (State != GameState::Playing)
    return;
  if (_rows.size() != 4) return;  // not shown yet: no board to move
  if (CanMove() && EnumManager::Instance && EnumManager::Instance->Panel_Status == EnumManager::MoreGames2048Panel &&
      AudioManager::Instance)
    AudioManager::Instance->Play2048GameClip();
  // Cleared for the whole board before any line steps, as the flags last for one move only.
  for (const Line& row : _rows)
    for (Tile* t : row) t->MergedThisTurn = false;
  const bool horizontal = moveDirection == MoveDirection::Left || moveDirection == MoveDirection::Right;
  const bool towardsStart = moveDirection == MoveDirection::Left || moveDirection == MoveDirection::Up;
  const std::vector<Line>& lines = horizontal ? _rows : _columns;
  if (Delay > 0) {
    State = GameState::WaitingForMoveToEnd;
    for (int i = 0; i < 4; ++i) StartCoroutine(MoveLine(i, lines[size_t(i)], towardsStart), "MoveLine");
    StartCoroutine(FinishWhenSettled(), "FinishMove");
    return;
  }
  for (const Line& line : lines)
    while (Step(line, towardsStart)) _moveMade = true;
  FinishMove();
}

// The line is taken by value, so it lives in the coroutine and stays valid across the waits even
// if _rows or _columns is rebuilt.
nb::Task twofourGameManager::MoveLine(int index, Line line, bool towardsStart) {
  _lineMoveComplete[size_t(index)] = false;
  while (Step(line, towardsStart)) {
    _moveMade = true;
    co_await nb::WaitSeconds(Delay);
  }
  // Reached only after the last step's own wait: 0 0 0 2 moving left takes three steps and three
  // delays.
  _lineMoveComplete[size_t(index)] = true;
}

bool twofourGameManager::MoveUnderWay() const {
  for (bool done : _lineMoveComplete)
    if (!done) return true;
  return false;
}

nb::Task twofourGameManager::FinishWhenSettled() {
  while (MoveUnderWay()) co_await nb::NextFrame();
  FinishMove();
}

void twofourGameManager::FinishMove() {
  // A move that shifted nothing adds no number and cannot lose the game.
  if (_moveMade) {
    UpdateEmptyTiles();
    // The order matters: the new number may fill the last empty cell, and only then can CanMove
    // tell whether the game is lost.
    Generate();
    if (!CanMove()) GameOver();
  }
  _moveMade = false;
  // Keeps GameOver when this move won or lost, so the board stays closed to moves behind the
  // panel.
  if (State != GameState::GameOver) State = GameState::Playing;
}

void twofourGameManager::YouWon() {
  // Only NewGame clears this flag, so after going on, a second 2048 opens no panel.
  if (_has2048Reached) return;
  runtime().log.Debug("2048: the 2048 tile is made");
  PlayLevelComplete();
  SetPanel(EnumManager::MoreGames2048GameWinPanel);
  Show(WinPanel2048, true);
  State = GameState::GameOver;
  _has2048Reached = true;
}

void twofourGameManager::GameOver() {
  runtime().log.Debug("2048: no move left");
  PlayLevelComplete();
  SetPanel(EnumManager::MoreGames2048GameOverPanel);
  if (GameOverScoreText && ScoreTracker) GameOverScoreText->text = std::to_string(ScoreTracker->Score());
  Show(GameOverPanel2048, true);
  State = GameState::GameOver;
}

void twofourGameManager::Restart_1_2048() {
  PlayClick();
  SetPanel(EnumManager::MoreGames2048Panel);
  NewGame(false);
}

void twofourGameManager::Restart_2_2048() {
  PlayClick();
  // Move plays its clip only while this panel value is set, so it has to be put back before play
  // goes on.
  SetPanel(EnumManager::MoreGames2048Panel);
  ContinuePlayingUponWinning();
}

void twofourGameManager::ContinuePlayingUponWinning() {
  // The winning move may still be sliding: it hands the board back itself when it settles.
  State = MoveUnderWay() ? GameState::WaitingForMoveToEnd : GameState::Playing;
  Show(WinPanel2048, false);
}
