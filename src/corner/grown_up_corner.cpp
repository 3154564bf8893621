/*
 * Drives the screen from one stored selection: a child index, a level, a module and a page. Open
 * copies the children out of the store, Reload reads one summary for the chosen child, and the
 * Write methods copy it into widgets whose refs are tested first, as they may still be empty. A
 * new child or level goes through Reload, while a new module or switch rewrites just its own page.
 * Text composed here is translated in pieces and then marked translate = false, so that names,
 * dates and paths are not looked up as sentences.
 */
#include "corner/grown_up_corner.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "game/corner_prefs.hpp"
#include "game/theme.hpp"
#include "kit/later_contents.hpp"
#include "languages/translator.hpp"
#include "platform/device/atomic_file.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/runtime/runtime.hpp"
#include "profiles/profile_registry.hpp"
#include "settings/audio_manager.hpp"

namespace corner {

namespace {

// Letters a line of an exported file's path holds, so the path stays at full size.
constexpr size_t kPathLetters = 22;

// Indexed by level_ and handed to Read as the level to count, so the order must stay that of the
// layout's level buttons, where index 0 is "All".
constexpr std::array<const char*, kLevelChoices> kLevelNames{"", "Easy", "Medium", "Hard"};
// In the order of the Normal, Slower and Off buttons. WriteSettings relies on index 0 being the
// normal one, the choice for a value it does not know.
constexpr std::array<std::string_view, kCalmChoices> kCalmValues{corner_prefs::CalmNormal, corner_prefs::CalmSlower,
                                                                 corner_prefs::CalmOff};

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// A text around a child's name: the words in the language shown, the name as written. `english`
// holds "@" where the name goes, so a name of several words still finds its sentence.
std::string Named(const nb::Runtime& rt, const std::string& english, const std::string& name) {
  // The sentence is looked up with its "@" still in it, as the name would make a different key for
  // each child. Only the first "@" is replaced, so one inside the name itself does no harm.
  std::string out = languages::InLanguage(rt, english);
  if (const size_t at = out.find('@'); at != std::string::npos) out.replace(at, 1, name);
  return out;
}

// A composed date ("Mon 21 Dec") with each word in the language shown, the numbers kept.
std::string DateWords(const nb::Runtime& rt, const std::string& date) {
  std::string out, word;
  // Runs one step past the end so that the last word is flushed too; the size test stands first
  // for that step. "Mon 21 Dec" gives three lookups: "Mon", "21" and "Dec".
  for (size_t i = 0; i <= date.size(); ++i) {
    if (i == date.size() || date[i] == ' ') {
      if (!out.empty()) out += ' ';
      out += languages::InLanguage(rt, word);
      word.clear();
    } else {
      word += date[i];
    }
  }
  return out;
}

// A list of facts in the language shown: only its "+81 more" tail, or "none", has words.
std::string ListWords(const nb::Runtime& rt, const std::string& list) {
  const size_t tail = list.rfind("  +");
  if (tail == std::string::npos) return list == "none" ? languages::InLanguage(rt, list) : list;
  // Keeps both spaces on the untranslated side, so the lookup gets "+81 more" without leading
  // blanks.
  std::string out = list.substr(0, tail + 2);
  out += languages::InLanguage(rt, list.substr(tail + 2));
  return out;
}

// The child's name as a file name may carry it.
std::string FileSafe(const std::string& name) {
  std::string out;
  // "Ann Lee" becomes "Ann_Lee". The cast is needed because isalnum is undefined for negative
  // values, which the bytes of an accented letter can be where char is signed.
  for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out.empty() ? "child" : out;
}

// The day is the device's local one, so the file name changes at local midnight. localtime_r fills
// the caller's own struct instead of a shared static one.
std::string Stamp(std::int64_t now) {
  const std::time_t t = std::time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char out[32];
  // One file a day: a later export the same day replaces it, and holds everything it held.
  std::strftime(out, sizeof out, "%Y-%m-%d", &local);
  return out;
}

}  // namespace

// At most kListLines * kFactsPerLine = 9 facts are listed, with a line break before the fourth and
// the seventh. With 90 facts the text ends in "  +81 more"; ListWords finds that tail by its two
// spaces and plus sign, so the two must change together.
std::string ListText(const std::vector<std::string>& facts) {
  if (facts.empty()) return "none";
  std::string out;
  const size_t shown = std::min(facts.size(), size_t(kListLines * kFactsPerLine));
  for (size_t i = 0; i < shown; ++i) {
    if (i > 0) out += i % kFactsPerLine == 0 ? "\n" : ",  ";
    out += facts[i];
  }
  if (facts.size() > shown) out += "  +" + std::to_string(facts.size() - shown) + " more";
  return out;
}

// Fills each line with whole pieces, a piece being a name with its '/'. At width 12,
// "/home/ann/docs/report.csv" becomes "/home/ann/", "docs/" and "report.csv", as adding "docs/" to
// the first line would make 15. The width must be at least 1, since the loop moves on by the
// length of the piece taken.
std::string WrapPath(const std::string& path, size_t width) {
  std::string out, line;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    std::string piece = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start + 1);
    // A name longer than a line is cut where the line ends.
    if (piece.size() > width) piece.resize(width);
    // Counts the piece after the cut, so the rest of a long name is taken up in the next round.
    start += piece.size();
    if (!line.empty() && line.size() + piece.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += piece;
  }
  return out + line;
}

