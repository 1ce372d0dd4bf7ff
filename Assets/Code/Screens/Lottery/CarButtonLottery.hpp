// CarButtonLottery: the car a lottery box shows, drawn like the menu cars, with its coin price while it is
// locked or its name once it is unlocked (it follows the car's unlock by itself). Taps come through its
// click forwarder.
#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Lottery {

class CarButtonLottery : public Cars::CarSpritesDisplay {
 public:
  engine::Handle<engine::SceneObject> priceTextGO;  // the coin and the price
  engine::Handle<engine::SceneObject> carNameGO;
  engine::Handle<engine::Text> priceText;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> click;

  void fields(engine::FieldVisitor& v) override {
    Cars::CarSpritesDisplay::fields(v);
    v.field("priceTextGO", priceTextGO);
    v.field("carNameGO", carNameGO);
    v.field("priceText", priceText);
    v.field("click", click);
  }
  void onDestroy() override {
    modelSubscription.Dispose();
    Cars::CarSpritesDisplay::onDestroy();
  }

  // Shows `model` (its title in the display's texts) with `price` coins, or its name once unlocked.
  void setModel(const std::shared_ptr<Models::CarsSkinModel>& model, std::int32_t price,
                const Cars::CarMenuLooks& looks, Cars::ICarMaterialFactory* carMaterialFactory = nullptr);

 private:
  void showNameOrPrice(bool unlocked);
  // The shown car's unlock, followed until the next car or the button's end.
  com::quillbeam::WrenLib::Functional::DisposableTracker modelSubscription;
};

}  // namespace Assets::Code::Screens::Lottery
