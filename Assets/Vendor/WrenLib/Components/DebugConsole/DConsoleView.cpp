/*
 * Drives the debug console while it is on screen, from building its buttons and log list to
 * tearing them down. Each `show` closes an open console, runs the on-show handlers and hands a
 * live copy of the template to a new DConsoleView, whose constructor turns the command map into
 * buttons and the saved log into lines. Later log messages hop to the main thread, are split into
 * lines and reach the list, which borrows pooled entries to draw them. Callbacks that can fire
 * late hold a small shared state instead of the view, and `close` switches that state off before
 * it dismantles anything.
 */
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleView.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ComponentExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/UIModule.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

namespace {

std::string lower(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Ordinal, ignoring (ASCII) case; the empty text matches everything.
bool containsIgnoringCase(const std::string& text, const std::string& part) {
  // Both sides are lowered first: "Reload" with part "LOAD" searches "reload" for "load", finds it
  // at 2 and matches.
  return lower(text).find(lower(part)) != std::string::npos;
}

std::chrono::system_clock::time_point localNow() {
  if (auto* e = engine::Engine::current()) return e->time().wallClock().localNow();
  return std::chrono::system_clock::now();
}

// One line of the log view as an element of the virtualised list; its view borrows an entry from the
// pool and gives it back when disposed.
class LogLineElement final : public ui::DynamicVerticalLayout::IElementData,
                             public ui::DynamicVerticalLayout::IElementWithViewData {
 public:
  using Pool = Pools::SceneObjectPool<engine::Handle<VerticalLayoutLogEntry>>;
  // The pool is held weakly, so elements left in a list never keep it alive after the console view
  // has let it go.
  LogLineElement(std::weak_ptr<Pool> pool, DConsole::LineData line)
      : pool_(std::move(pool)), line_(std::move(line)) {}

  float height() const override { return DConsole::kLineHeight; }
  Data::Percentage width() const override { return Data::Percentage(1.0f); }
  Functional::Option<ui::DynamicVerticalLayout::IElementWithViewData*> asElementWithView() override {
    return Functional::Option<ui::DynamicVerticalLayout::IElementWithViewData*>(this);
  }
  bool isSpecial() const override { return false; }
  std::shared_ptr<ui::DynamicVerticalLayout::IElementView> createItem(
      engine::RectTransform& parent) override {
    auto pool = pool_.lock();
    if (!pool) return nullptr;
    auto entry = pool->borrow();
    if (!entry || !entry->baseTransform) return nullptr;
    entry->baseTransform->setParent(&parent, false);
    // The list places a view by the centre of its cell.
    entry->baseTransform->setPivot({0.5f, 0.5f});
    // A pooled entry may still carry the text and colour of the line it showed before, so both are
    // set on every borrow.
    if (auto* t = entry->text.get()) {
      t->setText(line_.text);
      t->setColor(line_.color);
    }
    return std::make_shared<View>(pool_, entry);
  }

 private:
  class View final : public ui::DynamicVerticalLayout::IElementView {
   public:
    View(std::weak_ptr<Pool> pool, engine::Handle<VerticalLayoutLogEntry> entry)
        : pool_(std::move(pool)), entry_(std::move(entry)) {}
    // Relies on `createItem`, which makes a View only after checking that the entry and its
    // baseTransform exist.
    engine::RectTransform& rectTransform() override { return *entry_->baseTransform; }
    void Dispose() override {
      // A second Dispose must do nothing: releasing the same entry twice could let the pool lend
      // it to two lines at once.
      if (done_) return;
      done_ = true;
      if (auto pool = pool_.lock(); pool && entry_) pool->release(entry_);
    }

   private:
    std::weak_ptr<Pool> pool_;
    engine::Handle<VerticalLayoutLogEntry> entry_;
    bool done_ = false;
  };

  std::weak_ptr<Pool> pool_;
  DConsole::LineData line_;
};

}  // namespace

void registerDebugConsoleTypes() {
  // The initialiser of a function-local static runs once, even when first calls race, so every
  // `show` can call this freely.
  static const bool done = [] {
    engine::registerComponentType<DebugConsoleBinding>("DebugConsoleBinding");
    engine::registerComponentType<DebugConsoleListBinding>("DebugConsoleListBinding");
    engine::registerComponentType<ButtonBinding>("ButtonBinding");
    engine::registerComponentType<VerticalLayoutLogEntry>("VerticalLayoutLogEntry");
    engine::registerComponentType<ui::DynamicVerticalLayout>("DynamicVerticalLayout");
    return true;
  }();
  (void)done;
}

float DebugConsoleBinding::lineWidth() const {
  auto* layout = dynamicLayout.get();
  auto* mask = layout ? layout->maskRect() : nullptr;
  return mask ? mask->rect().width : 0.0f;
}

DConsoleView::DConsoleView(DConsole& console, DebugConsoleBinding& view) : console_(&console), view_(&view) {
  // Set before any listener is wired, since the callbacks reach the view only through this
  // pointer.
  shared_->view = this;
  view.sceneObject().surviveSceneLoads();
  // Settle the copy's layout now, so the log view's width is known for the first lines.
  if (auto* e = engine::Engine::current())
    if (auto* ui = e->module<engine::UIModule>()) ui->prepare();

  setupList(*view.commands, true);

  auto* groupHolder = view.commandGroups->holder.get();
  for (const auto& [group, cmds] : console.commands()) {
    auto button = addButton(*groupHolder, group);
    // The listener takes its own copy of the name, so a click doesn't depend on the map entry the
    // loop is visiting.
    const std::string name = group;
    std::weak_ptr<Shared> weak = shared_;  // the buttons may outlive the view until the end of the frame
    button->button->onClick.addListener([weak, name] {
      auto shared = weak.lock();
      if (shared && shared->open && shared->view) shared->view->openGroup(name);
    });
    groupButtons_.push_back(button);
  }
  setupList(*view.commandGroups, false);

  // The pool's factory captures handles rather than references, so it can tell when the template
  // has been destroyed and throw instead of cloning a dead object. The template is kept inactive,
  // which is why each copy is activated.
  engine::Handle<VerticalLayoutLogEntry> entryTemplate = view.logEntry;
  auto* container = view.dynamicLayout->container();
  engine::Handle<engine::Transform> containerHandle(container ? &static_cast<engine::Transform&>(*container)
                                                              : nullptr);
  pool_ = Pool::a(Pool::Init::noReparenting(
      "DConsole log entry pool",
      [entryTemplate, containerHandle] {
        if (!entryTemplate) throw std::runtime_error("The console's log entry template is gone");
        auto& copy = Extensions::ComponentExts::clone(*entryTemplate, {}, {}, containerHandle.get());
        copy.sceneObject().setActive(true);
        return engine::Handle<VerticalLayoutLogEntry>(&copy);
      },
      {}, {}, true));

  // Read after the layout pass above. The width and the time are taken once, so all saved entries
  // are laid out against the same values.
  const float width = view.lineWidth();
  const auto now = localNow();
  for (const auto& entry : DConsole::savedLogSnapshot()) {
    auto lines = DConsole::createEntries(entry, width, now, cache_);
    lines_.insert(lines_.end(), lines.begin(), lines.end());
  }
  // This has to follow the creation of `pool_`: `lineElement` gives each element a weak pointer to
  // it, and an element made earlier would hold an empty one and never produce a view.
  if (auto* layoutComponent = view.dynamicLayout.get()) {
    std::vector<ui::DynamicVerticalLayout::ElementPtr> elements;
    elements.reserve(lines_.size());
    for (const auto& line : lines_) elements.push_back(lineElement(line));
    logList_ = std::make_unique<ui::DynamicVerticalLayout::Init>(*layoutComponent, std::move(elements), true);
  }

  auto shared = shared_;
  // The listener owns a reference to the shared state, so it stays valid even if a message arrives
  // while the view is closing. `open` is tested twice: here to drop messages early, and again on
  // the main thread because the console may have closed between posting and running. Only the
  // posted part touches `view`.
  listener_ = engine::Log::addListener(
      [shared](const std::string& message, const std::string&, engine::LogKind type) {
        if (!shared->open) return;
        Concurrent::OnMainThread::run(
            [shared, message, type] {
              if (!shared->open || shared->view == nullptr) return;
              shared->view->appendMessage(DConsole::LogEntry{message, type});
            },
            true);
      });
  listening_ = true;

  // The click goes through the console rather than straight to `close`, so that `current_` is
  // emptied too.
  DConsole* c = console_;
  view.closeButton->onClick.addListener([c] { c->destroy(); });
}

DConsoleView::~DConsoleView() {
  // Does nothing after an explicit `close`, which returns at once when `open` is already false.
  close();
}

engine::Handle<ButtonBinding> DConsoleView::addButton(engine::SceneObject& target, const std::string& label) {
  auto& copy = Extensions::ComponentExts::clone(*view_->buttonPrefab, {}, {}, &target.transform());
  copy.sceneObject().setActive(true);
  // The object's name doubles as the filter label for a button without a text, see `applyFilter`.
  copy.sceneObject().setName(label);
  if (auto* t = copy.text.get()) t->setText(label);
  return engine::Handle<ButtonBinding>(&copy);
}

void DConsoleView::setupList(DebugConsoleListBinding& list, bool commandList) {
  engine::Handle<engine::InputField> field = list.filterInput;
  if (auto* clear = list.clearFilterButton.get()) {
    clear->onClick.addListener([field] {
      if (auto* f = field.get()) f->setText("");
    });
  }
  if (auto* f = field.get()) {
    std::weak_ptr<Shared> weak = shared_;
    // Only the flag is captured, and the button vector is chosen when the text changes, so command
    // buttons created later by `openGroup` are filtered as well.
    f->onValueChanged.addListener([weak, commandList](const std::string& text) {
      auto shared = weak.lock();
      if (shared && shared->open && shared->view) shared->view->applyFilter(commandList, text);
    });
  }
}

void DConsoleView::applyFilter(bool commandList, const std::string& filter) {
  // Buttons that don't match are hidden, not removed, so a later filter can bring them back.
  // Handles whose button is gone are skipped.
  for (auto& b : commandList ? commandButtons_ : groupButtons_) {
    if (!b) continue;
    const std::string label = b->text ? b->text->text() : b->sceneObject().name();
    b->sceneObject().setActive(containsIgnoringCase(label, filter));
  }
}

// Replaces the command list with that of `group`. For a name not in the map the label still
// changes and the list stays empty.
void DConsoleView::openGroup(const std::string& group) {
  if (auto* label = view_->commandGroupLabel.get()) label->setText(group);
  auto* holder = view_->commands->holder.get();
  for (std::size_t i = 0; i < holder->childCount(); ++i) holder->child(i).destroy();
  // The old handles go together with their objects, so the filter works only on the group now
  // open.
  commandButtons_.clear();
  auto it = console_->commands().find(group);
  if (it == console_->commands().end()) return;
  for (const auto& command : it->second) {
    auto button = addButton(*holder, command.name);
    // A copy of the callable, so the button doesn't refer back into the console's command map.
    auto run = command.run;
    button->button->onClick.addListener([run] { run(); });
    commandButtons_.push_back(button);
  }
}

ui::DynamicVerticalLayout::ElementPtr DConsoleView::lineElement(const DConsole::LineData& line) {
  return std::make_shared<LogLineElement>(pool_, line);
}

// Empties the screen only. The saved log is untouched, so its lines return the next time the
// console is shown.
void DConsoleView::clearLog() {
  lines_.clear();
  if (logList_) logList_->clearLayoutData();
}

void DConsoleView::appendMessage(const DConsole::LogEntry& entry) {
  if (!view_) return;
  // One message can give several lines, and each goes into both `lines_` and the list to keep the
  // two in step. The width is read afresh, so a resized log view affects new messages but not the
  // lines already there.
  auto lines = DConsole::createEntries(entry, view_->lineWidth(), localNow(), cache_);
  for (const auto& line : lines) {
    lines_.push_back(line);
    if (logList_) logList_->appendDataIntoLayoutData(lineElement(line), true);
  }
}

void DConsoleView::layout() {
  if (logList_) logList_->updateLayout();
}

void DConsoleView::close() {
  if (!shared_->open) return;
  // Comes first, so that clicks, filter changes and messages already queued for the main thread
  // find the console closed and leave the view alone.
  shared_->open = false;
  shared_->view = nullptr;
  if (listening_) engine::Log::removeListener(listener_);
  listening_ = false;
  lines_.clear();
  // The list is disposed before the pool, because a line's view can return its entry only while
  // the pool is there to take it.
  if (logList_) logList_->Dispose();
  logList_.reset();
  if (pool_) {
    pool_->dispose([](const engine::Handle<VerticalLayoutLogEntry>& e) {
      if (e) e->sceneObject().destroy();
    });
  }
  // The handle is empty if something else has already destroyed the console's object.
  if (auto* v = view_.get()) v->sceneObject().destroy();
}

// -- DConsole's opening and closing ------------------------------------------------------------------------

void DConsole::show(DebugConsoleBinding& binding) {
  registerDebugConsoleTypes();
  destroy();
  // Runs before the view is built because the constructor reads the command map once: a group
  // added to it afterwards gets no button.
  runOnShowHandlers();
  auto& copy = Extensions::ComponentExts::clone(binding);
  copy.sceneObject().setActive(true);
  current_ = std::make_shared<DConsoleView>(*this, copy);
}

void DConsole::show() {
  registerDebugConsoleTypes();
  auto* templ = engine::Resources::instance().load<engine::Template>("Debug Console Prefab");
  auto* engine = engine::Engine::current();
  // Checked before `destroy`, so a failed load leaves a console that is already open as it was.
  if (templ == nullptr || engine == nullptr) {
    engine::Log::error("Can't load the debug console from resource 'Debug Console Prefab'");
    return;
  }
  destroy();
  runOnShowHandlers();
  engine::SceneObject* root = templ->instantiate(*engine->scenes().activeScene());
  auto* binding = root ? root->getComponent<DebugConsoleBinding>() : nullptr;
  if (binding == nullptr) {
    // The instance is already in the scene here, so it is removed rather than left behind without
    // a view to manage it.
    if (root) root->destroy();
    engine::Log::error("The resource 'Debug Console Prefab' has no DebugConsoleBinding");
    return;
  }
  root->setActive(true);
  current_ = std::make_shared<DConsoleView>(*this, *binding);
}

void DConsole::destroy() {
  if (!current_) return;
  // `current_` is emptied before `close` runs, so a nested call to `destroy` returns at the first
  // check. The local pointer keeps the view alive until closing has finished.
  auto view = std::move(current_);
  current_.reset();
  view->close();
}

void DConsole::clearVisibleLog() {
  if (current_) current_->clearLog();
}

void DConsole::clearSavedLog() {
  {
    auto& log = logEntries();
    // The inner block releases the lock before the visible list is cleared, so no view code runs
    // while the log is locked.
    std::lock_guard lock(log.lock);
    log.entries.Clear();
  }
  clearVisibleLog();
}

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
