// The look in one table: colours, sizes and type. Bright and calm; one colour per module; tap
// targets never below 120 reference px (the canvas is laid out at 1080 x 1920). Every colour a
// white label sits on holds at least 4.5:1 against white, and so at least 3:1 against the cream
// page, which is also what a button's edge needs; the readability tests hold every screen to it.
#pragma once
#include "platform/base/math.hpp"

namespace theme {

using nb::Color;

// Surfaces and ink
inline constexpr Color Background = Color::Hex(0xFFF6E5);  // warm cream
inline constexpr Color Card = Color::Hex(0xFFFFFF);
inline constexpr Color Ink = Color::Hex(0x3A3550);  // soft navy text
inline constexpr Color InkSoft = Color::Hex(0x5F5976);
inline constexpr Color Dim = Color::Hex(0x2E2A4F, 150);  // behind overlays
inline constexpr Color Sun = Color::Hex(0xFFC93C);       // home accents
inline constexpr Color Home = Color::Hex(0xC54A1E);      // home title / exit
inline constexpr Color Calm = Color::Hex(0x3578B5);      // neutral buttons
inline constexpr Color Off = Color::Hex(0x797090);       // a switch that is off
inline constexpr Color Yes = Color::Hex(0xCC3D36);
inline constexpr Color No = Color::Hex(0x338344);

// Answers
inline constexpr Color Right = Color::Hex(0x2E7D32);      // right marks
inline constexpr Color RightRing = Color::Hex(0x14471A);  // deep, to stand out on green and on its page
inline constexpr Color Wrong = Color::Hex(0xC62828);      // wrong marks
inline constexpr Color Select = Color::Hex(0xFFC400);     // selection highlight
inline constexpr Color Checked = Color::Hex(0x15122A);    // an answer box once checked: bright marks on night
inline constexpr Color Edge = Color::Hex(0x6E6887);       // the ring of a light button on a light page

// Module colours (base, and a light tint for backgrounds): each base is its hue made dark enough
// for white text
inline constexpr Color Addition = Color::Hex(0x338344);
inline constexpr Color AdditionTint = Color::Hex(0xE3F6E1);
inline constexpr Color Subtraction = Color::Hex(0xB95900);
inline constexpr Color SubtractionTint = Color::Hex(0xFFEEDC);
inline constexpr Color Multiplication = Color::Hex(0x2274D4);
inline constexpr Color MultiplicationTint = Color::Hex(0xE1EEFC);
inline constexpr Color Division = Color::Hex(0x8E57DA);
inline constexpr Color DivisionTint = Color::Hex(0xEFE5FB);
inline constexpr Color Root = Color::Hex(0x168378);
inline constexpr Color RootTint = Color::Hex(0xDDF5F2);
inline constexpr Color MiniGames = Color::Hex(0xC8336F);
inline constexpr Color MiniGamesTint = Color::Hex(0xFDE4EE);

// Sizes (reference px)
inline constexpr float ScreenW = 1080;
inline constexpr float ScreenH = 1920;
inline constexpr float Margin = 60;
inline constexpr float BigButtonH = 200;
inline constexpr float ButtonH = 160;
inline constexpr float ButtonRadius = 60;
inline constexpr float IconButton = 150;  // round icon buttons (back, settings, close)
inline constexpr float CardRadius = 64;

// Type
inline constexpr float TitleSize = 100;
inline constexpr float HeadingSize = 76;
inline constexpr float ButtonTextSize = 64;
inline constexpr float BodySize = 56;
inline constexpr float IconSize = 84;

}  // namespace theme
