#pragma once

// Something that loads one item, at once or in the background. Loaders are shared objects passed
// around and mapped; their equality is their own (identity unless a loader says otherwise), so a
// reactive value holding a loader sees an equal one as no change.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/IAsyncOperation.hpp"
#include "Assets/Vendor/WrenLib/Data/Filesystem/PathStr.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"

namespace com::quillbeam::WrenLib::ResourceReference {

template <class A>
class ILoader {
 public:
  using value_type = A;
  using Loading = Tpl<std::shared_ptr<Concurrent::IAsyncOperation>, Concurrent::Future<A>>;

  virtual ~ILoader() = default;
  virtual A loadSync() const = 0;
  // The running operation and the future of its item.
  virtual Loading loadASync() const = 0;

  virtual bool equals(const ILoader& other) const { return this == &other; }
  virtual std::int32_t hashCode() const {
    return static_cast<std::int32_t>(std::hash<const void*>{}(static_cast<const void*>(this)));
  }
  virtual std::string ToString() const { return Functional::runtimeTypeName(typeid(*this)); }

  friend bool operator==(const ILoader& a, const ILoader& b) { return a.equals(b); }
  friend std::string toString(const ILoader& l) { return l.ToString(); }
  friend std::ostream& operator<<(std::ostream& o, const ILoader& l) { return o << l.ToString(); }
};

// A loader of one named asset of the packed resources.
template <class A = void>
class IAssetLoader;

template <>
class IAssetLoader<void> {
 public:
  virtual ~IAssetLoader() = default;
  // The path under a resource folder, without extension.
  virtual Filesystem::PathStr assetRuntimeResourcePath() const = 0;
};

template <class A>
class IAssetLoader : public virtual ILoader<A>, public virtual IAssetLoader<void> {};

}  // namespace com::quillbeam::WrenLib::ResourceReference
