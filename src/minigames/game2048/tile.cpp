/*
 * Shows the number of one cell. SetNumber stores the value, then either clears and hides the
 * square for 0 or styles and shows it, taking the style from the table held by the current
 * controller. The parts are found among the children and looked up again when a needed reference
 * is empty. The Play methods only drive the animator and do nothing without one.
 */
#include "minigames/game2048/tile.hpp"

#include <string>

#include "minigames/game2048/controller.hpp"
#include "minigames/game2048/data.hpp"
#include "platform/runtime/runtime.hpp"

void Tile::LookUpParts() {
  nb::GameObject* cell = gameObject().FindChild("NumberedCell");
  _tileImage = cell ? cell->GetComponent<nb::Image>() : nullptr;
  _tileText = gameObject().GetComponentInChildren<nb::Text>(true);
  _animator = gameObject().GetComponentInChildren<nb::Animator>(true);
}

nb::Animator* Tile::TheAnimator() {
  if (!_animator) LookUpParts();
  return _animator.get();
}

void Tile::SetNumber(std::int32_t value) {
  _number = value;
  if (value == 0) {
    LookUpParts();
    // An empty cell reads as empty: no hidden number is left behind for anyone to find.
    if (_tileText) _tileText->text.clear();
    if (_tileImage) _tileImage->gameObject().SetActive(false);
    return;
  }
  ApplyStyle(value);
  if (_tileImage) _tileImage->gameObject().SetActive(true);
}

void Tile::ApplyStyle(std::int32_t value) {
  if (!_tileText || !_tileImage) LookUpParts();
  const TileStyleHolder* styles =
      twofourGameManager::Instance ? twofourGameManager::Instance->TileStyleHolder.get() : nullptr;
  const int index = styles ? styles->GetIndexOfNumber(value) : -1;
  // A value without a style is logged and keeps the previous text and colours, while the stored
  // number has already changed.
  if (index < 0) {
    runtime().log.Error("Invalid tile number " + std::to_string(value) +
                        ". Cannot apply style as this tile is not contained in tile list");
    return;
  }
  const TileStyleHolder::TileStyle& style = styles->TileStyles[size_t(index)];
  if (_tileText) {
    _tileText->text = std::to_string(style.Number);
    _tileText->color = style.TextColor;
    _tileText->fontSize = g2048::NumberSize(int(_tileText->text.size()));
  }
  if (_tileImage) _tileImage->color = style.TileColor;
}

void Tile::Play_MergedAnimation() {
  if (nb::Animator* a = TheAnimator()) a->SetTrigger("Merge");
}

void Tile::Play_AppearAnimation() {
  if (nb::Animator* a = TheAnimator()) a->SetTrigger("Appear");
}

void Tile::Play_SlideAnimation(const Tile& source, float seconds) {
  nb::Animator* a = TheAnimator();
  if (!a) return;
  // The offset runs from this cell to the source: a number arriving from the right neighbour
  // starts at a positive x and glides left to zero. The clip is made anew for each slide because
  // offset and duration vary.
  const nb::Vec2 from = source.gameObject().transform.anchoredPosition - gameObject().transform.anchoredPosition;
  a->AddState("Slide", nb::Clip::SlideIn(from, seconds));
  a->Play("Slide");
}
