// The 2048 game: a 4 x 4 board of always-present cells. A move settles each of the four lines of
// its direction by single steps (one number one cell, or one merge, the first possible from the
// line's leading end); two equal numbers merge once per move. After a move that changed the
// board a 2 (or, one time in ten, a 4) appears in a random empty cell. The first 2048 of a game
// wins (the player may go on); a full board with no equal neighbours loses.
//
// With Delay above 0 a move is animated: the four lines step together, one step per Delay, and
// the new tile comes after the slowest line. No move is taken while one is under way.
#pragma once
#include <array>
#include <vector>

#include "minigames/game2048/data.hpp"
#include "minigames/game2048/score_tracker.hpp"
#include "minigames/game2048/tile.hpp"
#include "platform/base/task.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

enum class MoveDirection { Left = 0, Right = 1, Up = 2, Down = 3 };
enum class GameState { Playing = 0, GameOver = 1, WaitingForMoveToEnd = 2 };

class twofourGameManager : public nb::Component {
 public:
  static inline nb::Ref<twofourGameManager> Instance;

  GameState State = GameState::Playing;
  float Delay = g2048::kStepDelay;  // seconds between two steps of a line; 0 or less: at once

  nb::Ref<nb::Text> GameOverScoreText;
  nb::Ref<nb::GameObject> WinPanel2048;
  nb::Ref<nb::GameObject> GameOverPanel2048;
  nb::Ref<::TileStyleHolder> TileStyleHolder;
  nb::Ref<::ScoreTracker> ScoreTracker;
  std::vector<nb::Ref<Tile>> Tiles;  // the 16 cells of the board, in any order

  void Awake() override;  // registers; a second controller removes its object
  // Every showing of the board is a new game; the entry that showed it already clicked.
  void OnEnable() override { NewGame(false); }

  void StartNewGame() { NewGame(true); }
  void Move(MoveDirection moveDirection);
  void Restart_1_2048();  // button: a new game
  void Restart_2_2048();  // button: go on after the win
  void ContinuePlayingUponWinning();

  bool CanMove() const;

 private:
  using Line = std::array<Tile*, 4>;

  void NewGame(bool click);
  void Generate();
  void UpdateEmptyTiles();
  bool MakeOneMoveDownIndex(const Line& line);
  bool MakeOneMoveUpIndex(const Line& line);
  bool Step(const Line& line, bool towardsStart);
  // Tile `to` takes the number of its neighbour `from`, which is left empty.
  void Swap(Tile& to, Tile& from);
  void Merge(Tile& into, Tile& from);
  void FinishMove();
  bool MoveUnderWay() const;
  void YouWon();
  void GameOver();
  void SetPanel(int value);
  nb::Task MoveLine(int index, Line line, bool towardsStart);
  nb::Task FinishWhenSettled();

  bool _moveMade = false;
  std::array<bool, 4> _lineMoveComplete{true, true, true, true};
  std::array<std::array<Tile*, 4>, 4> _allTiles{};  // [row][column]; cells of our own board
  std::vector<Line> _columns;                       // top to bottom
  std::vector<Line> _rows;                          // left to right
  std::vector<Tile*> _emptyTiles;
  bool _has2048Reached = false;
};
