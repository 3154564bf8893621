// The fifteen puzzle's board: deals a shuffled, always solvable board of fifteen tiles and a gap
// in world space, slides a tapped tile into a neighbouring gap, counts the moves and detects the
// win. Lives on FifteenController; the tiles are its children, so hiding it hides the board.
//
// Contract: shown for the first time it builds the cell positions and deals; shown again it
// deals anew when "fifteenfirst" is 1 (or the last board was solved) and otherwise keeps the
// board and the move count as they were.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/world/camera.hpp"

class fifteenScoreManager;

class GameControllerfifteen : public nb::Component {
 public:
  using ObjectRef = nb::Ref<nb::GameObject>;
  static constexpr int kSide = 4;
  static inline nb::Ref<GameControllerfifteen> instance;

  // Set with the panel.
  std::vector<ObjectRef> cells;  // the fifteen tile templates, ID 1 to 15
  ObjectRef canvas;              // FifteenCanvas, with its canvas scaler
  nb::Ref<nb::OrthographicCamera> cameramain;
  ObjectRef winPanel;  // the hub's FifteenWinPanel
  nb::Ref<fifteenScoreManager> scores;
  float startPosX = 0, startPosY = 0, offsetX = 1, offsetY = 1;

  // The board. grid[c][r] is the tile at column c (0 left) and row r (0 top); empty = the gap.
  std::vector<ObjectRef> random_cells;  // the templates in dealing order
  std::vector<ObjectRef> r_cells;       // the same objects
  std::array<std::array<ObjectRef, kSide>, kSide> grid;
  std::array<std::array<nb::Vec3, kSide>, kSide> position{};
  std::array<std::int32_t, kSide * kSide> checkmas{};  // the dealt board in reading order, 0 = gap
  bool win = false;
  std::int32_t sum = 0, zero = 0;  // inversions and the gap's row (from 1) of the last test
  std::int32_t h = 0, v = 0;       // where the gap was dealt
  float ratio = 0;                 // screen height / width

  void Awake() override;  // fits the camera and the canvas to the screen
  void OnEnable() override;

  void StartNewGame();
  void Restart15Game();  // click, then a new game
  void GameFinish();     // the win test, after every slide
  // True when the board (reading order, 0 = gap) can reach 1..15 with the gap last; sets sum
  // and zero.
  bool Possibility(const std::array<std::int32_t, kSide * kSide>& mas);
  // A tile was pressed: it slides into a neighbouring gap (left, right, up, down), if any.
  void TileTapped(std::int32_t id);

 private:
  void Deal();
  void CreatePuzzle();
  void ReplaceBlocks(int x, int y, int XX, int YY);
  void ShowRunningButtons();
  std::vector<ObjectRef> tiles_;  // the laid tiles, in placement order
};
