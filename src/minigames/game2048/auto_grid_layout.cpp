/*
 * Recomputes the grid's cell size from its rect whenever it is enabled and on every update, so
 * added children or a resized rect are picked up.
 */
#include "minigames/game2048/auto_grid_layout.hpp"

#include <algorithm>

void AutoGridLayout::Fit() {
  const int children = int(gameObject().ChildCount());
  int columns = 1, rows = 1;
  if (_isColumn) {
    columns = std::max(_column, 1);
    // Rounds up: 5 children in 4 columns give (5 + 3) / 4 = 2 rows.
    rows = (children + columns - 1) / columns;
  } else {
    rows = std::max(_row, 1);
    columns = (children + rows - 1) / rows;
  }
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const nb::Vec2 size = gameObject().transform.sizeDelta;
  cellSize = {(size.x - float(columns - 1) * spacing.x - 2 * padding) / float(columns),
              (size.y - float(rows - 1) * spacing.y - 2 * padding) / float(rows)};
  constraintCount = columns;
  Arrange();
}
