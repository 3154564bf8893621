// Sharing a text with a subject. A phone hands it to the system's share sheet; a desktop has no
// sheet, so the text goes on the clipboard for the grown-up to paste where they like. Every text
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
  // True when the text reached the clipboard; false when this system has none.
  bool SendText(const std::string& subject, const std::string& text);
  const std::vector<Sent>& History() const { return sent_; }

 private:
  Runtime& runtime_;
  std::vector<Sent> sent_;
};

}  // namespace nb
