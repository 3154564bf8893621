// The grown-up corner: a screen for a parent or teacher, reached from the home settings through
// the grown-up gate. Per child (the row of names at the top): games and time per day and week
// (Play), accuracy per module over the last weeks as a plot, all levels or one (Accuracy), the
// facts known, shaky and not yet seen (Facts), and the chosen child's switches, the CSV export
// and deleting a child's history (Settings).
//
// It reads the kept history (progress::KeptHistory) each time it opens or a child is chosen;
// on a host that keeps none it says so and only its Settings page works. It never changes the
// Panel value: like the gate, it lies in front of the home settings, and the back key closes
// the delete question first, then the corner.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "corner/accuracy_plot.hpp"
#include "corner/summary.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

namespace nb {
class Prefs;
}

namespace corner {

enum class Page { Play, Accuracy, Facts, Settings };
inline constexpr int kPages = 4;
inline constexpr int kMostChildren = 8;
inline constexpr int kLevelChoices = 4;  // all levels, Easy, Medium, Hard
inline constexpr int kCalmChoices = 3;   // Normal, Slower, Off
inline constexpr int kListLines = 3;     // lines of facts under each heading
inline constexpr int kFactsPerLine = 3;

// An option button and its label, so the layout can mark the chosen one.
struct Option {
  nb::Ref<nb::GameObject> button;
  nb::Ref<nb::Text> label;
};

class GrownUpCorner : public nb::Component {
 public:
  // The gate passed: reads the children and the playing child's history, shows Play.
  void Open();
  void Close();  // the close button and the back key
  void Back();   // the back key: the delete question first, then the corner
  bool IsOpen() const { return gameObject().activeSelf(); }

  void ShowPage(int page);
  void SelectChild(int index);
  void SelectLevel(int index);
  void SelectFactsModule(int index);
  void SetCalmTiming(int choice);
  void SetHouseAds(int on);
  void ExportHistory();
  void AskDelete();
  void ConfirmDelete();
  void CancelDelete();

  Page Shown() const { return page_; }
  // The path written, or the name of the download offered; "" until a file is exported.
  const std::string& ExportedPath() const { return exported_; }

  // Set by the layout.
  nb::Ref<nb::Text> noHistory;
  std::array<Option, kMostChildren> children;
  std::array<nb::Ref<nb::GameObject>, kMostChildren> childSlots;
  std::array<Option, kPages> tabs;
  std::array<nb::Ref<nb::GameObject>, kPages> pages;
  struct PlayRow {
    nb::Ref<nb::Text> when, games, time;
  };
  std::array<PlayRow, kDaysShown> dayRows;
  std::array<PlayRow, kWeeksShown> weekRows;
  std::array<Option, kLevelChoices> levels;
  nb::Ref<AccuracyPlot> plot;
  std::array<nb::Ref<nb::Text>, kWeeksShown> weekTicks;
  nb::Ref<nb::Text> plotEmpty;
  std::array<Option, game::kModuleCount> factModules;
  nb::Ref<nb::Text> factsTitle, knownHeading, shakyHeading, unseenHeading, knownList, shakyList, unseenList;
  std::array<Option, kCalmChoices> calm;
  std::array<Option, 2> ads;         // on, off
  nb::Ref<nb::GameObject> switches;  // the calm and ads rows, hidden for a child with no settings here
  nb::Ref<nb::Text> exportNote, deleteLabel, deleteQuestion;
  nb::Ref<nb::GameObject> deleteConfirm;

 private:
  progress::HistoryQueries* Store();
  std::optional<std::int64_t> ChildId() const;
  std::string ChildName() const;
  bool WithChildPrefs(const std::function<void(nb::Prefs&)>& use);
  void Reload();  // reads the chosen child's summary and writes every page
  void WritePlay();
  void WriteAccuracy();
  void WriteFacts();
  void WriteSettings();
  void Mark(const Option& option, bool chosen, nb::Color face) const;
  void Click();

  std::vector<history::ProfileRow> profiles_;
  int child_ = 0;
  int level_ = 0;
  int factModule_ = 0;
  Page page_ = Page::Play;
  Summary summary_;
  std::string exported_;
};

// Facts as the lists show them: up to kFactsPerLine a line, kListLines lines, then how many more.
std::string ListText(const std::vector<std::string>& facts);
// Splits a path into lines of at most `width` characters, broken after a '/'.
std::string WrapPath(const std::string& path, size_t width);

}  // namespace corner
