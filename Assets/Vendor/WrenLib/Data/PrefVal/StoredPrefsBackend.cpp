#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"

#include "engine/prefs/PlayerPrefs.hpp"

namespace com::quillbeam::WrenLib::Data {

const std::shared_ptr<StoredPrefsBackend>& StoredPrefsBackend::instance() {
  static const auto backend = std::make_shared<StoredPrefsBackend>();
  return backend;
}

bool StoredPrefsBackend::hasKey(std::string_view name) const {
  return engine::PlayerPrefs::shared().hasKey(name);
}

std::string StoredPrefsBackend::getString(std::string_view name, std::string_view defaultValue) const {
  return engine::PlayerPrefs::shared().getString(name, defaultValue);
}

void StoredPrefsBackend::setString(std::string_view name, std::string_view value) {
  engine::PlayerPrefs::shared().setString(name, value);
}

std::int32_t StoredPrefsBackend::getInt(std::string_view name, std::int32_t defaultValue) const {
  return engine::PlayerPrefs::shared().getInt(name, defaultValue);
}

void StoredPrefsBackend::setInt(std::string_view name, std::int32_t value) {
  engine::PlayerPrefs::shared().setInt(name, value);
}

float StoredPrefsBackend::getFloat(std::string_view name, float defaultValue) const {
  return engine::PlayerPrefs::shared().getFloat(name, defaultValue);
}

void StoredPrefsBackend::setFloat(std::string_view name, float value) {
  engine::PlayerPrefs::shared().setFloat(name, value);
}

bool StoredPrefsBackend::save() {
  return engine::PlayerPrefs::shared().save();
}

}  // namespace com::quillbeam::WrenLib::Data
