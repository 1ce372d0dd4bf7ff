#pragma once
// BridgeUtil: packs native values into the Java objects the publisher SDK takes.

#include <memory>
#include <string>

#include "engine/platform/java/JavaObject.hpp"

namespace KelmarStageWrapper {

class BridgeUtil {
 public:
  // A new java.util.HashMap holding every pair of `dictionary` (any range of text pairs), put in its
  // enumeration order. A pair Java refuses is logged (the Java error, then which pair) on the default
  // logger and skipped; the rest still go in.
  template <class Dictionary>
  static std::shared_ptr<::engine::java::JavaObject> getHashMapFromDictionary(const Dictionary& dictionary) {
    auto map = newHashMap();
    for (const auto& [key, value] : dictionary) put(*map, std::string(key), std::string(value));
    return map;
  }

 private:
  static std::shared_ptr<::engine::java::JavaObject> newHashMap();
  static void put(const ::engine::java::JavaObject& map, const std::string& key, const std::string& value);
};

}  // namespace KelmarStageWrapper
