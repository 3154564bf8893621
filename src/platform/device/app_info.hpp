// What an app tells the platform about itself, handed in once at start-up: the platform has no
// name, folder or fonts of its own. The game fills one in; the backends and the device read it.
#pragma once
#include <span>
#include <string>

namespace nb {

// A font file and what to tell the user when it is missing.
struct FontFace {
  std::string path;     // the file
  std::string name;     // as messages name it: "Sans Bold"
  std::string package;  // the system package that installs it
};

// The faces text is drawn with: the main face, a fallback for glyphs it lacks, colour emoji.
struct FontSet {
  FontFace regular, bold;
  FontFace fallback, fallbackBold;
  FontFace emoji;  // optional: without it emoji come from the fallback face
};

struct AppInfo {
  std::string title;         // window title
  std::string identifier;    // package identifier, as store addresses use it
  std::string productName;   // the name the app shows and shares under
  std::string organisation;  // the user's data folder is <data home>/<organisation>/<dataFolder>
  std::string dataFolder;
  std::string logTag;  // every log line starts "[logTag]"
  FontSet fonts;
  std::span<const unsigned char> iconPng;  // the window icon, a PNG file's bytes; empty: none
};

}  // namespace nb
