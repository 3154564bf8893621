// The share sheet: a plain "send text" with a subject. On the desktop there is no system sheet,
// so the text is logged and kept for tests; a mobile backend hands it to the system.
#pragma once
#include <string>
#include <vector>

namespace nb {

class Log;

class Share {
 public:
  explicit Share(Log& log) : log_(log) {}
  struct Sent {
    std::string subject;
    std::string text;
  };
  void SendText(const std::string& subject, const std::string& text);
  const std::vector<Sent>& History() const { return sent_; }

 private:
  Log& log_;
  std::vector<Sent> sent_;
};

}  // namespace nb
