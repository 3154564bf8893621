// A short note at the bottom of the screen ("Link copied") that goes away by itself. It takes no
// presses: the buttons under it keep working while it shows. Its label is the child "Label".
#pragma once
#include <string>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class Toast : public nb::Component {
 public:
  static constexpr double kSeconds = 2.5;  // long enough to read twice
  nb::Ref<nb::Text> label;
  // Shows `text` for kSeconds of real time; a second note replaces the first and starts afresh.
  void Show(const std::string& text);
  std::string Showing() const;  // "" while hidden

 private:
  nb::Task HideLater();
};

namespace toast_texts {
inline constexpr const char* LinkCopied = "Link copied";
inline constexpr const char* CannotOpenLinks = "Cannot open links here";
inline constexpr const char* CannotCopy = "Cannot copy links here";
inline constexpr const char* NotAvailable = "Not available here";
}  // namespace toast_texts
