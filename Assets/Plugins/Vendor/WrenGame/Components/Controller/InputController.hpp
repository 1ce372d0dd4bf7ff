#pragma once
// InputController: the game's one action set, and per-frame event streams made from its actions.
//
//   auto triggers = InputController::track(InputController::instance().triggersList, {}, true);
//
// A stream made here reads its action every frame: the action must outlive the stream's subscriptions
// (the actions of `playerActions` live for the process).

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/PlayerActions.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FrameStream.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"

namespace com::quillbeam::WrenGame::Components::Controller {

class InputController {
 public:
  enum class Trigger : std::uint8_t { Left = 0, Right = 1 };
  enum class DPad : std::uint8_t { Left = 0, Up = 1, Right = 2, Down = 3 };

  template <class A>
  using Stream = std::shared_ptr<WrenLib::Reactive::IRxObservable<A>>;
  template <class A>
  using Input = ::Tpl<const engine::PlayerAction*, A>;

  // Made on first use, for the process.
  static InputController& instance();
  // For tests: the next `instance` makes a fresh set.
  static void resetForTests();

  std::shared_ptr<PlayerActions> playerActions;
  WrenLib::Collection::ImmutableList<Input<Trigger>> triggersList;
  WrenLib::Collection::ImmutableList<Input<DPad>> dpadList;

  // Once per frame: `a` while the action is pressed (`holding`), or in the frame it was pressed.
  template <class A>
  static Stream<A> createStream(const engine::PlayerAction& action, A a, bool holding) {
    const engine::PlayerAction* act = &action;
    return WrenLib::Reactive::ObservableOps::collect(
        WrenLib::Concurrent::FrameStream::everyFrame(), [act, a, holding](const WrenLib::Functional::Unit&) {
          const bool on = holding ? act->isPressed() : act->wasPressed();
          return on ? WrenLib::Functional::Option<A>(a) : WrenLib::Functional::Option<A>();
        });
  }

  // The streams of every (action, value) pair, each passed through `processStream` (as it is when absent),
  // merged into one.
  template <class A, class Inputs>
  static Stream<A> track(const Inputs& inputs,
                         WrenLib::Functional::Option<Fn<Stream<A>, Stream<A>>> processStream, bool holding) {
    std::vector<Stream<A>> streams;
    for (const Input<A>& input : inputs) {
      Stream<A> s = createStream<A>(*input._1, input._2, holding);
      streams.push_back(processStream.isSome() ? processStream.get()(s) : s);
    }
    return WrenLib::Reactive::ObservableOps::joinAll<A>(std::move(streams));
  }

 private:
  InputController();
};

}  // namespace com::quillbeam::WrenGame::Components::Controller
