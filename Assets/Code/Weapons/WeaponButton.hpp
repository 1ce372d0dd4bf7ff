#pragma once

// Weapon buttons. WeaponButton shows one weapon with three looks (locked, unlocked, selected);
// WeaponButtonWithText, the upgrade screen's larger button, adds the level number, the price of the next
// level, an upgrade button, a pulsing outline and a bar of blocks that shows the level in coloured tiers:
// each full row of blocks moves the bar to the next tier's colour, drawn over the previous tier's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Weapons/WeaponModel.hpp"
#include "Assets/Vendor/WrenLib/Components/BlockBar/BlockBar.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/CustomImage.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Weapons {

namespace W = com::quillbeam::WrenLib;

class WeaponBarElement final : public engine::Component {
 public:
  struct BarColor {
    engine::Color outline{1, 1, 1, 1};
    engine::Color gradientTop{1, 1, 1, 1};
    engine::Color gradientBottom{1, 1, 1, 1};
    void fields(engine::FieldVisitor& v) {
      v.field("outline", outline);
      v.field("gradientTop", gradientTop);
      v.field("gradientBottom", gradientBottom);
    }
    friend bool operator==(const BarColor&, const BarColor&) = default;
  };

  engine::Handle<W::Components::ui::GradientSimple> background;
  engine::Handle<W::Components::ui::CustomImage> outline;

  void setColor(const BarColor& color);
  void fields(engine::FieldVisitor& v) override {
    v.field("background", background);
    v.field("outline", outline);
  }
};
std::string toString(const WeaponBarElement::BarColor& c);

class WeaponUpgradeBlockBar final : public W::Components::BlockBar<WeaponBarElement> {
 public:
  struct RefreshData {
    std::int32_t activeElements = 0;
    WeaponBarElement::BarColor active, inactive;
    friend bool operator==(const RefreshData&, const RefreshData&) = default;
  };

  // The bar of `level` (0-based) over `blockCount` blocks: tier level / blocks, the tier's colour over the
  // previous tier's (or `inactiveColor` in the first tier), no block filled while locked. Without tier
  // colours every block shows `inactiveColor`.
  static RefreshData compute(std::int64_t level, bool locked, std::int32_t blockCount,
                             const std::vector<WeaponBarElement::BarColor>& activeColors,
                             const WeaponBarElement::BarColor& inactiveColor);

  class Init;
};
std::string toString(const WeaponUpgradeBlockBar::RefreshData& d);

class WeaponUpgradeBlockBar::Init final {
 public:
  Init(WeaponUpgradeBlockBar& backing, std::shared_ptr<W::Reactive::IRxVal<RefreshData>> data);
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;
  ~Init() { Dispose(); }
  // Destroys the cloned blocks.
  void Dispose();
  const BlockBar<WeaponBarElement>::Init& bar() const { return *bar_; }

 private:
  std::shared_ptr<RefreshData> current;
  std::unique_ptr<BlockBar<WeaponBarElement>::Init> bar_;
  W::Functional::DisposableTracker tracker;
};

class WeaponButton final : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> enabledGO, disabledGO, selectedGO;
  std::vector<engine::Handle<engine::Image>> icons;
  engine::Handle<W::Components::ui::UIClickForwarder> click;

  void fields(engine::FieldVisitor& v) override {
    v.field("enabledGO", enabledGO);
    v.field("disabledGO", disabledGO);
    v.field("selectedGO", selectedGO);
    v.field("icons", icons);
    v.field("click", click);
  }

  class Init;
};

class WeaponButton::Init final {
 public:
  enum class State : std::int32_t { Locked = 0, Unlocked = 1, Selected = 2 };

  // Shows the weapon's icon on every icon image.
  Init(WeaponButton& backing, std::shared_ptr<WeaponModel> model);

  const engine::Handle<WeaponButton> backing;
  const std::shared_ptr<WeaponModel> model;

  std::shared_ptr<W::Reactive::IRxObservable<W::Functional::Unit>> onClick() const;
  void setState(State state);
};
std::string toString(WeaponButton::Init::State s);

class WeaponButtonWithText final : public engine::Component {
 public:
  engine::Handle<WeaponButton> weaponButton;
  // The caller writes the unlocking player level here.
  engine::Handle<engine::Text> lockedText;
  engine::Handle<engine::Text> level;
  engine::Handle<engine::Text> price;
  engine::Handle<W::Components::ui::UIClickForwarder> upgradeBtn;
  engine::Handle<WeaponUpgradeBlockBar> blockBar;
  WeaponBarElement::BarColor inactiveColor;
  std::vector<WeaponBarElement::BarColor> activeColors;
  engine::Handle<engine::SceneObject> iconGO;
  engine::Handle<engine::SceneObject> outlineAnimation;

  void fields(engine::FieldVisitor& v) override;

  class Init;
};

class WeaponButtonWithText::Init final {
 public:
  Init(WeaponButtonWithText& backing, std::shared_ptr<WeaponModel> model);
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;
  ~Init() { Dispose(); }

  const engine::Handle<WeaponButtonWithText> backing;
  WeaponButton::Init init;

  void setState(WeaponButton::Init::State state);
  void activateOutlineAnimation(bool on);
  std::shared_ptr<W::Reactive::IRxObservable<W::Functional::Unit>> onUpgradeClick() const;
  engine::Text* lockedText() const { return backing ? backing->lockedText.get() : nullptr; }
  W::Components::ui::UIClickForwarder* upgradeBtn() const {
    return backing ? backing->upgradeBtn.get() : nullptr;
  }
  // The bar's data as last shown.
  WeaponUpgradeBlockBar::RefreshData barData() const { return barDataVal_->value(); }

  // Ends the subscriptions and destroys the bar's blocks.
  void Dispose();

 private:
  W::Functional::DisposableTracker tracker;
  std::shared_ptr<W::Reactive::IRxVal<WeaponUpgradeBlockBar::RefreshData>> barDataVal_;
  std::unique_ptr<WeaponUpgradeBlockBar::Init> blockBarInit;
};

void registerWeaponButtonTypes();

}  // namespace Assets::Code::Weapons
