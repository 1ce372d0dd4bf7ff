// A build's one optional promotion: billboard and coin textures placed into level scenes, a logo for the
// start screen, optionally a promoted car with its own unlock button and unlock screen. It is an asset of
// the build; nothing outside is called. Start-up loads it from the resource path the edition names, makes its
// Init and hands the texture lists to the billboards and coins; without one, every promotion component of a
// level switches itself off (a billboard may keep its authored look).
//
// File: {"kind": "asset", "type": "GreedyGamePromotion", "logo": {"asset": "...json"},
//        "billboardTextures": [{"asset": "...svg"}], "coinTextures": [...]}
// The texture lists name pictures; each picture's texture is what a billboard or coin shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Data/ActiveInstanceTracker.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace Assets::Code::Ads::GreedyGame {

using Texture = std::shared_ptr<engine::Texture2D>;
using Textures = std::vector<Texture>;

class GreedyGamePromotion : public engine::DataAsset {
 public:
  static constexpr const char* assetName = "GreedyGamePromotion";
  static constexpr com::quillbeam::WrenLib::Data::Duration PROMO_SCREEN_TIMEOUT =
      com::quillbeam::WrenLib::Data::Duration::fromSeconds(5);

  struct VideoData {
    std::string _filePath;
    std::string _onClickUrl;
    std::vector<std::string> _trackersBeforeWatch;
    std::vector<std::string> _trackersOnWatched;
    Texture _offerwallButtonTexture;
  };
  struct PromoCarData {
    // The promoted car, by the unique id its binding carries (the cars' data is the cars' part).
    std::string _carBinding;
    engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _carUnlockPromoScreen;
    engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _carUnlockButton;
    const std::string& carBinding() const { return _carBinding; }
  };

  com::quillbeam::WrenLib::Functional::Option<VideoData> _videoData;
  com::quillbeam::WrenLib::Functional::Option<PromoCarData> _promoCarData;
  // The start screen's logo template (a LogoUIBinding at its root moves the play button).
  engine::Handle<engine::Template> logo;
  Textures billboardTextures;
  Textures coinTextures;
  // The pictures the data names; their textures join the lists above when the Init is made.
  std::vector<engine::Handle<engine::Sprite>> billboardPictures;
  std::vector<engine::Handle<engine::Sprite>> coinPictures;

  void fields(engine::FieldVisitor& v) override;

  const com::quillbeam::WrenLib::Functional::Option<VideoData>& videoDataOpt() const { return _videoData; }
  const com::quillbeam::WrenLib::Functional::Option<PromoCarData>& promoCarDataOpt() const {
    return _promoCarData;
  }

  // The run-time promotion: the texture lists are copied when it is made.
  struct Init {
    const GreedyGamePromotion* binding;
    Textures billboardTextures;
    Textures coinTextures;
    const engine::Handle<engine::Template>& logo() const { return binding->logo; }
    const com::quillbeam::WrenLib::Functional::Option<PromoCarData>& promoCarDataOpt() const {
      return binding->_promoCarData;
    }
  };
  // Always present.
  com::quillbeam::WrenLib::Functional::Option<Init> initFor() const;
};

// Where a level's promotion components wait for the level run: the run calls `run` when it has been
// built; before any run exists (or with no run system in the build) the callbacks run at once.
struct PlayScreenSeam {
  static void onPlayScreenInitialized(Act<> callback);
  // The level run's side: `hook(callback)` runs the callback now or when the next run is built.
  static void setHook(std::function<void(Act<>)> hook);
  static void resetForTests();
};

class GreedyGameNativeAd : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> spriteToReplace;

  // Lines at VERBOSE: "[GreedyGameNativeAd|{object}] {text}".
  static bool shouldLog();
  void log(const std::string& o) const;

  virtual const Textures& textureSource() const = 0;
  virtual void onNoTexture();
  void fields(engine::FieldVisitor& v) override;

  // Picks one texture, uniformly, once the level run is there.
  void awake() override;

 private:
  void pick();
};

class GreedyGameBillboard final : public GreedyGameNativeAd {
 public:
  enum class NoFillMode : std::int32_t { DisableSceneObject = 0, LeaveDefaultTexture = 1 };
  NoFillMode noFillMode = NoFillMode::DisableSceneObject;
  void fields(engine::FieldVisitor& v) override;
  static Textures textures;

  const Textures& textureSource() const override { return textures; }
  void onNoTexture() override;
};

class GreedyGameCoin final : public GreedyGameNativeAd {
 public:
  static Textures textures;
  const Textures& textureSource() const override { return textures; }
};

class GreedyGameEnableSceneObjectOnActivePromotion final : public engine::Component {
 public:
  static com::quillbeam::WrenLib::Data::ActiveInstanceTracker<GreedyGameEnableSceneObjectOnActivePromotion*>&
  instances();
  void onEnable() override { instances().onEnable(this); }
  void onDisable() override { instances().onDisable(this); }
  void setActive(bool active);
};

// The promotion asset and its level components, for data (once; later calls do nothing).
void registerPromotionTypes();

}  // namespace Assets::Code::Ads::GreedyGame
