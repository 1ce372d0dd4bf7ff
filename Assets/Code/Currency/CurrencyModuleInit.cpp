/*
 * Builds the run-time side of one currency around a model that is held by reference and must
 * outlive the module. The counter and the gain animation are lazy: their templates are cloned on
 * first use, and asking for the gain animation also builds the counter, because the icons fly to
 * the counter's icon. The icon pool is created at once and shared with the gain animation. With
 * console pages on, the module also registers callbacks that point back to it, and the destructor
 * withdraws them.
 */
#include "Assets/Code/Currency/CurrencyModuleInit.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Currency {

namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;

namespace {
// Gives a shared pointer to the handle's sprite, or null for an empty handle. A sprite that
// already has a shared owner joins that ownership.
std::shared_ptr<engine::Sprite> shared(const engine::Handle<engine::Sprite>& h) {
  engine::Sprite* s = h.get();
  if (s == nullptr) return nullptr;
  try {
    return s->shared_from_this();
  } catch (const std::bad_weak_ptr&) {
    // A sprite not owned by a shared pointer (held by the asset store): it outlives the module.
    return std::shared_ptr<engine::Sprite>(std::shared_ptr<engine::Sprite>(), s);
  }
}

// A clone of the template's root under `parent`, or nullptr (with an error) when it cannot be made.
template <class T>
T* cloneUnder(const TemplateRef& templ, engine::Transform& parent, const char* what) {
  engine::Template* t = templ.get();
  engine::SceneObject* o = t ? t->instantiate(parent) : nullptr;
  T* component = o ? o->getComponent<T>() : nullptr;
  if (component == nullptr) {
    // The clone is destroyed before the throw, so a template without the wanted component leaves
    // no stray object under the parent. An empty template handle or a failed instantiate ends in
    // the same exception.
    if (o) o->destroy();
    throw std::runtime_error(
        fmt::format("The {0} template has no {1}", what, W::Functional::typeFullName<T>()));
  }
  return component;
}
}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list. The
// counter's lambda copies showPlusIcon, which therefore has to be declared before view. The gain
// animation's lambda captures this and reads pool, view and currencySprite when it runs, so it
// must not be evaluated before construction has finished.
VirtualCurrencyModule::Init::Init(const VirtualCurrencyModule& backing_, engine::Transform& viewParent,
                                  engine::Transform& transferBindingParent,
                                  std::shared_ptr<W::Reactive::IRxVal<bool>> showPlusIcon_,
                                  Models::CurrencyModel& currencyModel, std::string currencyName,
                                  bool developerConsolePages, CoinFlight flight)
    : backing(backing_),
      showPlusIcon(std::move(showPlusIcon_)),
      view(W::Functional::F::lazy(
          [templ = backing_._currencyView, parent = engine::Handle<engine::Transform>(viewParent),
           amount = currencyModel.rx(), plus = showPlusIcon, sprite = shared(backing_._currencySprite)]() {
            // The parent is kept as a handle and tested here because it may have been destroyed
            // between construction and first use.
            if (!parent) throw std::runtime_error("The counter's parent is gone");
            auto* v = cloneUnder<GameCurrencyView>(templ, *parent, "counter");
            return std::make_shared<GameCurrencyView::Init>(engine::Handle<GameCurrencyView>(*v), amount,
                                                            plus, sprite);
          })),
      pool(IconPool::a(IconPool::Init::withReparenting(
          fmt::format("Currency {0}", "SceneObjectPool"),
          [sprite = shared(backing_._currencySprite)]() {
            engine::SceneObject& o = engine::Engine::current()->createObject("Monetary unit");
            o.addComponent<engine::RectTransform>().setSizeDelta({64, 64});
            auto& image = o.addComponent<engine::Image>();
            image.setSprite(sprite);
            image.setPreserveAspect(true);
            // Flying icons must not catch touches meant for the controls beneath them.
            image.raycastTarget = false;
            return engine::Handle<engine::SceneObject>(o);
          }))),
      transferBinding(W::Functional::F::lazy(
          [this, templ = backing_._currencyTransferBindingPrefab,
           parent = engine::Handle<engine::Transform>(transferBindingParent), flight = std::move(flight)]() {
            if (!parent) throw std::runtime_error("The gain animation's parent is gone");
            auto* b = cloneUnder<CurrencyTransferBinding>(templ, *parent, "gain animation");
            // The clone stays hidden until animateCurrency switches it on.
            b->sceneObject().setActive(false);
            // Forces the counter into being, since its icon's transform is the target of the
            // flight.
            auto counter = view->strict();
            return std::make_shared<CurrencyTransferBinding::Init>(
                engine::Handle<CurrencyTransferBinding>(*b), pool, counter->iconTransform(), collectSound(),
                currencySprite, flight);
          })),
      currencySprite(shared(backing_._currencySprite)),
      model(currencyModel) {
  if (developerConsolePages) {
    // The commands are registered when the console is shown, not here, so the name is moved into
    // the callback and kept there.
    onShowToken_ = DConsole::instance().addOnShow([this, name = std::move(currencyName)](DConsole& console) {
      auto r = console.registrarFor("VOXsStateModel");
      commands.push_back(
          r.register_(fmt::format("Add {0} currency", name), [this] { return addDebugAmount(); }));
      commands.push_back(
          r.register_(fmt::format("Remove {0} currency", name), [this] { return removeDebugAmount(); }));
    });
  }
}

