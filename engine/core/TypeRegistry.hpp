#pragma once
// Component types by name, so data can create them: a name, a factory and which per-frame hooks the type
// overrides. Process-wide; registration is idempotent for the same type and name.
//
// Register with registerComponentType<T>("Name") from a registration function that the module calls, or with
// ENGINE_COMPONENT(Type) at namespace scope in a .cpp. (A static library drops object files nothing refers
// to, and with them their static registrations: put the macro in a .cpp that also defines something used.)

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;
  unsigned hooks = kHookAll;
};

class TypeRegistry {
 public:
  static TypeRegistry& instance();

  template <class T>
  requires(std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
           std::is_default_constructible_v<T>) const ComponentType& registerComponentType(std::string name) {
    return add(ComponentType{std::move(name), std::type_index(typeid(T)),
                             [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                             hookBitsOf<T>()});
  }

  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(std::type_index type) const;
  template <class T>
  const ComponentType* find() const {
    return find(std::type_index(typeid(T)));
  }
  // The registered name of a component's dynamic type, or "" when it is not registered.
  std::string_view nameOf(const Component& component) const;
  std::vector<std::string> names() const;

 private:
  // A name already taken by another type keeps its first type (the clash is logged).
  const ComponentType& add(ComponentType type);
  std::vector<std::unique_ptr<ComponentType>> types_;
};

template <class T>
bool registerComponentType(std::string name) {
  TypeRegistry::instance().registerComponentType<T>(std::move(name));
  return true;
}

}  // namespace engine

#define ENGINE_COMPONENT(Type)                                          \
  [[maybe_unused]] static const bool engineComponentRegistered_##Type = \
      ::engine::registerComponentType<Type>(#Type)
