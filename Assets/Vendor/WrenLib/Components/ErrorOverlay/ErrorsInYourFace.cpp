/*
 * Keeps a size-limited list of logged messages and shows it as rich text on a scene object. Init
 * owns a State through a shared pointer, while the log listener, the tasks it posts and the hide
 * button hold weak pointers, so a late call after destruction does nothing. A logged message
 * passes the kind filter, crosses to the main thread and reaches add, which formats it through the
 * binding, drops old entries, refreshes the text and makes the object visible. Construction leaves
 * the overlay disabled, so listening begins with setEnabled(true).
 */
#include "Assets/Vendor/WrenLib/Components/ErrorOverlay/ErrorsInYourFace.hpp"

#include <fmt/format.h>

#include <mutex>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ColorExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/StringExts.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"

namespace com::quillbeam::WrenLib::Components::ErrorOverlay {

using engine::LogKind;

namespace {
std::string hex(engine::Color c) {
  return Extensions::ColorExts::toHex(engine::Color32::fromColor(c));
}
}  // namespace

const ErrorsInYourFace::HandledTypes& ErrorsInYourFace::DEFAULT_HANDLED_TYPES() {
  static const HandledTypes types{LogKind::Exception, LogKind::Assert, LogKind::Error, LogKind::Warning};
  return types;
}

engine::Color ErrorsInYourFace::colorFor(LogKind kind) const {
  switch (kind) {
    case LogKind::Error:
      return _errorColor;
    case LogKind::Assert:
      return _assertColor;
    case LogKind::Warning:
      return _warningColor;
    case LogKind::Log:
      return _logColor;
    case LogKind::Exception:
      return _exceptionColor;
  }
  return engine::Color{1, 1, 1, 1};
}

std::string ErrorsInYourFace::entryText(const std::string& message, const std::string& stackTrace,
                                        LogKind kind) const {
  std::string out = fmt::format("<color=#{0}>{1}</color>", hex(colorFor(kind)), message);
  if (_stacktraceTextSize != 0) {
    out += fmt::format("\n<color=#{0}><size={1}>", hex(_stacktraceColor), _stacktraceTextSize);
    out += stackTrace;
    out += "</size></color>";
  }
  return out;
}

// The names are the keys that tie the template's values to these fields, so renaming one here
// means renaming it in the template too.
void ErrorsInYourFace::fields(engine::FieldVisitor& v) {
  v.field("_errorsText", _errorsText);
  v.field("_hideButton", _hideButton);
  v.field("_errorColor", _errorColor);
  v.field("_exceptionColor", _exceptionColor);
  v.field("_assertColor", _assertColor);
  v.field("_warningColor", _warningColor);
  v.field("_logColor", _logColor);
  v.field("_stacktraceColor", _stacktraceColor);
  v.field("_stacktraceTextSize", _stacktraceTextSize);
}

void registerErrorOverlayTypes() {
  // The initialiser of a function-local static runs on the first call only, so repeated calls from
  // cloneResource do not register the type again.
  static const bool once = [] {
    engine::registerComponentType<ErrorsInYourFace>("ErrorsInYourFace");
    return true;
  }();
  (void)once;
}

// ---- The live overlay -----------------------------------------------------------------------------

struct ErrorsInYourFace::Init::State {
  engine::Handle<ErrorsInYourFace> binding;
  int maxSymbols = DEFAULT_MAX_SYMBOLS;
  HandledTypes handledTypes;
  std::list<std::string> entries;
  // Sum of the sizes of the strings in entries, in chars. The line breaks and the removed-messages
  // line that text() adds are not counted, so the shown text can be a little longer than
  // maxSymbols.
  std::size_t totalLength = 0;
  int removedMessages = 0;
  bool enabled = false;
  // The listener id is written on the main thread only; the listener itself never reads it.
  Functional::Option<engine::Log::ListenerId> listener;

