/*
 * Builds a Java HashMap one pair at a time, catching errors per pair so that one refused entry
 * does not lose the others.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/BridgeUtil.hpp"

#include <fmt/format.h>

#include <exception>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/platform/java/JavaClass.hpp"

namespace KelmarStageWrapper {

namespace jni = ::engine::java;
namespace L = ::com::quillbeam::WrenLib::Logger;

std::shared_ptr<jni::JavaObject> BridgeUtil::newHashMap() {
  // The class is looked up once and kept; if the look-up throws, the next call tries again.
  static const auto cls = jni::JavaClass::forName("java.util.HashMap");
  return cls->construct();
}

// A repeated key keeps its last value, as Java's put replaces: (a, 1) then (a, 2) leaves a = 2.
void BridgeUtil::put(const jni::JavaObject& map, const std::string& key, const std::string& value) {
  try {
    // Java's put(Object, Object): the texts cross as java.lang.String.
    map.call("put", {key, value});
  } catch (const std::exception& e) {
    auto log = L::Log::d();
    L::ILogExts::error(*log, e);
    L::ILogExts::error(*log, fmt::format("{0}: error while trying to add KV {1}", "getHashMapFromDictionary",
                                         "[" + key + ", " + value + "]"));
  }
}

}  // namespace KelmarStageWrapper
