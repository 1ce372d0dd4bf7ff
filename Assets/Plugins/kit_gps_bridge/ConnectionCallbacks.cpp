/*
 * Binds five Java method names to three handler lists. The two plain events each have their own
 * list, while the three sign-in methods share `OnSignIn` and differ in the result they pass.
 */
#include "Assets/Plugins/kit_gps_bridge/ConnectionCallbacks.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

namespace jni = ::engine::java;

ConnectionCallbacks::ConnectionCallbacks() : InterfaceProxy(kJavaInterface) {
  auto bindAction = [this](const char* method, auto list) {
    bind(method, [this, list](const jni::Args&) -> jni::Value {
      (this->*list).invoke();
      return nullptr;
    });
  };
  bindAction("onNetworkFailure", &ConnectionCallbacks::OnNetworkFailure);
  bindAction("onDisconnected", &ConnectionCallbacks::OnDisconnected);
  const std::pair<const char*, GooglePlayServicesSignInResult> results[] = {
      {"onSignIn", GooglePlayServicesSignInResult::Success},
      {"onSignInFailed", GooglePlayServicesSignInResult::Fail},
      {"onSignInCanceled", GooglePlayServicesSignInResult::Cancel}};
  // `result` is copied into the closure because the table is gone once the constructor returns;
  // "onSignInCanceled" thus keeps invoking with Cancel.
  for (const auto& [method, result] : results)
    bind(method, [this, result = result](const jni::Args&) -> jni::Value {
      OnSignIn.invoke(result);
      return nullptr;
    });
}

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
