// SingletonActionRegistry<A>: for each pending heap future, only the most recently registered callback
// runs at its completion (once), however often callbacks were registered. A completed future's callback
// runs at once and is not stored. Entries stay after their future has completed.
#pragma once

#include <memory>
#include <unordered_map>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IHeapFuture.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

template <class A>
class SingletonActionRegistry final {
 public:
  using HeapFuture = std::shared_ptr<Functional::IHeapFuture<A>>;

  SingletonActionRegistry() : callbacks_(std::make_shared<Map>()) {}

  void singletonAction(const HeapFuture& ftr, Act<A> action) {
    if (ftr->isCompleted()) {
      action(ftr->value().get());
      return;
    }
    auto& map = *callbacks_;
    auto it = map.find(ftr.get());
    if (it == map.end()) {
      // The one listener of this future; it reads the latest callback when the future completes.
      std::weak_ptr<Map> weak = callbacks_;
      Functional::IHeapFuture<A>* key = ftr.get();
      ftr->onComplete([weak, key](A a) {
        auto callbacks = weak.lock();
        if (!callbacks) return;
        auto found = callbacks->find(key);
        if (found != callbacks->end()) {
          auto callback = found->second.action;
          callback(std::move(a));
        }
      });
      map.emplace(ftr.get(), Entry{ftr, std::move(action)});
    } else {
      it->second.action = std::move(action);
    }
  }

  // The same as singletonAction.
  void set(const HeapFuture& ftr, Act<A> action) { singletonAction(ftr, std::move(action)); }

  std::size_t size() const { return callbacks_->size(); }

 private:
  struct Entry {
    // Kept, so the key's address cannot be reused by another future while the entry stands.
    HeapFuture future;
    Act<A> action;
  };
  using Map = std::unordered_map<const Functional::IHeapFuture<A>*, Entry>;
  std::shared_ptr<Map> callbacks_;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
