/*
 * Hands a registration token to token subscribers and messages to message subscribers, both kept
 * by id.
 */
#include "platform/services/push.hpp"

#include <random>

namespace nb {

namespace {
std::string FreshToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device rd;
  std::string t = "nbtok-";
  for (int i = 0; i < 32; ++i) t += kHex[rd() % 16];
  return t;
}
}  // namespace

Push::Push(std::string token) : token_(token.empty() ? FreshToken() : std::move(token)) {}

int Push::SubscribeTokenReceived(TokenHandler fn) {
  const int id = nextId_++;
  tokenFns_[id] = fn;
  fn(token_);  // the registration is done by the time anyone listens
  return id;
}

int Push::SubscribeMessageReceived(MessageHandler fn) {
  const int id = nextId_++;
  messageFns_[id] = std::move(fn);
  return id;
}

// Both kinds of subscription draw ids from one counter, so an id is in at most one map.
void Push::Unsubscribe(int id) {
  tokenFns_.erase(id);
  messageFns_.erase(id);
}

void Push::Deliver(const PushMessage& message) {
  // Because of the copy, a handler removed by an earlier one in this loop still gets the current
  // message.
  auto fns = messageFns_;  // a handler may unsubscribe
  for (auto& [id, fn] : fns) fn(message);
}

}  // namespace nb
