#pragma once

// The key-value store that persisted values live in: text, 32-bit integer and 32-bit float entries
// under string keys. A get answers the stored entry, or `defaultValue` when there is none; a set
// replaces the entry in memory; `save` writes the whole store to disk. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

namespace com::quillbeam::WrenLib::Data {

class IPrefValueBackend {
 public:
  virtual ~IPrefValueBackend() = default;

  virtual bool hasKey(std::string_view name) const = 0;
  virtual std::string getString(std::string_view name, std::string_view defaultValue) const = 0;
  virtual void setString(std::string_view name, std::string_view value) = 0;
  virtual std::int32_t getInt(std::string_view name, std::int32_t defaultValue) const = 0;
  virtual void setInt(std::string_view name, std::int32_t value) = 0;
  virtual float getFloat(std::string_view name, float defaultValue) const = 0;
  virtual void setFloat(std::string_view name, float value) = 0;
  // Flushes every entry to disk. False when the disk copy could not be brought up to date (the store
  // logs why), so a caller can tell a lost save from a good one.
  virtual bool save() = 0;
};

}  // namespace com::quillbeam::WrenLib::Data
