// TriggerEnter2DForwarder and CollisionEnter2DForwarder: plain multicast events of the 2D physics notices
// (another collider entering this object's trigger; a collision beginning). Handlers run in the order they
// were added; adding returns the token that removes the handler. Without handlers the notice is ignored.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "engine/core/Component.hpp"

namespace engine {
class Collider2D;
class Collision2D;
}  // namespace engine

namespace com::quillbeam::WrenLib::Components::ui {

template <class Arg>
class MulticastEvent {
 public:
  using Token = std::uint64_t;
  Token add(Act<Arg> handler) {
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
  }
  void remove(Token token) {
    std::erase_if(handlers_, [token](const auto& p) { return p.first == token; });
  }
  bool empty() const { return handlers_.empty(); }
  void invoke(Arg arg) const {
    const auto copy = handlers_;
    for (const auto& [token, h] : copy) h(arg);
  }

 private:
  std::vector<std::pair<Token, Act<Arg>>> handlers_;
  Token next_ = 1;
};

class TriggerEnter2DForwarder : public engine::Component {
 public:
  MulticastEvent<engine::Collider2D&> enter;
  void onTriggerEnter2D(engine::Collider2D& other) override {
    if (!enter.empty()) enter.invoke(other);
  }
};

class CollisionEnter2DForwarder : public engine::Component {
 public:
  MulticastEvent<const engine::Collision2D&> enter;
  void onCollisionEnter2D(const engine::Collision2D& collision) override {
    if (!enter.empty()) enter.invoke(collision);
  }
};

}  // namespace com::quillbeam::WrenLib::Components::ui
