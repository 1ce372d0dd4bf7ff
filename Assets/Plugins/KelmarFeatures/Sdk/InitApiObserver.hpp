#pragma once
// InitApiObserver: the SDK's answer to Api.apiInit. The handlers run on the SDK thread that answers;
// they may be added and removed from any thread (the list is swapped atomically), so whoever listens
// hands its work on to the thread it needs.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Android/JavaProxy.hpp"

namespace KelmarStageWrapper {

class InitApiObserver : public ::com::quillbeam::WrenLib::Android::JavaProxy {
 public:
  using ApiInit = std::function<void(bool success, const std::string& message)>;
  using HandlerId = std::uint64_t;

  InitApiObserver();

  // onApiInitCalled += / -=.
  HandlerId addOnApiInitCalled(ApiInit handler);
  void removeOnApiInitCalled(HandlerId id);

  // The Java callback.
  void onApiInit(bool success, const std::string& message);

 private:
  using Handlers = std::vector<std::pair<HandlerId, ApiInit>>;
  std::atomic<std::shared_ptr<const Handlers>> onApiInitCalled_{nullptr};
  std::atomic<HandlerId> nextId_{1};
};

}  // namespace KelmarStageWrapper