// Null when the host has no such service, when it has no open function, or when opening gives
// nothing. Callers treat the three alike, as no history, and ask again at each use instead of
// holding the pointer.
progress::HistoryQueries* GrownUpCorner::Store() {
  auto* kept = runtime().Service<progress::KeptHistory>();
  return kept && kept->open ? kept->open() : nullptr;
}

// The class's one test for "a child is chosen". Without a history profiles_ is empty while child_
// stays 0, so the range check is what yields nullopt.
std::optional<std::int64_t> GrownUpCorner::ChildId() const {
  if (child_ < 0 || size_t(child_) >= profiles_.size()) return std::nullopt;
  return profiles_[size_t(child_)].id;
}

std::string GrownUpCorner::ChildName() const {
  return ChildId() ? profiles_[size_t(child_)].name : std::string("this child");
}

void GrownUpCorner::Click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
}

void GrownUpCorner::Open() {
  // Has to come before the widget writes below: until the contents are built the refs are empty
  // and the writes would be skipped.
  kit::Unfold(gameObject());  // its pages are built the first time
  gameObject().SetActive(true);
  profiles_.clear();
  child_ = 0;
  exported_.clear();
  if (exportNote) exportNote->text = "";
  if (deleteConfirm) deleteConfirm->SetActive(false);
  // Used below only inside the branch where Store() gave a store, which implies that this service
  // exists.
  auto* kept = runtime().Service<progress::KeptHistory>();
  if (progress::HistoryQueries* store = Store()) {
    // The child playing now comes first to mind: the corner opens on them.
    const std::optional<std::int64_t> playing = kept->currentProfile ? kept->currentProfile() : std::nullopt;
    profiles_ = store->Profiles();
    // Cut to the number of name slots before the search, so child_ always indexes a child the row
    // can show. If the playing child is not found, the first one stays chosen.
    if (profiles_.size() > size_t(kMostChildren)) profiles_.resize(size_t(kMostChildren));
    for (size_t i = 0; i < profiles_.size(); ++i)
      if (playing && profiles_[i].id == *playing) child_ = int(i);
  }
  runtime().log.Info("grown-up corner opened");
  // Set before Reload, which ends in ShowPage(page_). The page is then already the current one, so
  // opening makes no click sound and the page left last time does not come back.
  page_ = Page::Play;
  Reload();
  ShowPage(int(Page::Play));
}

void GrownUpCorner::Close() {
  if (!IsOpen()) return;
  if (deleteConfirm) deleteConfirm->SetActive(false);
  gameObject().SetActive(false);
}

void GrownUpCorner::Back() {
  if (deleteConfirm && deleteConfirm->activeSelf()) return CancelDelete();
  Close();
}

// Also called to refresh the page already shown, as Reload does, so the click sounds only on a
// real change. With no child chosen the tab is still marked, but the notice takes the place of the
// Play, Accuracy and Facts cards.
void GrownUpCorner::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  if (IsOpen() && page_ != Page(page)) Click();
  page_ = Page(page);
  const bool kept = ChildId().has_value();
  for (int i = 0; i < kPages; ++i) {
    // Without a history only the settings of the child playing now have anything to show.
    const bool shown = i == page && (kept || Page(i) == Page::Settings);
    if (pages[size_t(i)]) pages[size_t(i)]->SetActive(shown);
    Mark(tabs[size_t(i)], i == page, theme::Calm);
  }
  if (noHistory) noHistory->gameObject().SetActive(!kept && Page(page) != Page::Settings);
}

