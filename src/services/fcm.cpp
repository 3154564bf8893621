/*
 * Logs push events: Start subscribes two handlers and keeps their ids, which OnDestroy hands back
 * to the service to end both subscriptions.
 */
#include "services/fcm.hpp"

#include "platform/runtime/runtime.hpp"

void FCM::Start() {
  nb::Push* push = runtime().Service<nb::Push>();
  if (!push) return;
  // The lambdas hold a bare this, so neither subscription may outlive the component.
  tokenSub_ = push->SubscribeTokenReceived([this](const std::string& t) { OnTokenReceived(t); });
  messageSub_ = push->SubscribeMessageReceived([this](const nb::PushMessage& m) { OnMessageReceived(m); });
}

void FCM::OnDestroy() {
  if (nb::Push* push = runtime().Service<nb::Push>()) {
    push->Unsubscribe(tokenSub_);
    push->Unsubscribe(messageSub_);
  }
}

void FCM::OnTokenReceived(const std::string&) {
  runtime().log.Debug("Received Registration Token: ");  // the token stays private
}

void FCM::OnMessageReceived(const nb::PushMessage& e) { runtime().log.Debug("Received a new message from: " + e.from); }
