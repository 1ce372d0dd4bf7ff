// ConnectionCallbacks: the games client's callbacks. Each Java method runs its handler list on the calling
// Java thread. Handlers may be added and removed from any thread while a callback runs: each change
// replaces the list atomically, so none is lost. Each list starts with one handler that does nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Plugins/kit_gps_bridge/GpsIds.hpp"
#include "engine/platform/java/InterfaceProxy.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  HandlerList() {
    add([](Args...) {});
  }

  Id add(Handler h) {
    const Id id = next_++;
    auto current = list_.load();
    for (;;) {
      auto updated = std::make_shared<Vec>(current ? *current : Vec{});
      updated->emplace_back(id, h);
      if (list_.compare_exchange_weak(current, std::shared_ptr<const Vec>(updated))) return id;
    }
  }
  void remove(Id id) {
    auto current = list_.load();
    for (;;) {
      auto updated = std::make_shared<Vec>();
      for (const auto& e : current ? *current : Vec{})
        if (e.first != id) updated->push_back(e);
      if (list_.compare_exchange_weak(current, std::shared_ptr<const Vec>(updated))) return;
    }
  }
  void invoke(Args... args) const {
    auto current = list_.load();
    if (!current) return;
    for (const auto& e : *current) e.second(args...);
  }
  std::size_t size() const {
    auto current = list_.load();
    return current ? current->size() : 0;
  }

 private:
  using Vec = std::vector<std::pair<Id, Handler>>;
  std::atomic<std::shared_ptr<const Vec>> list_{nullptr};
  std::atomic<Id> next_{1};
};

class ConnectionCallbacks : public ::engine::java::InterfaceProxy {
 public:
  static constexpr const char* kJavaInterface = "com.quillbeam.kit_gps_bridge.ConnectionCallbacks";

  ConnectionCallbacks();

  HandlerList<> OnNetworkFailure;
  HandlerList<> OnDisconnected;
  HandlerList<GooglePlayServicesSignInResult> OnSignIn;
};

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
