// RxValCache<A>: one shared constant per value (by A's default equality), made on first request and
// kept for the rest of the run. Main thread only.
#pragma once

#include <memory>
#include <unordered_map>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValStatic.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class RxValCache {
 public:
  static std::shared_ptr<IRxVal<A>> get(const A& value) {
    auto& cache = staticCache();
    const auto found = cache.find(value);
    if (found != cache.end()) return found->second;
    std::shared_ptr<IRxVal<A>> made = RxValStatic<A>::a(value);
    cache.emplace(value, made);
    return made;
  }

 private:
  using Map =
      std::unordered_map<A, std::shared_ptr<IRxVal<A>>, Functional::DefaultHash<A>, Functional::DefaultEq<A>>;
  static Map& staticCache() {
    static auto* cache = new Map();  // lives to the end of the process, like the constants in it
    return *cache;
  }
};

}  // namespace com::quillbeam::WrenLib::Reactive
