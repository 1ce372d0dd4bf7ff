#pragma once

#include <string_view>

#include "Assets/Vendor/WrenLib/Configuration/Config.hpp"

namespace com::quillbeam::WrenLib::Configuration::IConfigExts {

// The int range at `key`; throws ConfigFetchException when it cannot be read.
inline Data::Range getIRange(const IConfig& cfg, std::string_view key) {
  return cfg.get(key, Config::iRangeParser());
}

}  // namespace com::quillbeam::WrenLib::Configuration::IConfigExts
