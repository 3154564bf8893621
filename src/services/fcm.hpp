// Push-message logger: a line when the registration token arrives (never the token itself) and
// one per message with its sender. Nothing else is done with either.
#pragma once
#include <string>

#include "platform/core/object.hpp"
#include "platform/services/push.hpp"

class FCM : public nb::Component {
 public:
  void Start() override;      // subscribes both handlers
  void OnDestroy() override;  // and lets go of them

  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const nb::PushMessage& e);

 private:
  int tokenSub_ = 0;
  int messageSub_ = 0;
};
