#pragma once
// A native object that implements a Java interface: Java code calls its methods through `call`, on the
// Java thread that makes the call. By default `invoke` runs the handler bound to the method's name;
// a name without a handler is Java's NoSuchMethodError. Make proxies with std::make_shared (hand-overs
// keep them alive through shared_from_this).

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/platform/java/Value.hpp"

namespace engine::java {

class JavaClass;

class InterfaceProxy : public std::enable_shared_from_this<InterfaceProxy> {
 public:
  using Handler = std::function<Value(const Args& args)>;

  // The interface by name; "java/lang/Runnable" and "java.lang.Runnable" name the same one.
  explicit InterfaceProxy(std::string javaInterface);
  explicit InterfaceProxy(const JavaClass& javaInterface);
  virtual ~InterfaceProxy() = default;
  InterfaceProxy(const InterfaceProxy&) = delete;
  InterfaceProxy& operator=(const InterfaceProxy&) = delete;

  // The interface's dotted name.
  const std::string& javaInterface() const { return interface_; }

  // What the Java side calls: recorded in the call log, then `invoke` on the calling thread.
  Value call(std::string_view method, Args args = {});

 protected:
  virtual Value invoke(const std::string& method, const Args& args) { return dispatchByName(method, args); }
  Value dispatchByName(const std::string& method, const Args& args);
  // Binds a handler to a Java method name; do it while constructing, before Java can call.
  void bind(std::string method, Handler handler);
  // Binds each Java method name to a member function of the proxy type P (returning void), its arguments
  // read with `as`: bindMethods<Callback>({{"onAdLoaded", &Callback::onAdLoaded}, ...}). The member is called
  // (virtually, when it is virtual) only when Java calls, after construction has finished.
  template <class P, class... A>
  void bindMethods(std::initializer_list<std::pair<const char*, void (P::*)(A...)>> methods) {
    for (const auto& [name, fn] : methods) {
      bind(name, [this, fn = fn](const Args& args) -> Value {
        callMember(static_cast<P&>(*this), fn, args, std::index_sequence_for<A...>{});
        return nullptr;
      });
    }
  }

 private:
  template <class P, class... A, std::size_t... I>
  static void callMember(P& p, void (P::*fn)(A...), const Args& args, std::index_sequence<I...>) {
    (p.*fn)(as<std::decay_t<A>>(args.at(I))...);
  }

  std::string interface_;
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace engine::java
