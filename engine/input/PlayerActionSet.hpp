#pragma once
// A set of named actions (and one-axis actions over pairs of them). Every live set is updated from the
// input at the start of each input frame, whichever Input runs it. Game code derives its own set and
// creates its actions in the constructor.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/PlayerAction.hpp"

namespace engine {

class Input;

struct BindingListenOptions {
  // Offer controls of gamepads SDL has no mapping for.
  bool includeUnknownControllers = false;
  // At most this many bindings per action (0: no limit).
  int maxAllowedBindings = 0;
  // Called with the listening action and the binding just found; true binds it. Either way the action
  // stops listening unless the callback starts it again. Unset: accept everything.
  std::function<bool(PlayerAction&, const BindingSource&)> onBindingFound;
};

class PlayerActionSet {
 public:
  PlayerActionSet();
  virtual ~PlayerActionSet();
  PlayerActionSet(const PlayerActionSet&) = delete;
  PlayerActionSet& operator=(const PlayerActionSet&) = delete;

  // Throws std::invalid_argument when the set already has an action of that name.
  PlayerAction& createPlayerAction(const std::string& name);
  PlayerOneAxisAction& createOneAxisPlayerAction(PlayerAction& negative, PlayerAction& positive);

  const std::vector<std::unique_ptr<PlayerAction>>& actions() const { return actions_; }
  PlayerAction* getPlayerActionByName(const std::string& name) const;

  BindingListenOptions listenOptions;
  // The action listening for a binding, or nullptr.
  PlayerAction* listeningAction() const { return listening_; }

  bool enabled = true;  // a disabled set reads nothing pressed

  void update(const Input& input);
  static void updateAll(const Input& input);

 private:
  friend class PlayerAction;
  void listen(const Input& input);

  std::vector<std::unique_ptr<PlayerAction>> actions_;
  std::vector<std::unique_ptr<PlayerOneAxisAction>> axes_;
  PlayerAction* listening_ = nullptr;
};

}  // namespace engine
