#pragma once

// The backend of the running game: every call goes, unchanged, to the engine's process-wide
// preferences store (`engine::PlayerPrefs::shared()`, looked up on each call so a store replaced at
// start-up or by a test is the one used). Holds no state.

#include <memory>

#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueBackend.hpp"

namespace com::quillbeam::WrenLib::Data {

class StoredPrefsBackend final : public IPrefValueBackend {
 public:
  // The one shared backend, made on first use.
  static const std::shared_ptr<StoredPrefsBackend>& instance();

  bool hasKey(std::string_view name) const override;
  std::string getString(std::string_view name, std::string_view defaultValue) const override;
  void setString(std::string_view name, std::string_view value) override;
  std::int32_t getInt(std::string_view name, std::int32_t defaultValue) const override;
  void setInt(std::string_view name, std::int32_t value) override;
  float getFloat(std::string_view name, float defaultValue) const override;
  void setFloat(std::string_view name, float value) override;
  bool save() override;
};

}  // namespace com::quillbeam::WrenLib::Data
