#pragma once
// Asset fields held as std::shared_ptr, read and written through the field visitor's object references.
//
// Renderers own their sprites, materials and meshes by shared_ptr (assets made at run time have no other
// owner). Data refers to assets by handle; this bridges the two. An asset owned elsewhere than by a
// shared_ptr (a store holding it by value) is held without ownership, as the store outlives its users.
#include <memory>
#include <type_traits>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

template <class T>
std::shared_ptr<T> sharedFrom(T* p) {
  if (p == nullptr) return nullptr;
  if constexpr (requires { p->weak_from_this(); }) {
    if (auto owned = std::static_pointer_cast<T>(p->weak_from_this().lock())) return owned;
  }
  return std::shared_ptr<T>(std::shared_ptr<void>(), p);
}

template <class T>
void assetField(FieldVisitor& v, const char* name, std::shared_ptr<T>& asset) {
  Handle<T> h(asset.get());
  v.field(name, h);
  if (v.reading()) asset = sharedFrom(h.get());
}

template <class T>
void assetListField(FieldVisitor& v, const char* name, std::vector<std::shared_ptr<T>>& assets) {
  std::vector<Handle<T>> hs;
  for (const auto& a : assets) hs.emplace_back(a.get());
  v.field(name, hs);
  if (v.reading()) {
    assets.clear();
    for (const auto& h : hs) assets.push_back(sharedFrom(h.get()));
  }
}

}  // namespace engine