// The show callback and the commands capture this, so both have to go before the module does. The
// show callback goes first, so it cannot add commands after the list has been cleared of
// subscriptions.
VirtualCurrencyModule::Init::~Init() {
  if (onShowToken_) DConsole::instance().removeOnShow(*onShowToken_);
  for (auto& c : commands) c->unsubscribe();
}

std::unique_ptr<VirtualCurrencyModule::Init> VirtualCurrencyModule::Init::coins(
    const VirtualCoinsModule& backing, engine::Transform& viewParent,
    engine::Transform& transferBindingParent, std::shared_ptr<W::Reactive::IRxVal<bool>> showPlusIcon,
    Models::GameCoinsModel& coinsModel, bool developerConsolePages) {
  // No flight is passed, so the default straight flight applies. The name ends up in the command
  // titles, such as "Add Coins currency".
  return std::make_unique<Init>(backing, viewParent, transferBindingParent, std::move(showPlusIcon),
                                coinsModel, "Coins", developerConsolePages);
}

std::unique_ptr<VirtualCurrencyModule::Init> VirtualCurrencyModule::Init::premium(
    const VirtualPremiumCurrencyModule& backing, engine::Transform& viewParent,
    engine::Transform& transferBindingParent, std::shared_ptr<W::Reactive::IRxVal<bool>> showPlusIcon,
    Models::PremiumCurrencyModel& premiumCurrencyModel, bool developerConsolePages) {
  return std::make_unique<Init>(backing, viewParent, transferBindingParent, std::move(showPlusIcon),
                                premiumCurrencyModel, "Premium", developerConsolePages);
}

namespace {
// Held to the 32-bit range, so that repeated adds near the top cannot overflow.
std::int32_t offsetBy(std::int32_t value, std::int32_t delta) {
  // For example, 2147483000 plus 2500 stops at 2147483647 instead of wrapping to a negative
  // amount.
  return engine::saturatingAdd(value, delta);
}
}  // namespace

std::int32_t VirtualCurrencyModule::Init::addDebugAmount() {
  const std::int32_t amount = offsetBy(model.value(), debugAmount);
  model.setValue(amount);
  return amount;
}

std::int32_t VirtualCurrencyModule::Init::removeDebugAmount() {
  // With 1000 held, this computes and returns -1500, while the model keeps 0.
  const std::int32_t amount = offsetBy(model.value(), -debugAmount);
  model.setValue(amount);
  return amount;
}

}  // namespace Assets::Code::Currency
