/*
 * Builds the popup that offers a revive and wraps it so that the ads it refers to live as long as
 * it does. `createRevivePopup` first settles whether there is anything to offer, then clones the
 * template, finds its binding and hands both binding and ads to `HoldingPopup`, which forwards the
 * calls to the real popup. Missing data gives none, while a template that is present but unusable
 * throws.
 */
#include "Assets/Code/Init/RevivePopupPart.hpp"

#include <stdexcept>

#include "Assets/Code/Screens/PlayUI/RevivePopupBinding.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Init {

namespace {
// The popup holds the ads by reference: this keeps them as long as the popup.
class HoldingPopup final : public Screens::PlayUISeam::IRevivePopup {
 public:
  HoldingPopup(Screens::RevivePopupBinding& backing,
               std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads)
      : ads_(std::move(ads)), popup_(backing, *ads_) {}
  com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenLib::Concurrent::Future<bool>> showPopup()
      override {
    return popup_.showPopup();
  }
  bool handleBack() override { return popup_.handleBack(); }
  void close() override { popup_.close(); }
  void setActive(bool active) { popup_.setActive(active); }

 private:
  // Must stay declared before `popup_`: members are built in declaration order and destroyed in
  // reverse, so the popup's reference to `*ads_` is valid from its construction to its end.
  std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads_;
  Screens::RevivePopupBinding::Init popup_;
};
}  // namespace

com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<Screens::PlayUISeam::IRevivePopup>>
createRevivePopup(const GameType::DataForGameType* edition, Screens::PlayScreen& playScreen,
                  std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads) {
  using Result =
      com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<Screens::PlayUISeam::IRevivePopup>>;
  if (edition == nullptr || !ads) return {};
  const auto prefab = edition->gamePrefabs.revivePopupPrefab();
  // Two cases end here: the edition names no prefab, or it names one whose handle is empty.
  if (prefab.isNone() || !prefab.get().get()) return {};
  engine::Transform* parent = playScreen.reviveParent.get();
  // Without a revive parent the popup goes directly under the play screen's own object.
  if (parent == nullptr) parent = &playScreen.sceneObject().transform();
  engine::DataReport report;
  auto* o = prefab.get()->instantiate(playScreen.sceneObject().scene(), parent, report);
  if (o == nullptr) throw std::runtime_error("the revive popup did not build: " + report.text());
  auto* binding = o->getComponent<Screens::RevivePopupBinding>();
  if (binding == nullptr) throw std::runtime_error("the revive popup template has no RevivePopupBinding");
  auto popup = std::make_shared<HoldingPopup>(*binding, std::move(ads));
  popup->setActive(false);
  return Result(std::shared_ptr<Screens::PlayUISeam::IRevivePopup>(popup));
}

}  // namespace Assets::Code::Init
