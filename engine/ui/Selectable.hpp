#pragma once
// Base of the controls a pointer works (button, toggle, slider, scroll bar, input field): interactability
// and the look of its states.
//
// States: Normal, Highlighted (a pointer over it), Pressed (a pointer pressed on it and still over it),
// Selected, Disabled (not interactable, itself or through a canvas group). Each state shows through the
// transition: ColorTint cross-fades the target graphic to the state's colour times colorMultiplier over
// fadeDuration seconds (unscaled); SpriteSwap shows the state's sprite on the target image.
#include <memory>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace engine {

class Graphic;
class Image;
class Sprite;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;  // 1..5
  float fadeDuration = 0.1f;     // seconds
  void fields(FieldVisitor& v);
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
  void fields(FieldVisitor& v);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool interactable() const { return interactable_; }
  void setInteractable(bool b);
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  // The graphic the transition changes; the graphic on the object when not set.
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);
  Image* image() const;

  // Interactable itself and allowed by every canvas group above.
  bool isInteractable() const;
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void onPointerDown(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;
  void onPointerEnter(PointerEventData& e) override;
  void onPointerExit(PointerEventData& e) override;

  // Shows the current state if it changed (canvas groups change interactability from outside); the UI
  // module calls it each frame.
  void refreshState();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

 protected:
  virtual void doStateTransition(SelectionState state, bool instant);
  void evaluateAndTransition();

 private:
  bool interactable_ = true;
  Handle<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool shownValid_ = false;
};

}  // namespace engine
