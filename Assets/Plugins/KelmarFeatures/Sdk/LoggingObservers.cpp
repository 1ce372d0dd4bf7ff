/*
 * Builds the shared logging behaviour by binding one generic handler per callback name.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/LoggingObservers.hpp"

#include "engine/log/Log.hpp"

namespace KelmarStageWrapper {

namespace jni = ::engine::java;

LoggingObserver::LoggingObserver(std::string name_, std::string javaInterface,
                                 std::initializer_list<const char*> methods)
    : InterfaceProxy(std::move(javaInterface)), name(std::move(name_)) {
  ::engine::Log::info("===== " + name + " created");
  // Handlers keep the raw method pointer beyond this constructor, so names must outlive the proxy;
  // string literals do. A callback without arguments logs empty parentheses.
  for (const char* method : methods)
    bind(method, [this, method](const jni::Args& args) -> jni::Value {
      std::string text = "===== " + name + "." + method + "(";
      for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + jni::describe(args[i]);
      ::engine::Log::info(text + ")");
      return nullptr;
    });
}

}  // namespace KelmarStageWrapper
