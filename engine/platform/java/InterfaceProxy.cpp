/*
 * Takes calls from the Java side, logs them and routes them to the native handler bound under the
 * method's name. call() goes through the virtual invoke, so a derived class may answer some
 * methods itself and leave the rest to dispatchByName.
 */
#include "engine/platform/java/InterfaceProxy.hpp"

#include <algorithm>

#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace engine::java {

namespace {
std::string dotted(std::string name) {
  std::replace(name.begin(), name.end(), '/', '.');
  return name;
}
}  // namespace

InterfaceProxy::InterfaceProxy(std::string javaInterface) : interface_(dotted(std::move(javaInterface))) {}
InterfaceProxy::InterfaceProxy(const JavaClass& javaInterface) : interface_(dotted(javaInterface.name())) {}

Value InterfaceProxy::call(std::string_view method, Args args) {
  // Logged before the handler runs, so a call that throws or has no handler still shows, and calls
  // the handler makes in turn come after it.
  Jvm::instance().callLog().record(JavaCall{JavaCall::Kind::Proxy, interface_, std::string(method),
                                            describeAll(args), Executor::current().value_or("")});
  return invoke(std::string(method), args);
}

Value InterfaceProxy::dispatchByName(const std::string& method, const Args& args) {
  auto it = handlers_.find(method);
  if (it == handlers_.end()) throw JavaException("java.lang.NoSuchMethodError", interface_ + "." + method);
  return it->second(args);
}

void InterfaceProxy::bind(std::string method, Handler handler) {
  handlers_.insert_or_assign(std::move(method), std::move(handler));
}

}  // namespace engine::java
