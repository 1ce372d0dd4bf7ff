/*
 * Turns the two offerwall callbacks into one stream of FyberResult values. The bound lambdas
 * unpack the Java arguments, and the typed methods then wrap them and hand the push to the main
 * thread.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/FyberObserver.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"

namespace KelmarStageWrapper {

namespace jni = ::engine::java;
namespace W = ::com::quillbeam::WrenLib;

FyberObserver::FyberObserver()
    : BaseAdListener("lib.kelmar.ksdk.network.observers.FyberObserver"),
      onOfferwallResult(W::Reactive::Subject<FyberResult>::a()) {
  bind("onFyberCoinsReceived", [this](const jni::Args& a) -> jni::Value {
    onFyberCoinsReceived(jni::as<std::int32_t>(a.at(0)));
    return nullptr;
  });
  bind("onFyberError", [this](const jni::Args& a) -> jni::Value {
    // A null Java message becomes an empty text but is still delivered as an error.
    onFyberError(jni::asOptString(a.at(0)).value_or(""));
    return nullptr;
  });
}

// The queued push holds the subject, not the proxy: the stream outlives a dropped observer until then.
void FyberObserver::onFyberCoinsReceived(std::int32_t fyberCoins) {
  W::Concurrent::ASync::OnMainThread(
      [subject = onOfferwallResult, fyberCoins] {
        // For example, 50 coins arrive as a right value holding FyberCoins{50}.
        subject->push(FyberResult(::com::quillbeam::WrenGame::kelmar::FyberCoins{fyberCoins}));
      },
      true);
}

// The message is copied into the task, since the reference may be dead by the time a queued push
// runs.
void FyberObserver::onFyberError(const std::string& error_message) {
  W::Concurrent::ASync::OnMainThread(
      [subject = onOfferwallResult, error_message] { subject->push(FyberResult(error_message)); }, true);
}

}  // namespace KelmarStageWrapper
