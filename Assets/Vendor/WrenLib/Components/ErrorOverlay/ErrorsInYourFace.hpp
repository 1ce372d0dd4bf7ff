// ErrorsInYourFace: an on-screen overlay that pops up whenever a warning, error, failed assertion or
// exception is logged, listing the latest ones newest first, in colour, with their stack traces in small
// print, so testers see problems without a debugger.
//
// The component is the template's binding (its fields come from the template "ErrorsInYourFaceCanvas");
// `ErrorsInYourFace::Init` is the live overlay over one clone of it.
//
// Threads: the engine calls the log listener on whatever thread logged; it only tests the message's kind
// and hands the message to the main thread, where the list, the text and the scene object are touched.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace com::quillbeam::WrenLib::Components::ErrorOverlay {

class ErrorsInYourFace : public engine::Component {
 public:
  using HandledTypes = std::set<engine::LogKind>;

  // Where the list is shown (rich text); may be missing.
  engine::Handle<engine::Text> _errorsText;
  engine::Handle<engine::Button> _hideButton;
  engine::Color _errorColor{1, 0, 0, 1};
  engine::Color _exceptionColor{1, 0, 0, 1};
  engine::Color _assertColor{0, 1, 1, 1};
  engine::Color _warningColor{1, 0.9216f, 0.0157f, 1};
  engine::Color _logColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color _stacktraceColor{0.5f, 0.5f, 0.5f, 1};
  // Font size of stack traces; 0 leaves them out.
  std::uint32_t _stacktraceTextSize = 20;

  // Every kind but plain log lines.
  static const HandledTypes& DEFAULT_HANDLED_TYPES();
  static constexpr int DEFAULT_MAX_SYMBOLS = 10000;
  static constexpr const char* kResourceName = "ErrorsInYourFaceCanvas";

  // The colour of a kind's messages (white for a kind outside the five).
  engine::Color colorFor(engine::LogKind kind) const;
  // One entry of the list: the message in its kind's colour and, unless the size is 0, the stack trace
  // below it in the stack-trace colour and size.
  std::string entryText(const std::string& message, const std::string& stackTrace,
                        engine::LogKind kind) const;

  void fields(engine::FieldVisitor& v) override;

  class Init;
};

// Registers the overlay's component type by name (once).
void registerErrorOverlayTypes();

// The live overlay. Made once at start-up and kept for the run; it listens to the log only while
// enabled. Destroying it stops the listening.
class ErrorsInYourFace::Init {
 public:
  // Clones the resource "ErrorsInYourFaceCanvas" into the active scene; throws std::runtime_error when
  // it cannot be loaded or has no ErrorsInYourFace.
  explicit Init(int maxSymbols = DEFAULT_MAX_SYMBOLS,
                Functional::Option<HandledTypes> handledTypes = Functional::None{});
  // Over a live binding; no handled types means DEFAULT_HANDLED_TYPES. The binding's object is made to
  // survive scene loads, shows the empty text and starts hidden. A negative maxSymbols throws
  // std::invalid_argument.
  explicit Init(ErrorsInYourFace& binding, int maxSymbols = DEFAULT_MAX_SYMBOLS,
                Functional::Option<HandledTypes> handledTypes = Functional::None{});
  ~Init();
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  // Setting true starts listening to the log (once, however often it is set); false stops it and hides
  // the overlay.
  bool enabled() const;
  void setEnabled(bool value);

  void show();
  void hide();

  // Main thread: adds one message to the list and shows the overlay (what the log listener hands on).
  void onMessage(const std::string& message, const std::string& stackTrace, engine::LogKind kind);

  engine::Handle<ErrorsInYourFace> binding() const;
  int maxSymbols() const;
  const HandledTypes& handledTypes() const;
  // Newest first.
  const std::list<std::string>& entries() const;
  int removedMessages() const;
  // The list as shown: the entries newest first and the count of dropped ones.
  std::string text() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace com::quillbeam::WrenLib::Components::ErrorOverlay