void GrownUpCorner::SelectChild(int index) {
  if (index < 0 || size_t(index) >= profiles_.size() || index == child_) return;
  Click();
  child_ = index;
  // The note and path belong to the child chosen before, and would read as this child's export if
  // they stayed.
  exported_.clear();
  if (exportNote) exportNote->text = "";
  Reload();
}

// The level goes into the reading of the summary, so a change needs a full Reload; rewriting the
// plot alone would show the old numbers.
void GrownUpCorner::SelectLevel(int index) {
  if (index < 0 || index >= kLevelChoices || index == level_) return;
  Click();
  level_ = index;
  Reload();
}

void GrownUpCorner::SelectFactsModule(int index) {
  if (index < 0 || index >= int(game::kModuleCount) || index == factModule_) return;
  Click();
  // summary_ already holds the fact lists by module, so nothing is read from the store again.
  factModule_ = index;
  WriteFacts();
}

// The switches are the chosen child's: the playing child's settings when no history is kept (no
// child is chosen then), another child's straight in their own file. A child of the history
// whom no child of the list holds any more (after a lost list) has no settings to change here.
bool GrownUpCorner::WithChildPrefs(const std::function<void(nb::Prefs&)>& use) {
  const std::optional<std::int64_t> id = ChildId();
  if (!id) {
    use(runtime().prefs);
    return true;
  }
  auto* children = runtime().Service<profiles::ProfileRegistry>();
  const profiles::Child* holder = children ? children->HolderOf(*id) : nullptr;
  // Two ids are in play: HolderOf looks up the history's id, while WithPrefsOf wants the id of the
  // child it found. A false result makes WriteSettings hide the switches.
  return holder && children->WithPrefsOf(holder->id, use);
}

void GrownUpCorner::SetCalmTiming(int choice) {
  if (choice < 0 || choice >= kCalmChoices) return;
  Click();
  WithChildPrefs([&](nb::Prefs& prefs) {
    prefs.SetString(std::string(corner_prefs::CalmTiming), std::string(kCalmValues[size_t(choice)]));
  });
  // Reads the value back from the prefs, so the marked button shows what is stored, not what was
  // asked for.
  WriteSettings();
}

void GrownUpCorner::SetHouseAds(int on) {
  Click();
  WithChildPrefs([&](nb::Prefs& prefs) { prefs.SetInt(std::string(corner_prefs::HouseAds), on ? 1 : 0); });
  WriteSettings();
}

// The branches are tried in order, and csv, declared in a condition, stays in scope for those
// after it. exported_ changes only on success, so after a failure ExportedPath() still gives the
// earlier export of this child, if there was one.
void GrownUpCorner::ExportHistory() {
  Click();
  progress::HistoryQueries* store = Store();
  const std::optional<std::int64_t> id = ChildId();
  const std::string& prefsPath = runtime().prefs.Path();
  const std::string name = "history-" + FileSafe(ChildName()) + "-" + Stamp(std::int64_t(std::time(nullptr))) + ".csv";
  std::string note;
  // Stays true for the fixed sentences, which the widget translates itself; notes that carry a
  // file name or path turn it off.
  bool translate = true;
  if (!store || !id) {
    note = "No history is kept on this device.";
  } else if (const std::string csv = store->ExportCsv(*id); csv.empty()) {
    note = "The history could not be read.";
  } else if (runtime().backend().OfferDownload(name, csv)) {
    // A browser: the file goes to the grown-up's downloads, not into the page's storage.
    exported_ = name;
    runtime().log.Info("grown-up corner: history offered as the download " + name);
    note = Named(runtime(), "Saved in the downloads:\n@", name);
    translate = false;
  } else if (prefsPath.empty()) {
    note = "Saving files is not available here.";
  } else {
    // The file goes beside the prefs file: "/data/app/prefs" gives
    // "/data/app/history-Ann-....csv". Without a slash the bare name is used, relative to the
    // working directory.
    const auto slash = prefsPath.find_last_of('/');
    const std::string path = (slash == std::string::npos ? std::string() : prefsPath.substr(0, slash + 1)) + name;
    std::string why;
    if (!nb::WriteFileAtomically(path, csv, why)) {
      runtime().log.Warning("grown-up corner: the CSV export could not be written: " + why);
      note = "The file could not be saved.";
    } else {
      exported_ = path;
      runtime().log.Info("grown-up corner: history exported to " + path);
      note = WrapPath(path, kPathLetters);  // a path is shown as written
      translate = false;
    }
  }
  if (exportNote) {
    exportNote->translate = translate;
    exportNote->text = note;
  }
}

