// A cell grid that sizes its cells to fill its own rect: a fixed number of columns (or rows),
// the other count following from the number of children, minus spacing and padding.
#pragma once
#include "platform/ui/widgets.hpp"

class AutoGridLayout : public nb::GridLayoutGroup {
 public:
  bool _isColumn = false;  // true: _column fixes the columns; false: _row fixes the rows
  int _column = 1;
  int _row = 1;
  float padding = 0;  // on every side

  void Fit();  // sets the cell size from the rect, then places the children
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }
};
