#include "corner/layout.hpp"

#include <array>

#include "kit/kit.hpp"

namespace corner {

namespace {

using kit::Box;
constexpr nb::Color kInk = theme::Ink;
constexpr float kSmall = 48;  // the smallest text here: 16 px capitals in a 540 x 960 window
constexpr float kRow = 52;
constexpr Box kPageBox{540, 1235, 1000, 1250};  // below the tabs, to the screen's foot

// An option button with one centred word on a white face; the corner marks the chosen one.
Option OptionButton(nb::GameObject& parent, std::string name, Box box, const std::string& word, kit::Action go,
                    float size = kSmall) {
  nb::GameObject& b = kit::Button(parent, std::move(name), box, theme::Card, std::move(go), 40);
  if (!b.FindChild("Edge")) kit::Edge(b, 40);  // chosen or not, the face keeps its ring
  nb::Text& label = kit::Label(b, "Label", {box.w / 2, box.h / 2, box.w - 24, box.h - 16}, word, size, kInk);
  return {&b, &label};
}

nb::Text& Left(nb::GameObject& parent, std::string name, Box box, std::string text, float size, nb::Color color,
               bool bold = false) {
  nb::Text& t = kit::Label(parent, std::move(name), box, std::move(text), size, color, bold);
  t.halign = nb::HAlign::Left;
  return t;
}

nb::GameObject& PageCard(nb::GameObject& panel, const char* name) {
  nb::GameObject& card = kit::Card(panel, name, kPageBox);
  card.SetActive(false);
  return card;
}

void PlayPage(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& page = PageCard(panel, "PlayPage");
  c.pages[size_t(Page::Play)] = &page;
  const auto rows = [&](auto& into, const char* prefix, float top) {
    for (size_t i = 0; i < into.size(); ++i) {
      const float y = top + 64 * float(i);
      const std::string n = prefix + std::to_string(i);
      if (i % 2 == 0) kit::Paint(kit::Place(page, n + "Band", {500, y, 940, 60}), theme::Background, 20);
      into[i].when = &Left(page, n + "When", {260, y, 400, 60}, "", kRow, kInk);
      into[i].games = &kit::Label(page, n + "Games", {610, y, 260, 60}, "", kRow, kInk, false);
      into[i].time = &kit::Label(page, n + "Time", {850, y, 240, 60}, "", kRow, kInk, false);
    }
  };
  Left(page, "DaysTitle", {500, 70, 920, 80}, "Last 7 days", 60, theme::Home, true);
  rows(c.dayRows, "Day", 150);
  Left(page, "WeeksTitle", {500, 640, 920, 80}, "Last 8 weeks", 60, theme::Home, true);
  rows(c.weekRows, "Week", 720);
}

void AccuracyPage(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& page = PageCard(panel, "AccuracyPage");
  c.pages[size_t(Page::Accuracy)] = &page;
  static constexpr std::array<const char*, kLevelChoices> kWords{"All levels", "Easy", "Medium", "Hard"};
  static constexpr std::array<const char*, kLevelChoices> kNames{"LevelAll", "LevelEasy", "LevelMedium", "LevelHard"};
  for (int i = 0; i < kLevelChoices; ++i)
    c.levels[size_t(i)] = OptionButton(page, kNames[size_t(i)], {140 + 240 * float(i), 90, 225, 110}, kWords[size_t(i)],
                                       kit::Call(c, &GrownUpCorner::SelectLevel, i), i == 0 ? 44 : kSmall);
  Left(page, "PlotTitle", {500, 215, 920, 70}, "Right answers, week by week", 54, kInk, true);
  constexpr Box plotBox{585, 580, 770, 560};  // x 200..970, y 300..860
  nb::GameObject& area = kit::Place(page, "Plot", plotBox);
  auto& plot = area.AddComponent<AccuracyPlot>();
  plot.axis = kInk;
  plot.grid = theme::Edge;
  c.plot = &plot;
  const float top = plotBox.y - plotBox.h / 2, left = plotBox.x - plotBox.w / 2;
  const nb::Vec2 size{plotBox.w, plotBox.h};
  for (const auto& [value, word] : {std::pair{1.f, "100%"}, std::pair{0.5f, "50%"}, std::pair{0.f, "0%"}}) {
    const nb::Vec2 p = plot.PointAt(0, value, size);
    auto& t = kit::Label(page, std::string("Tick") + word, {left - 85, top + p.y, 150, 60}, word, kSmall, kInk, false);
    t.halign = nb::HAlign::Right;
  }
  for (size_t i = 0; i < c.weekTicks.size(); ++i) {
    const nb::Vec2 p = plot.PointAt(int(i), 0, size);
    nb::Text& t =
        kit::Label(page, "Week" + std::to_string(i), {left + p.x, top + size.y + 45, 200, 60}, "", kSmall, kInk, false);
    c.weekTicks[i] = &t;
    if (i % 2 == 1) t.gameObject().SetActive(false);  // every other week is named: the names need the room
  }
  c.plotEmpty = &kit::Label(page, "PlotEmpty", {plotBox.x, plotBox.y - 60, 640, 80}, "No answers in these weeks yet",
                            kSmall, kInk, false);
  // The legend: the marker and the module's name, in two rows.
  for (size_t m = 0; m < game::kModules.size(); ++m) {
    const game::ModuleRow& row = game::kModules[m];
    const float x = 80 + 470 * float(m % 2), y = 990 + 85 * float(m / 2);
    auto& mark = kit::Place(page, std::string("Legend") + row.name, {x, y, 44, 44}).AddComponent<MarkerGraphic>();
    mark.color = row.color;
    mark.marker = std::array{Marker::Circle, Marker::Square, Marker::Diamond, Marker::Triangle, Marker::Ring}[m];
    Left(page, std::string("LegendText") + row.name, {x + 220, y, 380, 70}, row.title, kSmall, row.deep, true);
  }
}

void FactsPage(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& page = PageCard(panel, "FactsPage");
  c.pages[size_t(Page::Facts)] = &page;
  for (size_t i = 0; i < game::kModules.size(); ++i) {
    const game::ModuleRow& row = game::kModules[i];
    c.factModules[i] = OptionButton(page, std::string("Facts") + row.name, {120 + 190 * float(i), 90, 170, 120},
                                    row.symbol, kit::Call(c, &GrownUpCorner::SelectFactsModule, int(i)), 70);
  }
  c.factsTitle = &Left(page, "FactsTitle", {500, 220, 920, 80}, "", 60, kInk, true);
  c.factsCounts = &Left(page, "FactsCounts", {500, 305, 920, 70}, "", kRow, theme::InkSoft);
  struct Section {
    const char* name;
    const char* heading;
    nb::Color color;
    nb::Ref<nb::Text> GrownUpCorner::*list;
  };
  static constexpr std::array<Section, 3> kSections{{
      {"Known", "Known: right the last times", theme::Right, &GrownUpCorner::knownList},
      {"Shaky", "Shaky: practise these next", theme::Subtraction, &GrownUpCorner::shakyList},
      {"Unseen", "Not yet seen", theme::InkSoft, &GrownUpCorner::unseenList},
  }};
  for (size_t i = 0; i < kSections.size(); ++i) {
    const float y = 420 + 270 * float(i);
    Left(page, std::string(kSections[i].name) + "Heading", {500, y, 920, 70}, kSections[i].heading, 54,
         kSections[i].color == theme::InkSoft ? kInk : kSections[i].color, true);
    nb::Text& list = Left(page, std::string(kSections[i].name) + "List", {500, y + 120, 920, 150}, "", kSmall, kInk);
    c.*(kSections[i].list) = &list;
  }
}

void SettingsPage(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& page = PageCard(panel, "SettingsPage");
  c.pages[size_t(Page::Settings)] = &page;
  Left(page, "CalmTitle", {500, 70, 920, 70}, "Time game, for the child playing now", 54, kInk, true);
  static constexpr std::array<const char*, kCalmChoices> kCalmWords{"Normal", "Slower", "No timer"};
  static constexpr std::array<const char*, kCalmChoices> kCalmNames{"CalmNormal", "CalmSlower", "CalmOff"};
  for (int i = 0; i < kCalmChoices; ++i)
    c.calm[size_t(i)] = OptionButton(page, kCalmNames[size_t(i)], {180 + 320 * float(i), 180, 290, 120},
                                     kCalmWords[size_t(i)], kit::Call(c, &GrownUpCorner::SetCalmTiming, i));
  Left(page, "CalmNote", {500, 300, 920, 70}, "Slower: twice the time. No timer: as Test.", kSmall, theme::InkSoft);
  Left(page, "AdsTitle", {500, 420, 920, 70}, "House ads between games", 54, kInk, true);
  c.ads[0] = OptionButton(page, "AdsOn", {180, 530, 290, 120}, "Show", kit::Call(c, &GrownUpCorner::SetHouseAds, 1));
  c.ads[1] = OptionButton(page, "AdsOff", {500, 530, 290, 120}, "Hide", kit::Call(c, &GrownUpCorner::SetHouseAds, 0));
  Left(page, "HistoryTitle", {500, 670, 920, 70}, "This child's history", 54, kInk, true);
  nb::GameObject& save = kit::Button(page, "ExportCsv", {500, 790, 880, 120}, theme::Calm,
                                     kit::Call(c, &GrownUpCorner::ExportHistory), 40);
  kit::Label(save, "Label", {440, 60, 840, 100}, "Save the history as a CSV file", kSmall, nb::Colors::White);
  c.exportNote = &Left(page, "ExportNote", {500, 960, 920, 200}, "", 46, kInk);
  nb::GameObject& del = kit::Button(page, "DeleteHistory", {500, 1150, 880, 120}, theme::Yes,
                                    kit::Call(c, &GrownUpCorner::AskDelete), 40);
  c.deleteLabel = &kit::Label(del, "Label", {440, 60, 840, 100}, "", kSmall, nb::Colors::White);
}

void DeleteQuestion(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& ask = kit::Overlay(panel, "DeleteConfirm");
  constexpr Box card{540, 960, 900, 640};
  nb::GameObject& k = kit::Card(ask, "Card", card);
  c.deleteQuestion = &kit::Label(k, "Question", {card.w / 2, 190, card.w - 100, 260}, "", 60, kInk);
  const float y = card.y - card.h / 2 + 500;
  kit::WideButton(ask, "DeleteYes", {card.x - 200, y, 360, 160}, theme::Yes, "\xF0\x9F\x97\x91", "Delete",
                  kit::Call(c, &GrownUpCorner::ConfirmDelete));
  kit::WideButton(ask, "DeleteNo", {card.x + 200, y, 360, 160}, theme::No, kit::kClose, "Keep",
                  kit::Call(c, &GrownUpCorner::CancelDelete));
  c.deleteConfirm = &ask;
}

}  // namespace

GrownUpCorner& BuildGrownUpCorner(nb::GameObject& canvas) {
  nb::GameObject& panel = kit::ScreenPanel(canvas, "GrownUpCorner", theme::Background);
  auto& c = panel.AddComponent<GrownUpCorner>();
  kit::Header(panel, theme::Calm, "Grown-up corner", 220);
  kit::RoundButton(panel, "CornerClose", 110, 110, nb::Colors::White, kit::kBackArrow,
                   kit::Call(c, &GrownUpCorner::Close), 130, theme::Calm);
  // Each name sits in a slot of its own, so a slot without a child hides its shadow too.
  for (int i = 0; i < kMostChildren; ++i) {
    const Box b{150 + 260 * float(i % 4), 300 + 115 * float(i / 4), 240, 130};
    nb::GameObject& slot = kit::Place(panel, "ChildSlot" + std::to_string(i), b);
    kit::Paint(slot, theme::Background, 0);  // what the name's button sits on
    c.children[size_t(i)] = OptionButton(slot, "Child" + std::to_string(i), {b.w / 2, 50, b.w, 100}, "",
                                         kit::Call(c, &GrownUpCorner::SelectChild, i));
    c.childSlots[size_t(i)] = &slot;
    slot.SetActive(false);
  }
  static constexpr std::array<const char*, kPages> kTabWords{"Play", "Accuracy", "Facts", "Settings"};
  static constexpr std::array<const char*, kPages> kTabNames{"PagePlay", "PageAccuracy", "PageFacts", "PageSettings"};
  for (int i = 0; i < kPages; ++i)
    c.tabs[size_t(i)] = OptionButton(panel, kTabNames[size_t(i)], {150 + 260 * float(i), 530, 240, 110},
                                     kTabWords[size_t(i)], kit::Call(c, &GrownUpCorner::ShowPage, i));
  PlayPage(panel, c);
  AccuracyPage(panel, c);
  FactsPage(panel, c);
  SettingsPage(panel, c);
  c.noHistory = &kit::Label(panel, "NoHistory", {540, 1000, 900, 200},
                            "No history is kept on this device.\nThe Settings tab still works.", 56, kInk);
  DeleteQuestion(panel, c);
  return c;
}

}  // namespace corner
