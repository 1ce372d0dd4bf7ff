#pragma once
// The physics notices of one scene object as lists of handlers: collisions that begin, collisions that
// begin or last (one notice per contact pair per physics step), and trigger colliders entered and stayed
// in. The car parts add one to the objects whose contacts they watch; handlers run in the order added.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {
class Collider2D;
class Collision2D;
}  // namespace engine

namespace Assets::Code::Cars {

template <class Arg>
class HandlerList {
 public:
  using Token = std::uint64_t;
  Token add(std::function<void(Arg)> handler) {
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
  }
  void remove(Token token) {
    std::erase_if(handlers_, [token](const auto& p) { return p.first == token; });
  }
  bool empty() const { return handlers_.empty(); }
  void invoke(Arg arg) const {
    if (handlers_.empty()) return;
    const auto copy = handlers_;  // a handler may add or remove handlers
    for (const auto& [token, h] : copy) h(arg);
  }

 private:
  std::vector<std::pair<Token, std::function<void(Arg)>>> handlers_;
  Token next_ = 1;
};

class CarContactObserver : public engine::Component {
 public:
  HandlerList<const engine::Collision2D&> collisionEnter;
  HandlerList<const engine::Collision2D&> collisionEnterOrStay;
  HandlerList<engine::Collider2D&> triggerEnter;
  HandlerList<engine::Collider2D&> triggerStay;

  void onCollisionEnter2D(const engine::Collision2D& c) override {
    collisionEnter.invoke(c);
    collisionEnterOrStay.invoke(c);
  }
  void onCollisionStay2D(const engine::Collision2D& c) override { collisionEnterOrStay.invoke(c); }
  void onTriggerEnter2D(engine::Collider2D& other) override { triggerEnter.invoke(other); }
  void onTriggerStay2D(engine::Collider2D& other) override { triggerStay.invoke(other); }

  // The observer on `object`, added when missing.
  static CarContactObserver& ensure(engine::SceneObject& object);
};

}  // namespace Assets::Code::Cars
