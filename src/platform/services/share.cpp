#include "platform/services/share.hpp"

#include "platform/base/log.hpp"

namespace nb {

void Share::SendText(const std::string& subject, const std::string& text) {
  sent_.push_back({subject, text});
  log_.Info("Share sheet: " + subject);
}

}  // namespace nb
