/*
 * Records each text, then offers it to the share sheet and falls back to the clipboard if there is
 * none or it does not open.
 */
#include "platform/services/share.hpp"

#include "platform/runtime/runtime.hpp"

namespace nb {

bool Share::SendText(const std::string& subject, const std::string& text) {
  sent_.push_back({subject, text});
  toSheet_ = false;
  Backend& backend = runtime_.backend();
  if (backend.HasShareSheet() && backend.OpenShareSheet(subject, text)) {
    runtime_.log.Info("Share: \"" + subject + "\" handed to the share sheet");
    toSheet_ = true;
    return true;
  }
  // Only the text is copied; the subject goes to the history and the log.
  if (backend.SetClipboardText(text)) {
    runtime_.log.Info("Share: \"" + subject + "\" copied to the clipboard");
    return true;
  }
  runtime_.log.Warning("Share: no clipboard here for \"" + subject + "\"");
  return false;
}

}  // namespace nb
