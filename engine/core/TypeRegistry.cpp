/*
 * Keeps the process-wide list of component types and looks them up by linear search, either by
 * name or by C++ type. Registration goes through add(), which returns the existing entry when the
 * name is taken. Entries are never removed, so returned pointers and references stay valid.
 */
#include "engine/core/TypeRegistry.hpp"

#include <fmt/format.h>

#include "engine/log/Log.hpp"

namespace engine {

TypeRegistry& TypeRegistry::instance() {
  // Registrations run during static initialisation, so the registry must exist before any of them.
  static TypeRegistry* registry = new TypeRegistry();
  // Never deleted, so it is still there while other statics are being destroyed.
  return *registry;
}

const ComponentType& TypeRegistry::add(ComponentType type) {
  for (const auto& t : types_) {
    if (t->name != type.name) continue;
    if (t->type != type.type) {
      Log::error(fmt::format("Component type name \"{}\" is already registered for another type", type.name));
    }
    return *t;
  }
  // Each entry has its own allocation, so growing the vector does not move it.
  types_.push_back(std::make_unique<ComponentType>(std::move(type)));
  return *types_.back();
}

const ComponentType* TypeRegistry::find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

const ComponentType* TypeRegistry::find(std::type_index type) const {
  for (const auto& t : types_)
    if (t->type == type) return t.get();
  return nullptr;
}

std::string_view TypeRegistry::nameOf(const Component& component) const {
  // typeid on a polymorphic reference gives the dynamic type, so a derived component is not found
  // under its base's name.
  const ComponentType* t = find(std::type_index(typeid(component)));
  return t ? std::string_view(t->name) : std::string_view();
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(types_.size());
  for (const auto& t : types_) out.push_back(t->name);
  return out;
}

}  // namespace engine
