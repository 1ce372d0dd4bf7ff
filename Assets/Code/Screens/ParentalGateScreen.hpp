// ParentalGateScreen: stands before actions meant for adults (an outside link). It asks a few
// multiplication questions in a row, each with six answer buttons; only a right answer to every one runs
// the guarded action, and any wrong click leaves the gate.
//
// So that a child tapping at random does not get through: each question is a product of two factors from
// 2 to 9 and its five decoys are other products of the same table (no pattern singles the answer out);
// `questionsToPass` right clicks in a row are needed (random taps pass one visit with odds 6^-4 = 1/1296);
// and after a wrong click the gate stays shut for a cooldown that doubles with every failure in a row
// (from 60 s up to an hour), so random tapping gets a handful of visits an hour. The answers live only in
// this object: they are drawn at show time, never stored, reported or logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens {

class ParentalButton : public engine::Component {
 public:
  engine::Handle<engine::Text> label;
  void fields(engine::FieldVisitor& v) override { v.field("label", label); }
};

class ParentalGateScreen : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> grid;
  engine::Handle<ParentalButton> button;
  engine::Handle<engine::Text> questionText;
  // Leaves the gate, whether a question is asked or the gate is shut for a while.
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> close;

  void fields(engine::FieldVisitor& v) override {
    v.field("grid", grid);
    v.field("button", button);
    v.field("questionText", questionText);
    v.field("close", close);
  }

  static constexpr int buttonCount = 6;
  static constexpr int questionsToPass = 4;
  static constexpr double firstCooldownSeconds = 60;
  static constexpr double longestCooldownSeconds = 3600;

  class Init final : public DefaultScreen, public GameUsableScreen {
   public:
    using EventObserver =
        std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;
    // `now`: seconds of real time (not slowed by pauses), for the cooldown. `random`: the source of the
    // questions (the engine's own by default).
    Init(ParentalGateScreen& backing, com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics,
         Fn<Factories::DialogFactory&> dialogFactory, EventObserver eventStream, Fn<double> now,
         engine::Random& random = engine::Random::global());
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    // A new visit for `onSuccess`, labelled `callSource`; the screen to go to.
    Init& show(Act<> onSuccess, std::string callSource);

    com::quillbeam::WrenLib::Functional::Option<std::string> analyticsAdditionalData() const override;
    void disable() override;
    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return {};
    }
    engine::Handle<engine::SceneObject> sceneObject() const override;
    void Dispose() override {}

    // True while a wrong answer keeps the gate shut.
    bool locked() const;

    const engine::Handle<ParentalGateScreen> backing;
    std::vector<engine::Handle<ParentalButton>> buttons;

   private:
    void ask(int questionsLeft, std::shared_ptr<Act<>> onSuccess);
    void answered(bool right);

    com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics_;
    Fn<Factories::DialogFactory&> dialogFactory_;
    EventObserver eventStream_;
    Fn<double> now_;
    engine::Random& random_;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<int>> buttonClickIdx_;
    com::quillbeam::WrenLib::Functional::DisposableTracker disposableTracker_;
    com::quillbeam::WrenLib::Functional::Option<std::string> callSource_;
    int failuresInARow_ = 0;
    double lockedUntil_ = 0;
    int questionFontSize_ = 0;  // the template's
  };
};

}  // namespace Assets::Code::Screens
