/*
 * Loads the settings asset from its resource path and names the fields it is read into.
 * `loadFromResource` registers the type, then gives either a handle to the asset or an error
 * message, so an asset that can't be loaded reaches the caller as a value.
 */
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerSettings.hpp"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.hpp"
#include "engine/data/Resources.hpp"

namespace com::quillbeam::WrenGame {

using Loaded =
    WrenLib::Functional::Either<WrenLib::Logger::ErrorMsg, engine::Handle<AndroidPermissionAskerSettings>>;

void AndroidPermissionAskerSettings::fields(engine::FieldVisitor& v) {
  v.field("explanations", explanations);
  v.field("impliedPermissions", impliedPermissions);
}

std::string AndroidPermissionAskerSettings::toString() const {
  return fmt::format("{} ({})", name(), "AndroidPermissionAskerSettings");
}

void AndroidPermissionAskerSettings::registerType() {
  // The static's initialiser runs once, so repeated calls register nothing more.
  static const bool registered =
      engine::registerDataAssetType<AndroidPermissionAskerSettings>("AndroidPermissionAskerSettings");
  (void)registered;
}

Loaded AndroidPermissionAskerSettings::loadFromResource() {
  // Comes before the load so that the type name is registered by the time the asset is looked up.
  registerType();
  if (auto* settings = engine::Resources::instance().load<AndroidPermissionAskerSettings>(RESOURCE_PATH))
    return Loaded::Right(engine::Handle<AndroidPermissionAskerSettings>(settings));
  return Loaded::Left(WrenLib::Logger::ErrorMsg(
      fmt::format("Can't load {0} from resource '{1}'!", "AndroidPermissionAskerSettings", RESOURCE_PATH)));
}

}  // namespace com::quillbeam::WrenGame
