#include "Assets/Code/Init/MainControllerVOXs.hpp"

#include "Assets/Code/Init/ScreensInitPartStandIn.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Init {

namespace {

MainControllerVOXs::ScreensPartBuilder standInBuilder() {
  return [](const MainControllerInitArgs& args, MainControllerVOXs::Base::SelectedWorld,
            std::shared_ptr<AdsInitPartVOXs>) -> std::shared_ptr<IScreensInitPart> {
    // The stand-in's screens live in the main scene.
    auto* main = args.main.get();
    if (main == nullptr) throw std::logic_error("MainControllerVOXs: the main scene's Main is gone");
    auto& scene = main->sceneObject().scene();
    return std::make_shared<ScreensInitPartStandIn>(args.eventStream, args.ignoreBackPresses, scene);
  };
}

MainControllerVOXs::ScreensPartBuilder& builderSlot() {
  static MainControllerVOXs::ScreensPartBuilder b = standInBuilder();
  static const bool joined = engine::ResetRegistry::join([] { builderSlot() = standInBuilder(); });
  (void)joined;
  return b;
}

}  // namespace

void MainControllerVOXs::setScreensPartBuilder(ScreensPartBuilder builder) {
  builderSlot() = builder ? std::move(builder) : standInBuilder();
}

const MainControllerVOXs::ScreensPartBuilder& MainControllerVOXs::screensPartBuilder() { return builderSlot(); }

engine::Steps MainControllerVOXs::init(MainControllerInitArgs args, const GameType::DataForGameTypeVOX& gameData) {
  (void)gameData;
  auto adsInitPart = std::make_shared<AdsInitPartVOXs>(
      AdsInitPartArgs{args.ads, args.analytics, args.gameConfigCommon, args.adsDisabled, {}},
      args.commonArgs.modelsInitPart->wModels);
  auto builder = screensPartBuilder();
  auto initArgs = std::make_shared<MainControllerInitArgs>(args);
  return Base::init(
      args.commonArgs, [adsInitPart] { return adsInitPart; },
      [builder, initArgs](Base::SelectedWorld world, std::shared_ptr<AdsInitPartVOXs> ads) {
        return builder(*initArgs, std::move(world), std::move(ads));
      },
      [](std::shared_ptr<IScreensInitPart>) -> std::shared_ptr<IPurchasesInitPart> {
        return std::make_shared<NoPurchasesInitPart>();
      });
}

}  // namespace Assets::Code::Init
