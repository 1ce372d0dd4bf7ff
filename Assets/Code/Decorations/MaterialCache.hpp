#pragma once
// MaterialCache<T>: variants of materials made once per (base material, modification): a copy named
// "<base> (Cached)" passed with the modification to `modify`. Linear search; entries are never removed.

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Material.hpp"

namespace Assets::Code {

template <class T>
class MaterialCache {
 public:
  struct MatEntry {
    int baseMatId = 0;  // the base material's instance id
    std::shared_ptr<engine::Material> modifiedMat;
    T modification;
  };

  explicit MaterialCache(std::function<void(engine::Material&, const T&)> modify)
      : modify_(std::move(modify)) {}

  std::shared_ptr<engine::Material> add(const engine::Material& baseMat, const T& modification) {
    for (const auto& e : list)
      if (e.baseMatId == baseMat.instanceId() && e.modification == modification) return e.modifiedMat;
    auto copy = engine::Material::copyOf(baseMat);
    copy->setName(baseMat.name() + " (Cached)");
    if (modify_) modify_(*copy, modification);
    list.push_back({baseMat.instanceId(), copy, modification});
    return copy;
  }

  std::vector<MatEntry> list;

 private:
  std::function<void(engine::Material&, const T&)> modify_;
};

}  // namespace Assets::Code