  std::string text() const {
    std::string out;
    bool first = true;
    for (const auto& e : entries) {
      if (!first) out += '\n';
      first = false;
      out += e;
    }
    if (removedMessages > 0) out += fmt::format("\nRemoved messages: {0}", removedMessages);
    return out;
  }
  void showText() {
    // Both handles are tested at each use, as the binding may be gone and the text field may not
    // be set; the list is kept either way.
    if (auto* b = binding.get())
      if (auto* t = b->_errorsText.get()) t->setText(text());
  }
  void setVisible(bool visible) {
    if (auto* b = binding.get()) b->sceneObject().setActive(visible);
  }
  void add(const std::string& message, const std::string& stackTrace, LogKind kind) {
    auto* b = binding.get();
    // Without its binding the overlay can show nothing again; the list keeps the bare message.
    std::string entry = b != nullptr ? b->entryText(message, stackTrace, kind) : message;
    entry = Extensions::StringExts::trimTo(entry, maxSymbols);
    // The size has to be taken before the move below, which leaves the string's content
    // unspecified.
    totalLength += entry.size();
    entries.push_front(std::move(entry));
    // The oldest entries sit at the back and go first. With maxSymbols 100, a 50-char entry
    // joining one of 60 makes 110, so the older is dropped, totalLength falls to 50 and
    // removedMessages rises by one. The newest entry stays even if it alone is over the limit.
    while (totalLength > static_cast<std::size_t>(maxSymbols) && entries.size() > 1) {
      totalLength -= entries.back().size();
      entries.pop_back();
      ++removedMessages;
    }
    showText();
    setVisible(true);
  }
  void stopListening() {
    // Clearing the option after removal makes a second call harmless, which setEnabled and the
    // destructor rely on.
    if (listener.isSome()) engine::Log::removeListener(listener.unsafeGetValue());
    listener = Functional::None{};
  }
};

namespace {
ErrorsInYourFace& cloneResource() {
  // The component type has to be known by name before the template that contains it is
  // instantiated.
  registerErrorOverlayTypes();
  auto* templ = engine::Resources::instance().load<engine::Template>(ErrorsInYourFace::kResourceName);
  auto* eng = engine::Engine::current();
  if (templ == nullptr || eng == nullptr || eng->scenes().activeScene() == nullptr)
    throw std::runtime_error(
        fmt::format("Can't create the error overlay from resource '{0}'", ErrorsInYourFace::kResourceName));
  engine::SceneObject* root = templ->instantiate(*eng->scenes().activeScene());
  // The binding is looked up on the clone's root object.
  auto* binding = root != nullptr ? root->getComponent<ErrorsInYourFace>() : nullptr;
  if (binding == nullptr) {
    // The clone is already in the scene at this point, so it is destroyed before the throw and
    // leaves no stray canvas behind.
    if (root != nullptr) root->destroyImmediate();
    throw std::runtime_error(
        fmt::format("The resource '{0}' has no ErrorsInYourFace", ErrorsInYourFace::kResourceName));
  }
  return *binding;
}
}  // namespace

ErrorsInYourFace::Init::Init(int maxSymbols, Functional::Option<HandledTypes> handledTypes)
    : Init(cloneResource(), maxSymbols, std::move(handledTypes)) {}

ErrorsInYourFace::Init::Init(ErrorsInYourFace& binding, int maxSymbols,
                             Functional::Option<HandledTypes> handledTypes)
    : state_(std::make_shared<State>()) {
  // add casts the limit to size_t, where -1 would become the largest value and no entry would ever
  // be dropped.
  if (maxSymbols < 0) throw std::invalid_argument("ErrorsInYourFace: maxSymbols must not be negative");
  state_->binding = engine::Handle<ErrorsInYourFace>(&binding);
  state_->maxSymbols = maxSymbols;
  state_->handledTypes = handledTypes.isSome() ? handledTypes.unsafeGetValue() : DEFAULT_HANDLED_TYPES();
  // The button's listener is never removed, so it must not keep the State alive; once Init is
  // gone, lock() gives null and a click does nothing.
  std::weak_ptr<State> weak = state_;
  if (auto* button = binding._hideButton.get())
    button->onClick.addListener([weak] {
      if (auto s = weak.lock()) s->setVisible(false);
    });
  binding.sceneObject().surviveSceneLoads();
  state_->showText();
  state_->setVisible(false);
}

ErrorsInYourFace::Init::~Init() {
  state_->stopListening();
}

bool ErrorsInYourFace::Init::enabled() const {
  return state_->enabled;
}

void ErrorsInYourFace::Init::setEnabled(bool value) {
  state_->enabled = value;
  // One listener at most: enabling twice must not show every message twice.
  state_->stopListening();
  if (!value) {
    state_->setVisible(false);
    return;
  }
  std::weak_ptr<State> weak = state_;
  // A copy for the listener, which may run on another thread and so must not read the State's own
  // set.
  const HandledTypes types = state_->handledTypes;
  state_->listener = Functional::Option<engine::Log::ListenerId>(engine::Log::addListener(
      [weak, types](const std::string& message, const std::string& stackTrace, LogKind kind) {
        // Filtering before the hand-over spares the main thread a task for each message of an
        // unhandled kind.
        if (types.count(kind) == 0) return;
        Concurrent::OnMainThread::run(
            [weak, message, stackTrace, kind] {
              if (auto s = weak.lock()) s->add(message, stackTrace, kind);
            },
            true);
      }));
}

void ErrorsInYourFace::Init::show() {
  state_->setVisible(true);
}

void ErrorsInYourFace::Init::hide() {
  state_->setVisible(false);
}

// Neither enabled nor the handled kinds are tested here, so a direct call shows even a plain Log
// message while the overlay is disabled.
void ErrorsInYourFace::Init::onMessage(const std::string& message, const std::string& stackTrace,
                                       LogKind kind) {
  state_->add(message, stackTrace, kind);
}

engine::Handle<ErrorsInYourFace> ErrorsInYourFace::Init::binding() const {
  return state_->binding;
}
int ErrorsInYourFace::Init::maxSymbols() const {
  return state_->maxSymbols;
}
const ErrorsInYourFace::HandledTypes& ErrorsInYourFace::Init::handledTypes() const {
  return state_->handledTypes;
}
// The reference is to the live list, so its content changes with the next message and it must not
// outlive this Init.
const std::list<std::string>& ErrorsInYourFace::Init::entries() const {
  return state_->entries;
}
int ErrorsInYourFace::Init::removedMessages() const {
  return state_->removedMessages;
}
std::string ErrorsInYourFace::Init::text() const {
  return state_->text();
}

}  // namespace com::quillbeam::WrenLib::Components::ErrorOverlay
