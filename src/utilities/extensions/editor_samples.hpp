// Components that exist for the scene editor: the settings of the library's package export, and
// a sample field shown read-only. Neither does anything in the running game.
#pragma once
#include <string>

#include "platform/core/object.hpp"
#include "utilities/extensions/attributes.hpp"

namespace Pelinor::Utilities::Scripts {

class ExportHelper : public nb::ComponentT<ExportHelper> {
 public:
  std::string PackageFolder;
  std::string ExportedPackageName;
};

}  // namespace Pelinor::Utilities::Scripts

class ReadonlyTest : public nb::ComponentT<ReadonlyTest> {
 public:
  static constexpr const char* Text = "This should be readonly";
  static constexpr Pelinor::Utilities::Scripts::Attributes::ReadOnlyAttribute fieldMark{};
  std::string field = Text;
  void Start() override { field = Text; }
};
