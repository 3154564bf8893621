// The accuracy plot, drawn from shapes: a frame of axes with lines at 0, 50 and 100 %, and one
// line with points per module in its colour, week by week. A week without answers leaves a gap.
// The points differ in shape by module as well as in colour (circle, square, diamond, ...), so
// the legend reads without telling the colours apart. The texts around it are the layout's.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "platform/ui/canvas.hpp"
#include "platform/ui/widgets.hpp"

namespace corner {

enum class Marker { Circle, Square, Diamond, Triangle, Ring };
// The marker of each module, in the order of the module table; the plot and its legend share it.
inline constexpr std::array<Marker, 5> kModuleMarkers{Marker::Circle, Marker::Square, Marker::Diamond, Marker::Triangle,
                                                      Marker::Ring};

struct PlotLine {
  nb::Color color;
  Marker marker = Marker::Circle;
  std::vector<std::optional<float>> values;  // 0..1, one per column, oldest first
};

class AccuracyPlot : public nb::Graphic {
 public:
  AccuracyPlot() { raycastTarget = false; }
  std::vector<PlotLine> lines;
  int columns = 8;
  nb::Color axis = nb::Colors::Black;
  nb::Color grid = nb::Colors::Black;
  // Where a value lands in the local rect (the plot keeps a margin for its points).
  nb::Vec2 PointAt(int column, float value, nb::Vec2 size) const;
  void Draw(nb::DrawContext& ctx) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<AccuracyPlot>(*this); }
};

// Draws a marker of the given size centred at a local point (the legend uses it too).
void DrawMarker(nb::DrawContext& ctx, Marker marker, nb::Vec2 centre, float size, nb::Color color);

// A marker as a widget, for the legend.
class MarkerGraphic : public nb::Graphic {
 public:
  MarkerGraphic() { raycastTarget = false; }
  Marker marker = Marker::Circle;
  void Draw(nb::DrawContext& ctx) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MarkerGraphic>(*this); }
};

}  // namespace corner