void GrownUpCorner::AskDelete() {
  if (!ChildId()) return;
  Click();
  if (deleteQuestion) {
    // The name is put in at each asking, so the question names the child that ConfirmDelete will
    // act on.
    deleteQuestion->text = Named(runtime(), "Delete all of @'s history?\nThis cannot be undone.", ChildName());
    deleteQuestion->translate = false;
  }
  if (deleteConfirm) deleteConfirm->SetActive(true);
}

void GrownUpCorner::ConfirmDelete() {
  Click();
  // Hidden before the early return below, so the question cannot stay up when there is nothing to
  // delete from.
  if (deleteConfirm) deleteConfirm->SetActive(false);
  progress::HistoryQueries* store = Store();
  const std::optional<std::int64_t> id = ChildId();
  if (!store || !id) return;
  const int gone = store->DeleteHistory(*id);
  runtime().log.Info("grown-up corner: deleted " + std::to_string(gone) + " games of one child's history");
  // Reads the summary again, now without the deleted games. The list of children is not read again
  // until the next Open, so the name keeps its slot until then.
  Reload();
  if (exportNote) {
    exportNote->text = "Deleted " + Plural(gone, "game", "games") + ".";
    // Turned back on because an earlier export may have switched it off for this same widget.
    exportNote->translate = true;
  }
}

void GrownUpCorner::CancelDelete() {
  Click();
  if (deleteConfirm) deleteConfirm->SetActive(false);
}

// Sets both states, so a group of options is right only after each of its members has been passed
// through here.
void GrownUpCorner::Mark(const Option& option, bool chosen, nb::Color face) const {
  if (option.button)
    if (auto* image = option.button->GetComponent<nb::Image>()) image->color = chosen ? face : theme::Card;
  if (option.label) option.label->color = chosen ? nb::Colors::White : theme::Ink;
}

void GrownUpCorner::Reload() {
  // Emptied first: with no store or child the Write methods then find no lines and blank their
  // rows instead of keeping another child's numbers.
  summary_ = {};
  if (progress::HistoryQueries* store = Store(); store && ChildId())
    summary_ = Read(*store, *ChildId(), Clock::Local(), kLevelNames[size_t(level_)]);
  for (size_t i = 0; i < children.size(); ++i) {
    const bool shown = i < profiles_.size();
    if (childSlots[i]) childSlots[i]->SetActive(shown);
    if (!shown) continue;
    if (children[i].label) {
      children[i].label->text = profiles_[i].name;
      children[i].label->translate = false;  // a name is shown as written
    }
    Mark(children[i], int(i) == child_, theme::Home);
  }
  WritePlay();
  WriteAccuracy();
  WriteFacts();
  WriteSettings();
  ShowPage(int(page_));
}

void GrownUpCorner::WritePlay() {
  // Newest first: today and this week lead their lists.
  const nb::Runtime& rt = runtime();
  const auto write = [&rt](auto& rows, const std::vector<PlayLine>& lines, bool days) {
    for (size_t i = 0; i < rows.size(); ++i) {
      // Lines come oldest first and rows run newest first: with 7 lines, row 0 takes lines[6] and
      // row 6 takes lines[0]. Rows beyond the lines get null and are blanked. "Today" and "This
      // week" go by position, so the last line must be the current one.
      const PlayLine* line = i < lines.size() ? &lines[lines.size() - 1 - i] : nullptr;
      if (rows[i].when) {
        // The date is composed from words already in the language shown.
        rows[i].when->text =
            !line  ? ""
            : days ? (i == 0 ? languages::InLanguage(rt, "Today") : DateWords(rt, DayLabel(line->start)))
                   : (i == 0 ? languages::InLanguage(rt, "This week") : DateWords(rt, DayLabel(line->start, false)));
        rows[i].when->translate = false;
      }
      if (rows[i].games) rows[i].games->text = line ? Plural(line->games, "game", "games") : "";
      if (rows[i].time) rows[i].time->text = line ? DurationText(line->seconds) : "";
    }
  };
  write(dayRows, summary_.days, true);
  write(weekRows, summary_.weeks, false);
}

