// The push-messaging layer: a registration token delivered at start (to each subscriber as it
// subscribes, since the token is ready from the first frame) and messages injected by tests or
// scripts. Subscribers must unsubscribe before they die.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace nb {

struct PushMessage {
  std::string from;  // the sender
  std::string body;
  std::map<std::string, std::string> data;
};

class Push {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  // An empty token makes a fresh random one.
  explicit Push(std::string token = {});
  int SubscribeTokenReceived(TokenHandler fn);  // called at once with the token
  int SubscribeMessageReceived(MessageHandler fn);
  void Unsubscribe(int id);
  void Deliver(const PushMessage& message);  // to every message subscriber
  const std::string& Token() const { return token_; }
  size_t Subscribers() const { return tokenFns_.size() + messageFns_.size(); }

 private:
  std::string token_;
  std::map<int, TokenHandler> tokenFns_;
  std::map<int, MessageHandler> messageFns_;
  int nextId_ = 1;
};

}  // namespace nb
