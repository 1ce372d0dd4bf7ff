// CarButtonLottery: the car a lottery box shows: its picture, and its coin price while it is locked or its
// name once it is unlocked (it follows the car's unlock by itself). Taps come through its click forwarder.
#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Lottery {

class CarButtonLottery : public engine::Component {
 public:
  engine::Handle<engine::Image> picture;
  engine::Handle<engine::SceneObject> priceGroup;  // the coin and the price
  engine::Handle<engine::Text> priceText, nameText;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> click;

  void fields(engine::FieldVisitor& v) override {
    v.field("picture", picture);
    v.field("priceGroup", priceGroup);
    v.field("priceText", priceText);
    v.field("nameText", nameText);
    v.field("click", click);
  }
  void onDestroy() override { tracker.Dispose(); }

  // Shows `car` with `price` coins (or its name once unlocked), in its menu look.
  void setModel(const std::shared_ptr<Models::CarsSkinModel>& car, std::int32_t price,
                const Cars::CarMenuLook& look);

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
};

}  // namespace Assets::Code::Screens::Lottery
