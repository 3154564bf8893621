/*
 * Maps eight letter keys to the names BuildHalf gives the players' option buttons.
 */
#include "drills/duel/data.hpp"

namespace drills {

std::span<const KeyRow> DuelKeys() {
  // Static because the returned span only refers to these rows.
  static const KeyRow kKeys[] = {
      {nb::Key::Q, nb::kNoModifier, "P1Option0"}, {nb::Key::W, nb::kNoModifier, "P1Option1"},
      {nb::Key::E, nb::kNoModifier, "P1Option2"}, {nb::Key::R, nb::kNoModifier, "P1Option3"},
      {nb::Key::U, nb::kNoModifier, "P2Option3"}, {nb::Key::I, nb::kNoModifier, "P2Option2"},
      {nb::Key::O, nb::kNoModifier, "P2Option1"}, {nb::Key::P, nb::kNoModifier, "P2Option0"},
  };
  return kKeys;
}

}  // namespace drills
