#include "drills/learn/layout.hpp"

#include "drills/learn/controller.hpp"
#include "drills/learn/data.hpp"
#include "kit/kit.hpp"

namespace drills {

using namespace kit;

namespace {

constexpr float kLegendY = 1815;  // below the longest table (Multiplication, Division, Powers)

std::string ButtonCaption(Operation op, int n) {
  if (op != Operation::SquareRoot) return std::to_string(n);
  const int start = SquareRootStart(n);
  return "√" + std::to_string(start * start) + "…";
}

// The strip is anchored at the top centre, so its start (horizontal position 0) is centred.
// Returns the strip's bottom edge.
float BuildStrip(nb::GameObject& panel, LearnBoard& board, const ModeRow& entry, const ModuleRow& info,
                 const LearnShape& shape) {
  const int columns = shape.buttons <= 3 ? shape.buttons : 5;
  const int rows = (shape.buttons + columns - 1) / columns;
  const float w = columns == 3 ? 300 : 176, h = 140, gapX = columns == 3 ? 40 : 20, gapY = 24;
  const float stripW = float(columns) * w + float(columns - 1) * gapX;
  const float stripH = float(rows) * h + float(rows - 1) * gapY;
  nb::GameObject& strip = panel.AddChild("Strip");
  strip.transform.anchorMin = strip.transform.anchorMax = {0.5f, 0};
  strip.transform.pivot = {0.5f, 0};
  strip.transform.anchoredPosition = {0, kTopReserve + 40};
  strip.transform.sizeDelta = {stripW, stripH};
  nb::Ref<LearnBoard> self(&board);
  for (int b = 0; b < shape.buttons; ++b) {
    const int n = b + 1;
    const float x = w / 2 + float(b % columns) * (w + gapX), y = h / 2 + float(b / columns) * (h + gapY);
    nb::GameObject& button = PlainButton(
        strip, "Table" + std::to_string(n), x, y, w, h, theme::Card,
        [self, n] {
          if (self) self->FillAnswer(n);
        },
        40);
    nb::GameObject& highlight = Fill(button, "Highlight");  // child 0
    Paint(highlight, Shade(theme::Select, 0.7f), 40);       // pale, so the deep caption reads on it
    highlight.SetActive(false);
    FillLabel(button, "Caption", ButtonCaption(entry.operation, n), columns == 3 ? 70 : 80, info.deep);
    Edge(button, 40);  // white on the pale strip
    board.ButtonsObj.emplace_back(&button);
  }
  return kTopReserve + 40 + stripH;
}

// The badge at a row card's top-right corner; its mark is what the board writes.
void AddBadge(LearnBoard& board, nb::GameObject& card, float cardW, float size) {
  board.FactCards.emplace_back(card.GetComponent<nb::Image>());
  // Astride the corner, clear of the row text, which is centred top to bottom.
  nb::GameObject& badge = Place(card, "Badge", {cardW - 12, 12, size, size});
  Paint(badge, nb::Colors::White, size / 2, false, nb::ShapeKind::Circle);
  board.FactMarks.emplace_back(&Write(Fill(badge, "Mark"), "", size * 0.72f, nb::Colors::White));
  badge.SetActive(false);
}

// What the colours and marks mean, under the rows: a small card of each look and its word.
void BuildLegend(nb::GameObject& panel, float y) {
  nb::GameObject& legend = PlaceCentred(panel, "Legend", 540, y, 1000, 120);
  constexpr float kItemW = 330, kSwatch = 110;
  for (size_t i = 0; i < kMasteryLooks.size(); ++i) {
    const MasteryLook& look = kMasteryLooks[i];
    const float left = float(i) * (kItemW + 5);
    nb::GameObject& swatch =
        Place(legend, std::string("Swatch") + look.legend, {left + kSwatch / 2 + 10, 60, kSwatch, kSwatch});
    Paint(swatch, look.face, 24);
    Edge(swatch, 24);
    if (*look.mark) {
      nb::GameObject& badge = Place(swatch, "Badge", {kSwatch / 2, kSwatch / 2, 84, 84});
      Paint(badge, look.badge, 42, false, nb::ShapeKind::Circle);
      Write(Fill(badge, "Mark"), look.mark, 64, nb::Colors::White);
    }
    nb::Text& word = Label(legend, std::string("Word") + look.legend,
                           {left + kSwatch + 30 + (kItemW - kSwatch - 40) / 2, 60, kItemW - kSwatch - 40, 100},
                           look.legend, theme::BodySize, theme::Ink);
    word.halign = nb::HAlign::Left;
  }
}

}  // namespace

void BuildLearnPanel(nb::GameObject& panel, const ModeRow& entry) {
  auto* board = static_cast<LearnBoard*>(AddLearnController(panel, entry.controller));
  if (!board) return;
  const std::optional<LearnShape> known = LearnShapeOf(entry.operation);
  if (!known) {
    board->Error("no Learn table for this operation");
    return;
  }
  const LearnShape& shape = *known;
  const ModuleRow& info = game::RowOf(entry.module);
  const float top = BuildStrip(panel, *board, entry, info, shape) + 70;

  if (entry.operation == Operation::Power) {
    // One power per line: n, its fixed exponent k raised beside it, then "= n^k".
    for (int k = 1; k <= shape.rows; ++k) {
      const float y = top + 95 + float(k - 1) * 215;
      nb::GameObject& card = CentredCard(panel, "RowCard" + std::to_string(k), 540, y, 940, 190, theme::Card, 48);
      nb::Text& number = Write(PlaceCentred(card, "Row" + std::to_string(k), 250, 95, 200, 170), "", 110, theme::Ink);
      number.halign = nb::HAlign::Right;
      nb::Text& exponent =
          Write(PlaceCentred(card, "Exponent" + std::to_string(k), 400, 45, 100, 90), std::to_string(k), 66, info.deep);
      exponent.halign = nb::HAlign::Left;
      nb::Text& result =
          Write(PlaceCentred(card, "Result" + std::to_string(k), 690, 95, 460, 170), "", 100, theme::Ink);
      result.halign = nb::HAlign::Left;
      board->QuestionText.emplace_back(&number);
      board->AnswerText.emplace_back(&result);
      AddBadge(*board, card, 940, 96);
    }
    BuildLegend(panel, kLegendY);
    return;
  }
  // Ten facts in two columns, read down the left column first.
  for (int k = 1; k <= shape.rows; ++k) {
    const int column = (k - 1) / 5, line = (k - 1) % 5;
    const float x = column == 0 ? 290 : 790, y = top + 95 + float(line) * 215;
    nb::GameObject& card = CentredCard(panel, "RowCard" + std::to_string(k), x, y, 470, 190, theme::Card, 44);
    nb::Text& row = Write(Fill(card, "Row" + std::to_string(k), 14), "", 86, theme::Ink);
    board->QuestionText.emplace_back(&row);
    AddBadge(*board, card, 470, 92);
  }
  BuildLegend(panel, kLegendY);
}

}  // namespace drills
