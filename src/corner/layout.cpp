/*
 * Builds the corner's widgets at fixed coordinates and stores refs to them in GrownUpCorner, which
 * fills in texts, colours and visibility later. BuildGrownUpCorner makes just the panel and its
 * component; the contents follow when the panel is unfolded on first opening. A Box holds a centre
 * and a size, measured from the parent's top left corner with y downwards. The index given to each
 * button's action is also its place in the component's array, so the order of the word tables here
 * must match the enums and tables used there.
 */
#include "corner/layout.hpp"

#include <array>

#include "kit/kit.hpp"
#include "kit/later_contents.hpp"

namespace corner {

namespace {

using kit::Box;
constexpr nb::Color kInk = theme::Ink;
constexpr float kSmall = 56;  // the smallest text here, in boxes tall enough for 16 px capitals at 540 x 960
// Spans x 30..1050 and y 560..1900, just under the tabs, which end at 545. What lies on a page is
// placed within its own 1020 x 1340.
constexpr Box kPageBox{540, 1230, 1020, 1340};  // below the tabs, to the screen's foot

// An option button with one centred word on a white face; the corner marks the chosen one.
Option OptionButton(nb::GameObject& parent, std::string name, Box box, const std::string& word, kit::Action go,
                    float size = kSmall) {
  nb::GameObject& b = kit::Button(parent, std::move(name), box, theme::Card, std::move(go), 40);
  // Looked up first so that a button which already has a ring does not get a second one.
  if (!b.FindChild("Edge")) kit::Edge(b, 40);  // chosen or not, the face keeps its ring
  nb::Text& label = kit::Label(b, "Label", {box.w / 2, box.h / 2, box.w - 16, box.h - 16}, word, size, kInk);
  return {&b, &label};
}

// Only the text is aligned left; the box is still given by its centre, so {510, y, 940, h} starts
// at x 40.
nb::Text& Left(nb::GameObject& parent, std::string name, Box box, std::string text, float size, nb::Color color,
               bool bold = false) {
  nb::Text& t = kit::Label(parent, std::move(name), box, std::move(text), size, color, bold);
  t.halign = nb::HAlign::Left;
  return t;
}

nb::GameObject& PageCard(nb::GameObject& panel, const char* name) {
  nb::GameObject& card = kit::Card(panel, name, kPageBox);
  // Pages start hidden, and ShowPage turns on the one wanted, so cards sharing the same box do not
  // show together.
  card.SetActive(false);
  return card;
}

void PlayPage(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& page = PageCard(panel, "PlayPage");
  c.pages[size_t(Page::Play)] = &page;
  // A generic lambda, as the day and week arrays differ in type when their lengths differ. `top`
  // is the centre of the first row and rows step by 76: eight weeks from 765 put the last centre
  // at 1297 and the foot of its row at 1335, just inside the 1340 high card.
  const auto rows = [&](auto& into, const char* prefix, float top) {
    for (size_t i = 0; i < into.size(); ++i) {
      const float y = top + 76 * float(i);
      const std::string n = prefix + std::to_string(i);
      // Every other row gets a band, 72 high in a 76 high row, which leaves 2 free above and
      // below.
      if (i % 2 == 0) kit::Paint(kit::Place(page, n + "Band", {510, y, 980, 72}), theme::Background, 24);
      // The texts start empty; WritePlay fills them and blanks the rows that have no line.
      into[i].when = &Left(page, n + "When", {235, y, 390, 76}, "", kSmall, kInk);
      into[i].games = &kit::Label(page, n + "Games", {590, y, 290, 76}, "", kSmall, kInk, false);
      into[i].time = &kit::Label(page, n + "Time", {860, y, 300, 76}, "", kSmall, kInk, false);
    }
  };
  Left(page, "DaysTitle", {510, 60, 940, 80}, "Last 7 days", 68, theme::Home, true);
  rows(c.dayRows, "Day", 135);
  Left(page, "WeeksTitle", {510, 690, 940, 80}, "Last 8 weeks, from Mondays", 68, theme::Home, true);
  rows(c.weekRows, "Week", 765);
}

void AccuracyPage(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& page = PageCard(panel, "AccuracyPage");
  c.pages[size_t(Page::Accuracy)] = &page;
  static constexpr std::array<const char*, kLevelChoices> kWords{"All", "Easy", "Medium", "Hard"};
  static constexpr std::array<const char*, kLevelChoices> kNames{"LevelAll", "LevelEasy", "LevelMedium", "LevelHard"};
  // Steps of 247 with buttons 235 wide leave gaps of 12. The index i reaches SelectLevel and picks
  // the level name there, so "All" must stay first.
  for (int i = 0; i < kLevelChoices; ++i)
    c.levels[size_t(i)] = OptionButton(page, kNames[size_t(i)], {140 + 247 * float(i), 80, 235, 110}, kWords[size_t(i)],
                                       kit::Call(c, &GrownUpCorner::SelectLevel, i));
  Left(page, "PlotTitle", {510, 200, 940, 80}, "Right answers, week by week", kSmall, kInk, true);
  constexpr Box plotBox{600, 540, 760, 500};  // x 220..980, y 290..790
  nb::GameObject& area = kit::Place(page, "Plot", plotBox);
  auto& plot = area.AddComponent<AccuracyPlot>();
  plot.axis = kInk;
  plot.grid = theme::Edge;
  c.plot = &plot;
  // PointAt answers in the plot's own rect; adding this corner (220, 290) turns its points into
  // page coordinates for the tick labels.
  const float top = plotBox.y - plotBox.h / 2, left = plotBox.x - plotBox.w / 2;
  const nb::Vec2 size{plotBox.w, plotBox.h};
  // The heights come from PointAt, so the labels follow the plot's margin if that changes. Each
  // label is right-aligned in x 30..210 and ends 10 short of the plot.
  for (const auto& [value, word] : {std::pair{1.f, "100%"}, std::pair{0.5f, "50%"}, std::pair{0.f, "0%"}}) {
    const nb::Vec2 p = plot.PointAt(0, value, size);
    auto& t = kit::Label(page, std::string("Tick") + word, {left - 100, top + p.y, 180, 76}, word, kSmall, kInk, false);
    t.halign = nb::HAlign::Right;
  }
  for (size_t i = 0; i < c.weekTicks.size(); ++i) {
    // Placed once, with the plot's default of 8 columns. WriteAccuracy later sets columns to
    // kWeeksShown without moving these labels, so the two numbers must agree.
    const nb::Vec2 p = plot.PointAt(int(i), 0, size);
    nb::Text& t =
        kit::Label(page, "Week" + std::to_string(i), {left + p.x, top + size.y + 50, 210, 76}, "", kSmall, kInk, false);
    // The hidden labels are stored as well, so index i stays week i for WriteAccuracy.
    c.weekTicks[i] = &t;
    if (i % 2 == 1) t.gameObject().SetActive(false);  // every other week is named: the names need the room
  }
  c.plotEmpty = &kit::Label(page, "PlotEmpty", {plotBox.x, plotBox.y - 80, 720, 170}, "No answers in\nthese weeks yet",
                            kSmall, kInk, false);
  // The legend: each module's marker and name, one a line.
  for (size_t m = 0; m < game::kModules.size(); ++m) {
    const game::ModuleRow& row = game::kModules[m];
    const float x = 90, y = 940 + 84 * float(m);
    auto& mark = kit::Place(page, std::string("Legend") + row.name, {x, y, 44, 44}).AddComponent<MarkerGraphic>();
    mark.color = row.color;
    // Indexed without a modulo, so the module table may not have more rows than there are markers.
    mark.marker = kModuleMarkers[m];
    Left(page, std::string("LegendText") + row.name, {x + 460, y, 840, 80}, row.title, kSmall, row.deep, true);
  }
}

void FactsPage(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& page = PageCard(panel, "FactsPage");
  c.pages[size_t(Page::Facts)] = &page;
  for (size_t i = 0; i < game::kModules.size(); ++i) {
    const game::ModuleRow& row = game::kModules[i];
    // The index is that of the module table, which SelectFactsModule and WriteFacts use too. Five
    // buttons of 174 in steps of 194 end at x 985.
    c.factModules[i] = OptionButton(page, std::string("Facts") + row.name, {122 + 194 * float(i), 80, 174, 120},
                                    row.symbol, kit::Call(c, &GrownUpCorner::SelectFactsModule, int(i)), 76);
  }
  c.factsTitle = &Left(page, "FactsTitle", {510, 210, 940, 90}, "", 72, kInk, true);
  // Pointers to members let one loop build the three headings and lists and store each in its own
  // field of the component.
  struct Section {
    const char* name;
    nb::Color color;
    nb::Ref<nb::Text> GrownUpCorner::*heading;
    nb::Ref<nb::Text> GrownUpCorner::*list;
  };
  static constexpr std::array<Section, 3> kSections{{
      {"Known", theme::Right, &GrownUpCorner::knownHeading, &GrownUpCorner::knownList},
      {"Shaky", theme::Subtraction, &GrownUpCorner::shakyHeading, &GrownUpCorner::shakyList},
      {"Unseen", kInk, &GrownUpCorner::unseenHeading, &GrownUpCorner::unseenList},
  }};
  for (size_t i = 0; i < kSections.size(); ++i) {
    const Section& s = kSections[i];
    // Sections start at 320, 655 and 990. A list box is centred 170 lower and 260 high, so it
    // begins at y + 40, where the heading's box ends, and the last one ends at 1290.
    const float y = 320 + 335 * float(i);
    c.*(s.heading) = &Left(page, std::string(s.name) + "Heading", {510, y, 940, 80}, "", kSmall, s.color, true);
    nb::Text& list = Left(page, std::string(s.name) + "List", {510, y + 170, 940, 260}, "", kSmall, kInk);
    // A short list then begins right under its heading instead of floating in the middle of its
    // box.
    list.valign = nb::VAlign::Top;
    c.*(s.list) = &list;
  }
}

void SettingsPage(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& page = PageCard(panel, "SettingsPage");
  c.pages[size_t(Page::Settings)] = &page;
  // The chosen child's switches, in one group so that a child with no settings here hides them.
  nb::GameObject& switches = kit::Place(page, "Switches", {510, 335, 1020, 670});
  // The group's box has its top left corner at the page's own, 510 - 510 and 335 - 335, so
  // positions inside it read like page positions.
  c.switches = &switches;
  Left(switches, "CalmTitle", {510, 60, 940, 80}, "Timer of the Time game", kSmall, kInk, true);
  static constexpr std::array<const char*, kCalmChoices> kCalmWords{"Normal", "Slower", "No timer"};
  static constexpr std::array<const char*, kCalmChoices> kCalmNames{"CalmNormal", "CalmSlower", "CalmOff"};
  for (int i = 0; i < kCalmChoices; ++i)
    c.calm[size_t(i)] = OptionButton(switches, kCalmNames[size_t(i)], {180 + 330 * float(i), 170, 310, 120},
                                     kCalmWords[size_t(i)], kit::Call(c, &GrownUpCorner::SetCalmTiming, i));
  Left(switches, "CalmNote", {510, 330, 940, 180}, "Slower: twice the time.\nNo timer: played as Test.", kSmall,
       theme::InkSoft);
  Left(switches, "AdsTitle", {510, 470, 940, 80}, "House ads between games", kSmall, kInk, true);
  // Slot 0 is "on" but passes 1, and slot 1 passes 0: the argument is the value to store, not the
  // index.
  c.ads[0] =
      OptionButton(switches, "AdsOn", {180, 580, 310, 120}, "Show", kit::Call(c, &GrownUpCorner::SetHouseAds, 1));
  c.ads[1] =
      OptionButton(switches, "AdsOff", {510, 580, 310, 120}, "Hide", kit::Call(c, &GrownUpCorner::SetHouseAds, 0));
  nb::GameObject& save = kit::Button(page, "ExportCsv", {510, 740, 940, 120}, theme::Calm,
                                     kit::Call(c, &GrownUpCorner::ExportHistory), 40);
  kit::Label(save, "Label", {470, 60, 900, 100}, "Save the history as CSV", kSmall, nb::Colors::White);
  // Fills y 800..1200, from the foot of the save button to just above the delete button at 1202,
  // which leaves room for a wrapped path.
  c.exportNote = &Left(page, "ExportNote", {510, 1000, 940, 400}, "", kSmall, kInk);
  nb::GameObject& del = kit::Button(page, "DeleteHistory", {510, 1262, 940, 120}, theme::Yes,
                                    kit::Call(c, &GrownUpCorner::AskDelete), 40);
  // Must be a direct child of the button, since WriteSettings hides the button through the label's
  // parent. The text comes from there too, as it holds the child's name.
  c.deleteLabel = &kit::Label(del, "Label", {470, 60, 900, 100}, "", kSmall, nb::Colors::White);
}

void DeleteQuestion(nb::GameObject& panel, GrownUpCorner& c) {
  nb::GameObject& ask = kit::Overlay(panel, "DeleteConfirm");
  constexpr Box card{540, 960, 940, 640};
  nb::GameObject& k = kit::Card(ask, "Card", card);
  c.deleteQuestion = &kit::Label(k, "Question", {card.w / 2, 190, card.w - 80, 260}, "", kSmall, kInk);
  // The question is a child of the card and uses card positions, but the two buttons are children
  // of the overlay and need screen ones: 960 - 320 + 500 = 1140, which is 500 below the card's
  // top.
  const float y = card.y - card.h / 2 + 500;
  kit::WideButton(ask, "DeleteYes", {card.x - 210, y, 380, 160}, theme::Yes, "\xF0\x9F\x97\x91", "Delete",
                  kit::Call(c, &GrownUpCorner::ConfirmDelete));
  kit::WideButton(ask, "DeleteNo", {card.x + 210, y, 380, 160}, theme::No, kit::kClose, "Keep",
                  kit::Call(c, &GrownUpCorner::CancelDelete));
  c.deleteConfirm = &ask;
}

void BuildCornerContents(nb::GameObject& panel, GrownUpCorner& c) {
  kit::Header(panel, theme::Calm, "Grown-up corner", 200);
  kit::RoundButton(panel, "CornerClose", 105, 100, nb::Colors::White, kit::kBackArrow,
                   kit::Call(c, &GrownUpCorner::Close), 130, theme::Calm);
  // Each name sits in a slot of its own, so a slot without a child hides its shadow too.
  for (int i = 0; i < kMostChildren; ++i) {
    // Four names to a row: i = 5 is column 1 of row 1, centred at x 407, y 375.
    const Box b{141 + 266 * float(i % 4), 265 + 110 * float(i / 4), 250, 110};
    nb::GameObject& slot = kit::Place(panel, "ChildSlot" + std::to_string(i), b);
    kit::Paint(slot, theme::Background, 0);  // what the name's button sits on
    // The button is 96 high at the top of a 110 high slot, which leaves 14 below it for the
    // shadow.
    c.children[size_t(i)] = OptionButton(slot, "Child" + std::to_string(i), {b.w / 2, 48, b.w, 96}, "",
                                         kit::Call(c, &GrownUpCorner::SelectChild, i));
    c.childSlots[size_t(i)] = &slot;
    // Reload turns on the slots that have a child.
    slot.SetActive(false);
  }
  // In the order of the Page enum, because ShowPage uses the index both as the page and as the tab
  // to mark.
  static constexpr std::array<const char*, kPages> kTabWords{"Play", "Accuracy", "Facts", "Options"};
  static constexpr std::array<const char*, kPages> kTabNames{"PagePlay", "PageAccuracy", "PageFacts", "PageSettings"};
  for (int i = 0; i < kPages; ++i)
    c.tabs[size_t(i)] = OptionButton(panel, kTabNames[size_t(i)], {141 + 266 * float(i), 490, 256, 110},
                                     kTabWords[size_t(i)], kit::Call(c, &GrownUpCorner::ShowPage, i));
  PlayPage(panel, c);
  AccuracyPage(panel, c);
  FactsPage(panel, c);
  SettingsPage(panel, c);
  // Sits on the panel and not on a page, because the page cards it stands in for are hidden when
  // it shows.
  c.noHistory = &kit::Label(panel, "NoHistory", {540, 1000, 900, 300},
                            "No history is kept\non this device.\nOptions still work.", 72, kInk);
  DeleteQuestion(panel, c);
}

}  // namespace

// The component is added at once, while the capture is made, so the caller gets a working
// reference before any contents exist. The builder holds it as a Ref and tests it, since it runs
// later.
GrownUpCorner& BuildGrownUpCorner(nb::GameObject& canvas) {
  nb::GameObject& screen = kit::ScreenPanel(canvas, "GrownUpCorner", theme::Background);
  // Only grown-ups past the gate see it: what it holds is built when it first opens.
  kit::BuildLater(screen, [corner = nb::Ref<GrownUpCorner>(&screen.AddComponent<GrownUpCorner>())](nb::GameObject& p) {
    if (corner) BuildCornerContents(p, *corner);
  });
  return *screen.GetComponent<GrownUpCorner>();
}

}  // namespace corner
