/*
 * Passes the SDK's initialisation answer to a list of handlers that can change while an answer is
 * being delivered. Each published list is immutable: adding or removing builds a new one and swaps
 * it in, so onApiInit can walk its own snapshot without a lock.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/InitApiObserver.hpp"

#include "engine/log/Log.hpp"

namespace KelmarStageWrapper {

namespace jni = ::engine::java;

InitApiObserver::InitApiObserver() : JavaProxy("lib.kelmar.ksdk.network.observers.InitApiObserver") {
  ::engine::Log::info("===== InitApiObserver created");
  bind("onApiInit", [this](const jni::Args& a) -> jni::Value {
    onApiInit(jni::as<bool>(a.at(0)), jni::asOptString(a.at(1)).value_or(""));
    return nullptr;
  });
}

InitApiObserver::HandlerId InitApiObserver::addOnApiInitCalled(ApiInit handler) {
  // Ids start at 1 and are not reused, so an old id cannot remove a newer handler.
  const HandlerId id = nextId_++;
  auto current = onApiInitCalled_.load();
  for (;;) {
    auto next = std::make_shared<Handlers>(current ? *current : Handlers{});
    next->emplace_back(id, handler);
    // If another thread swapped first, current is reloaded with its list and the copy is rebuilt.
    // This is why handler is copied and not moved: a retry needs it again.
    if (onApiInitCalled_.compare_exchange_weak(current, std::shared_ptr<const Handlers>(std::move(next))))
      return id;
  }
}

// An unknown or already removed id leaves the same handlers in place.
void InitApiObserver::removeOnApiInitCalled(HandlerId id) {
  auto current = onApiInitCalled_.load();
  for (;;) {
    if (!current) return;
    auto next = std::make_shared<Handlers>();
    for (const auto& h : *current)
      if (h.first != id) next->push_back(h);
    // An empty list is stored as null: with ids 1 and 2, removing 1 leaves a list of one, and
    // removing 2 then leaves null.
    std::shared_ptr<const Handlers> replacement;
    if (!next->empty()) replacement = std::move(next);
    if (onApiInitCalled_.compare_exchange_weak(current, replacement)) return;
  }
}

void InitApiObserver::onApiInit(bool success, const std::string& message) {
  // Changes made from here on do not affect this round, so a handler removed meanwhile may still
  // be called once.
  const auto handlers = onApiInitCalled_.load();
  // The log line starts with this flag, so "True" there means that nobody was listening.
  const bool none = !handlers || handlers->empty();
  ::engine::Log::info(std::string(none ? "True" : "False") +
                      "  ===== onAPiInit success:" + (success ? "True" : "False") + " message:" + message);
  if (none) return;
  for (const auto& [id, handler] : *handlers) handler(success, message);
}

}  // namespace KelmarStageWrapper