void GrownUpCorner::WriteAccuracy() {
  for (int i = 0; i < kLevelChoices; ++i) Mark(levels[size_t(i)], i == level_, theme::Calm);
  // Stays false when no week of any module has a value, and the "no answers" text then shows over
  // the empty axes.
  bool any = false;
  if (plot) {
    plot->lines.clear();
    plot->columns = kWeeksShown;
    for (size_t m = 0; m < summary_.accuracy.size(); ++m) {
      // Colour follows the module but marker follows the position, and the legend takes markers by
      // position in the module table, so the two agree while accuracy is in table order. The
      // modulo keeps the index within the marker array.
      PlotLine line{game::RowOf(summary_.accuracy[m].module).color, kModuleMarkers[m % kModuleMarkers.size()],
                    summary_.accuracy[m].share};
      for (const auto& v : line.values) any = any || v.has_value();
      plot->lines.push_back(std::move(line));
    }
  }
  // Left to right is oldest first, like the plot's columns and unlike the rows of the Play page.
  for (size_t i = 0; i < weekTicks.size(); ++i)
    if (weekTicks[i]) {
      weekTicks[i]->text =
          i < summary_.weeks.size() ? DateWords(runtime(), DayLabel(summary_.weeks[i].start, false)) : "";
      weekTicks[i]->translate = false;
    }
  if (plotEmpty) plotEmpty->gameObject().SetActive(!any);
}

void GrownUpCorner::WriteFacts() {
  for (int i = 0; i < int(game::kModuleCount); ++i) {
    const game::ModuleRow& row = game::kModules[size_t(i)];
    const Option& o = factModules[size_t(i)];
    // Does not use Mark, because these buttons keep their module's own colours: full when chosen,
    // tint and deep otherwise.
    if (o.button)
      if (auto* image = o.button->GetComponent<nb::Image>()) image->color = i == factModule_ ? row.color : row.tint;
    if (o.label) o.label->color = i == factModule_ ? nb::Colors::White : row.deep;
  }
  const game::ModuleRow& row = game::kModules[size_t(factModule_)];
  // Null when the summary is empty; the headings then count 0 and the lists stay blank rather than
  // saying "none".
  const FactLists* lists = size_t(factModule_) < summary_.facts.size() ? &summary_.facts[size_t(factModule_)] : nullptr;
  // Takes a pointer to member, so one lambda counts all three lists. It gives the full size, while
  // the list below shows nine facts at most.
  const auto count = [&](auto member) { return std::to_string(lists ? (lists->*member).size() : 0); };
  if (factsTitle) factsTitle->text = row.title;
  if (knownHeading) knownHeading->text = "Known: " + count(&FactLists::known);
  if (shakyHeading) shakyHeading->text = "Shaky: " + count(&FactLists::shaky) + ", practise next";
  if (unseenHeading) unseenHeading->text = "Not yet seen: " + count(&FactLists::unseen);
  for (auto [text, facts] :
       {std::pair{knownList.get(), &FactLists::known}, std::pair{shakyList.get(), &FactLists::shaky},
        std::pair{unseenList.get(), &FactLists::unseen}}) {
    if (!text) continue;
    text->text = lists ? ListWords(runtime(), ListText(lists->*facts)) : "";
    text->translate = false;
  }
}

void GrownUpCorner::WriteSettings() {
  std::string calm;
  bool adsOn = true;
  // With no child chosen this reads the running prefs and returns true, which is why the switches
  // still work without a history. The defaults above stand when nothing could be read.
  const bool has = WithChildPrefs([&](nb::Prefs& prefs) {
    calm = prefs.GetString(std::string(corner_prefs::CalmTiming));
    adsOn = prefs.GetInt(std::string(corner_prefs::HouseAds), 1) != 0;
  });
  for (size_t i = 0; i < kCalmValues.size(); ++i) {
    // Anything but the two calm values reads as normal, as the Time game reads it.
    const bool chosen = i == 0 ? calm != kCalmValues[1] && calm != kCalmValues[2] : calm == kCalmValues[i];
    // The local string hides the member array of the same name, hence this->.
    Mark(this->calm[i], chosen, theme::Calm);
  }
  Mark(ads[0], adsOn, theme::Calm);
  Mark(ads[1], !adsOn, theme::Calm);
  if (switches) switches->SetActive(has);
  if (deleteLabel) {
    deleteLabel->text = Named(runtime(), "Delete @'s history", ChildName());
    deleteLabel->translate = false;
  }
  // The button is reached as the label's parent, so the label must stay a direct child of it.
  if (auto* del = deleteLabel ? deleteLabel->gameObject().Parent() : nullptr) del->SetActive(ChildId().has_value());
}

}  // namespace corner
