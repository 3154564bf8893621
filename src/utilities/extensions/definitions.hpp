// Text pieces of the editor-time generator that writes enumeration headers into a generated
// folder. The generator is an editor tool and not part of the game; only its words live here.
#pragma once

namespace Pelinor::Utilities {

struct Definitions {
  static constexpr const char* GENERATED = "Generated";
  static constexpr const char* GENERATED_MACRO = "GENERATED_FILES";
  static constexpr const char* FOLDERS = "Folders";
  static constexpr const char* ENUMS = "Enums";
  static constexpr const char* PUBLIC = "public";
  static constexpr const char* CLASS = "class";
  static constexpr const char* ENUM = "enum";
  static constexpr const char* OPEN_CURLY_BRACE = "{";
  static constexpr const char* CLOSE_CURLY_BRACE = "}";
  static constexpr const char* TAB_SPACE = "\t";
  static constexpr const char* LIST = "List";
  static constexpr const char* OPEN_GENERICS = "<";
  static constexpr const char* CLOSE_GENERICS = ">";
  static constexpr const char* TERMINATOR = ";";
  static constexpr const char* SPACE = " ";
  // The generated header's three include lines, the base clause of a component and the file
  // extension of what it writes.
  static constexpr const char* INCLUDE_VECTOR = "#include <vector>";
  static constexpr const char* INCLUDE_STRING = "#include <string>";
  static constexpr const char* INCLUDE_OBJECT = "#include \"platform/core/object.hpp\"";
  static constexpr const char* COMPONENT_BASE = " : public nb::Component";
  static constexpr const char* EXTENSION = ".hpp";
};

}  // namespace Pelinor::Utilities
