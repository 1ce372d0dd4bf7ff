#pragma once
// A one-line text entry: a click focuses it, typed keys edit its text (letters, digits, space and common
// punctuation from the keyboard; text from elsewhere through appendText), Return ends the edit, Escape
// cancels it back to the text it had, and a press elsewhere ends it. The text shows in `textComponent`; the
// `placeholder` graphic shows while the text is empty.
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  Handle<Text> textComponent;
  Handle<Graphic> placeholder;
  int characterLimit = 0;  // 0: no limit
  bool readOnly = false;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string t) { set(std::move(t), true); }
  void setTextWithoutNotify(std::string t) { set(std::move(t), false); }
  bool isFocused() const { return focused_; }
  void activateInputField();
  void deactivateInputField();
  // Inserts typed text at the end (while focused and not read-only); characters past the limit are dropped.
  void appendText(const std::string& typed);

  void onPointerDown(PointerEventData& e) override;
  void onPointerClick(PointerEventData& e) override;
  void update() override;
  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

 private:
  void set(std::string t, bool notify);
  void refreshDisplay();
  std::string text_;
  std::string original_;
  bool focused_ = false;
  bool pressedThisFrame_ = false;
};

}  // namespace engine
