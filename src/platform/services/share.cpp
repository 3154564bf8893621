#include "platform/services/share.hpp"

#include "platform/runtime/runtime.hpp"

namespace nb {

bool Share::SendText(const std::string& subject, const std::string& text) {
  sent_.push_back({subject, text});
  if (runtime_.backend().SetClipboardText(text)) {
    runtime_.log.Info("Share: \"" + subject + "\" copied to the clipboard");
    return true;
  }
  runtime_.log.Warning("Share: no clipboard here for \"" + subject + "\"");
  return false;
}

}  // namespace nb
