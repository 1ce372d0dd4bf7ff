#pragma once
// BaseAdListener: the base of Java listeners whose callbacks raise events on the main thread. A
// subclass binds each Java method to a call of `invoke` with a function returning the event's current
// handler (an empty function when nothing subscribed).

#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Android/Ads/BaseAdListenerOps.hpp"
#include "Assets/Vendor/WrenLib/Android/JavaProxy.hpp"

namespace com::quillbeam::WrenLib::Android::Ads {

class BaseAdListener : public JavaProxy {
 public:
  explicit BaseAdListener(std::string javaInterface) : JavaProxy(std::move(javaInterface)) {}
  explicit BaseAdListener(const ::engine::java::JavaClass& javaInterface) : JavaProxy(javaInterface) {}

  static void invoke(Fn<Act<>> aFn) { BaseAdListenerOps::invoke(std::move(aFn)); }
  template <class A>
  static void invoke(Fn<Act<A>> act, A a) {
    BaseAdListenerOps::invoke<A>(std::move(act), std::move(a));
  }
  template <class A, class B>
  static void invoke(Fn<Act<A, B>> act, A a, B b) {
    BaseAdListenerOps::invoke<A, B>(std::move(act), std::move(a), std::move(b));
  }
};

}  // namespace com::quillbeam::WrenLib::Android::Ads
