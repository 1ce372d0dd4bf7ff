#pragma once

// Entry kinds the store lacks, carried in its 32-bit integer entries: a uint32 as the int32 with the
// same bits (values from 2^31 up are stored as negative ints), a bool as 1 or 0 (any non-zero int
// reads as true).

#include <bit>
#include <cstdint>
#include <string_view>

#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueBackend.hpp"

namespace com::quillbeam::WrenLib::Data::IPrefValueBackendExts {

inline std::int32_t bool2int(bool b) {
  return b ? 1 : 0;
}

inline std::uint32_t getUInt(const IPrefValueBackend& backend, std::string_view name,
                             std::uint32_t defaultValue) {
  return std::bit_cast<std::uint32_t>(backend.getInt(name, std::bit_cast<std::int32_t>(defaultValue)));
}

inline void setUInt(IPrefValueBackend& backend, std::string_view name, std::uint32_t value) {
  backend.setInt(name, std::bit_cast<std::int32_t>(value));
}

inline bool getBool(const IPrefValueBackend& backend, std::string_view name, bool defaultValue) {
  return backend.getInt(name, bool2int(defaultValue)) != 0;
}

inline void setBool(IPrefValueBackend& backend, std::string_view name, bool value) {
  backend.setInt(name, bool2int(value));
}

}  // namespace com::quillbeam::WrenLib::Data::IPrefValueBackendExts
