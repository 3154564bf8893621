#include "minigames/fifteen/controller.hpp"

#include <string>

#include "game/enum_manager.hpp"
#include "minigames/fifteen/data.hpp"
#include "minigames/fifteen/puzzle.hpp"
#include "minigames/fifteen/score_manager.hpp"
#include "minigames/fifteen/time_manager.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/world/collider.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

namespace {
using minigames::fifteen::kNoBest;
void Show(const nb::Ref<nb::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetPanel(EnumManager::Panel value) {
  if (EnumManager::Instance) EnumManager::Instance->Panel_Status = value;
}
const std::string kFirstKey(pref_keys::FifteenFirst);
const std::string kBestKey(pref_keys::FifteenHighScore);
}  // namespace

void GameControllerfifteen::Awake() {
  const nb::Vec2i screen = runtime().CurrentStage().size;  // the board's camera fills the stage
  ratio = screen.x > 0 ? float(screen.y) / float(screen.x) : 0.f;
  nb::CanvasScaler* scaler = canvas ? canvas->GetComponent<nb::CanvasScaler>() : nullptr;
  // Taller than 16:9: widen the camera so the board keeps its width on screen.
  if (ratio > 1.78f && cameramain) cameramain->orthographicSize = ratio * 5 / 1.77f;
  if (ratio > 2) {
    if (scaler) scaler->matchWidthOrHeight = 0;
    if (cameramain) cameramain->orthographicSize = ratio * 5 / 1.77f;
  }
  if (ratio < 1.55f && scaler) scaler->matchWidthOrHeight = 1;
  if (ratio > 1.55f && ratio < 1.78f && scaler) scaler->matchWidthOrHeight = 0.5f;
}

void GameControllerfifteen::OnEnable() {
  if (r_cells.empty()) {
    ShowRunningButtons();
    instance = this;
    Show(winPanel, false);
    for (int r = 0; r < kSide; ++r)
      for (int c = 0; c < kSide; ++c)
        position[size_t(c)][size_t(r)] = {startPosX + float(c + 1) * offsetX, startPosY - float(r + 1) * offsetY, 0};
    Deal();
    return;
  }
  // Shown with the board running: the pause button is the one to offer, whatever the last visit
  // left behind (it may have been left while paused).
  ShowRunningButtons();
  // A solved board takes no taps: showing it again would leave the child stuck, so it deals.
  if (runtime().prefs.GetInt(kFirstKey) == 1 || win) StartNewGame();
}

void GameControllerfifteen::ShowRunningButtons() {
  if (fifteentimeManager* t = fifteentimeManager::Instance.get()) {
    Show(t->pausebtn, true);
    Show(t->playbtn, false);
    Show(t->pausedNote, false);
  }
}

void GameControllerfifteen::StartNewGame() {
  SetPanel(EnumManager::MoreGames15Panel);
  runtime().time.timeScale = 1;
  runtime().prefs.SetInt(kFirstKey, 1);
  win = false;
  Show(winPanel, false);
  ShowRunningButtons();
  if (gameObject().activeInHierarchy())
    Deal();
  else
    gameObject().SetActive(true);  // deals through the showing rule
}

void GameControllerfifteen::Restart15Game() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
  StartNewGame();
}

void GameControllerfifteen::Deal() {
  // Every template once, in an order drawn by rejection: a taken index is simply drawn again.
  random_cells.clear();
  std::vector<bool> taken(cells.size(), false);
  while (random_cells.size() < cells.size()) {
    const int i = runtime().random.Range(0, int(cells.size()) - 1);
    if (taken[size_t(i)]) continue;
    taken[size_t(i)] = true;
    random_cells.push_back(cells[size_t(i)]);
  }
  r_cells = random_cells;
  CreatePuzzle();
}

