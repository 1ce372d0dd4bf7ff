/*
 * Quits the game, on Android through a Java helper class and elsewhere through the engine. If the
 * Java route raises a Java exception, the engine route is used instead. A fake of the Java class
 * can be registered, whose exit method also ends in the engine route.
 */
#include "Assets/Code/Init/QuitHelper.hpp"

#include <memory>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/java/FakeClass.hpp"
#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/JavaObject.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace Assets::Code::Init::QuitHelper {

namespace {
void quitEngine() {
  // Without a current engine there is nothing to quit, and the call does nothing.
  if (auto* e = engine::Engine::current()) e->requestQuit();
}
}  // namespace

void AN_Exit() {
  if (!engine::Platform::isAndroid()) return quitEngine();
  try {
    const auto instance = engine::java::JavaClass::forName(kClassName)->callStatic("Instance");
    const auto object = engine::java::as<std::shared_ptr<engine::java::JavaObject>>(instance);
    // A null instance is turned into a Java exception so that it reaches the same fallback below.
    if (!object)
      throw engine::java::JavaException("java.lang.NullPointerException", "AN_QuitHelper.Instance");
    object->call("AN_Exit");
  } catch (const engine::java::JavaException& e) {
    com::quillbeam::WrenLib::Logger::ILogExts::error(
        *com::quillbeam::WrenLib::Logger::Log::d(),
        std::string("Quit helper failed, quitting through the engine: ") + e.what());
    quitEngine();
  }
}

void installFake(engine::java::Jvm& jvm) {
  auto cls = jvm.defineClass(kClassName);
  // The class stores this lambda, so capturing it strongly would make a cycle that is never freed.
  std::weak_ptr<engine::java::FakeClass> weak = cls;
  cls->staticMethod("Instance", [weak](const engine::java::Args&) -> engine::java::Value {
    auto c = weak.lock();
    if (!c) return nullptr;
    // Each call returns a new instance; the fake keeps no single shared one.
    return engine::java::JavaObject::of(c->instantiate());
  });
  cls->method("AN_Exit", [](engine::java::FakeObject&, const engine::java::Args&) -> engine::java::Value {
    quitEngine();
    return nullptr;
  });
}

}  // namespace Assets::Code::Init::QuitHelper
