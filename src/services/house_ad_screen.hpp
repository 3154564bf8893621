// The house ad: a full-screen card about another corner of the game, with a close button and
// an "OK!" button. The cards take turns; the ads layer (platform/services/ads) decides when one
// shows and owns the canvas it is built on.
#pragma once
#include <string>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/services/ads.hpp"

// One house ad: what it tells the child about.
struct HouseCard {
  std::string title;  // "Try Fifteen!"
  std::string icon;   // an emoji
  std::string line;   // one short sentence
  nb::Color color = nb::Color::Hex(0xF48FB1);
};

std::vector<HouseCard> HouseCards();  // the game's own cards
// Builds the card screen for the ads layer; with no cards, a card about the game itself.
nb::AdScreenBuilder HouseAdScreen(std::vector<HouseCard> cards = HouseCards());