void GameControllerfifteen::CreatePuzzle() {
  if (scores) scores->bestscoreCounter();
  for (ObjectRef& t : tiles_)
    if (t) nb::Destroy(*t);
  tiles_.clear();
  for (auto& column : grid)
    for (ObjectRef& cell : column) cell = {};
  // The tile order stays; only the gap moves until the board can be solved. The gap's row flips
  // the test's parity, so a few draws are enough.
  for (;;) {
    h = runtime().random.Range(0, kSide - 2);
    v = runtime().random.Range(0, kSide - 2);
    size_t next = 0;
    std::string values;
    for (int r = 0; r < kSide; ++r)
      for (int c = 0; c < kSide; ++c) {
        std::int32_t& value = checkmas[size_t(kSide * r + c)];
        const bool gap = c == h && r == v;
        const Puzzle* p = gap || next >= random_cells.size() || !random_cells[next]
                              ? nullptr
                              : random_cells[next++]->GetComponent<Puzzle>();
        value = p ? p->ID : 0;
        if (!values.empty()) values.push_back(' ');
        values.append(std::to_string(value));
      }
    runtime().log.Debug("fifteen board: " + values);
    if (Possibility(checkmas)) {
      runtime().log.Debug("There is a solution");
      break;
    }
    runtime().log.Debug("There is NO solution... Reshuffling... ");
  }
  size_t next = 0;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      if ((c == h && r == v) || next >= random_cells.size() || !random_cells[next]) continue;
      nb::GameObject& tile = nb::Instantiate(*random_cells[next], gameObject());
      tile.name = "ID-" + std::to_string(next);
      tile.transform.localPosition = position[size_t(c)][size_t(r)];
      tile.SetActive(true);
      if (auto* box = tile.GetComponent<nb::BoxCollider2D>()) box->enabled = true;
      if (auto* p = tile.GetComponent<Puzzle>()) p->enabled = true;
      grid[size_t(c)][size_t(r)] = &tile;
      tiles_.emplace_back(&tile);
      ++next;
    }
  if (scores) scores->scoreReset();
}

bool GameControllerfifteen::Possibility(const std::array<std::int32_t, kSide * kSide>& mas) {
  sum = 0;
  for (size_t i = 0; i < mas.size(); ++i) {
    if (mas[i] == 0) {
      zero = std::int32_t(i / kSide) + 1;
      continue;
    }
    for (size_t j = i + 1; j < mas.size(); ++j)
      if (mas[j] != 0 && mas[j] < mas[i]) ++sum;
  }
  // On a board four wide, inversions plus the gap's row from the top is even exactly when the
  // tiles can be brought to 1..15 with the gap last.
  return (sum + zero) % 2 == 0;
}

void GameControllerfifteen::TileTapped(std::int32_t id) {
  for (int c = 0; c < kSide; ++c)
    for (int r = 0; r < kSide; ++r) {
      const ObjectRef& cell = grid[size_t(c)][size_t(r)];
      const Puzzle* p = cell ? cell->GetComponent<Puzzle>() : nullptr;
      if (!p || p->ID != id) continue;
      constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, up, down
      for (const auto& s : kSteps) {
        const int x = c + s[0], y = r + s[1];
        if (x < 0 || y < 0 || x >= kSide || y >= kSide || grid[size_t(x)][size_t(y)]) continue;
        ReplaceBlocks(c, r, x, y);
        return;
      }
      return;
    }
}

void GameControllerfifteen::ReplaceBlocks(int x, int y, int XX, int YY) {
  if (AudioManager::Instance) AudioManager::Instance->Play15GameClip();
  ObjectRef tile = grid[size_t(x)][size_t(y)];
  tile->transform.localPosition = position[size_t(XX)][size_t(YY)];
  grid[size_t(XX)][size_t(YY)] = tile;
  grid[size_t(x)][size_t(y)] = {};
  if (scores) {
    ++scores->score;
    scores->scorecounter();
  }
  GameFinish();
}

void GameControllerfifteen::GameFinish() {
  int k = 1;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const ObjectRef& cell = grid[size_t(c)][size_t(r)];
      if (!cell) {
        --k;
      } else if (const Puzzle* p = cell->GetComponent<Puzzle>(); p && p->ID == k) {
        ++k;
      }
    }
  if (k != kSide * kSide - 1) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayLevelCompleteClip();
  SetPanel(EnumManager::MoreGames15WinPanel);
  for (ObjectRef& t : tiles_)
    if (t)
      if (auto* p = t->GetComponent<Puzzle>()) p->enabled = false;
  win = true;
  const std::int32_t score = scores ? scores->score : 0;
  if (score < runtime().prefs.GetInt(kBestKey, kNoBest)) runtime().prefs.SetInt(kBestKey, score);
  if (scores) {
    const std::string best = std::to_string(runtime().prefs.GetInt(kBestKey, kNoBest));
    if (scores->finalscoretxt) scores->finalscoretxt->text = "Score = " + std::to_string(score);
    if (scores->finalbestscoretxt) scores->finalbestscoretxt->text = "Best Score = " + best;
    scores->bestscoreCounter();  // the best beside the board, behind the panel, is current too
  }
  Show(winPanel, true);
  runtime().log.Debug("Finish!");
}
