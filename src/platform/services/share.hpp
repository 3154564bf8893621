// Sharing a text with a subject. Where the system has a share sheet (a phone's browser) the text
// goes there; a desktop has none, so it goes on the clipboard for the grown-up to paste. Every text
// sent is kept, in order, so tests can read what was shared.
#pragma once
#include <string>
#include <vector>

namespace nb {

class Runtime;

class Share {
 public:
  explicit Share(Runtime& runtime) : runtime_(runtime) {}
  struct Sent {
    std::string subject;
    std::string text;
  };
  // True when the text reached the share sheet or the clipboard; false when this system has neither.
  bool SendText(const std::string& subject, const std::string& text);
  const std::vector<Sent>& History() const { return sent_; }
  bool WentToSheet() const { return toSheet_; }  // the last text went to the share sheet

 private:
  Runtime& runtime_;
  std::vector<Sent> sent_;
  bool toSheet_ = false;
};

}  // namespace nb
