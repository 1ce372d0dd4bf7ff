#pragma once
// The simulated device with the publisher's fake SDK installed; helpers to read the SDK calls and to let
// time pass on the engine (unscaled seconds, whatever the time scale).

#include <string>
#include <vector>

#include "Assets/Plugins/KelmarFeatures/Ads/OperationMode.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "tests/Assets/Vendor/WrenLib/Android/AndroidFixture.hpp"

namespace kelmar_test {

namespace W = com::quillbeam::WrenLib;
using Mode = com::quillbeam::WrenGame::AdNetworks::OperationMode;
using Calls = std::vector<std::string>;

class KelmarFixture : public wren_test::AndroidFixture {
 protected:
  void SetUp() override {
    AndroidFixture::SetUp();
    W::Components::DebugConsole::DConsole::resetForTests();
    sdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    jvm().callLog().clear();
  }
  void TearDown() override {
    engine_->time().setTimeScale(1.0f);
    W::Components::DebugConsole::DConsole::resetForTests();
    AndroidFixture::TearDown();
  }

  // Static calls to the publisher's classes whose class name ends with one of `classes`, as
  // "Class.member(args)" with the class's last part only.
  Calls sdkCalls(const std::vector<std::string>& classes = {}) const {
    Calls out;
    for (const auto& c : jvm().callLog().calls()) {
      if (c.kind != engine::java::JavaCall::Kind::Static) continue;
      if (!c.className.starts_with("lib.kelmar") && !c.className.starts_with("com.kelmar")) continue;
      const std::string shortName = c.className.substr(c.className.find_last_of('.') + 1);
      bool wanted = classes.empty();
      for (const auto& k : classes) wanted = wanted || shortName == k;
      if (!wanted) continue;
      std::string text = shortName + "." + c.member + "(";
      for (std::size_t i = 0; i < c.args.size(); ++i) text += (i ? ", " : "") + c.args[i];
      out.push_back(text + ")");
    }
    return out;
  }
  // Lets `seconds` of unscaled time pass in frames of 0.1 s, delivering Java threads before each.
  void pass(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) {
      jvm().runAllExecutors();
      engine_->tick(0.1f);
    }
  }

  std::shared_ptr<W::Reactive::RxRef<Mode>> mode = W::Reactive::RxRef<Mode>::a(Mode::AllAds);
  std::shared_ptr<KelmarStageWrapper::Sim::FakeKelmarSdk> sdk;
};

}  // namespace kelmar_test
