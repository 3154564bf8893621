// Who the game is to the platform: its window title, store identifier, data folder (where the
// stored settings live: keep these names or players lose them), log tag, fonts and icon.
#pragma once
#include "game/app_icon.hpp"
#include "platform/device/app_info.hpp"

namespace game {

inline nb::AppInfo AppDescription() {
  nb::AppInfo app;
  app.title = "Numbloom";
  app.identifier = "org.numbloom.game";
  app.productName = "Numbloom";
  app.organisation = "Numbloom";
  app.dataFolder = "numbloom";
  app.logTag = "numbloom";
  // A literacy face for six-year-olds; DejaVu has the marks it lacks (heavy check and cross).
  app.fonts.regular = {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf", "Andika", "fonts-sil-andika"};
  app.fonts.bold = {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf", "Andika Bold", "fonts-sil-andika"};
  app.fonts.fallback = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", "fonts-dejavu-core"};
  app.fonts.fallbackBold = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans Bold",
                            "fonts-dejavu-core"};
  app.fonts.emoji = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "Noto Color Emoji", "fonts-noto-color-emoji"};
  app.iconPng = AppIconPng();
  return app;
}

}  // namespace game
