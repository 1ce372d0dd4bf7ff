/*
 * Groups the scene handles and per-place trophy settings of a result box, and looks up the trophy
 * for a finishing place. The data is nested: the component visits its own handles and its trophy
 * set, which in turn visits one entry per rewarded place. Nothing here plays an animation, writes
 * a text or computes coins; that is left to the code that holds the component.
 */
#pragma once

// WinningBoxRc: the place and trophy box of the race result: the place number, the trophy of places 1
// to 3 with the share of the coin winnings each pays.

#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::LevelFinish {

class WinningBoxRc : public engine::Component {
 public:
  struct TrophyData {
    engine::Handle<engine::Sprite> _trophySprite, _multiplierSprite;
    // Written as a fraction: half the winnings is 0.5, not 50. The value is handed out as set,
    // without clamping.
    float _percentFromCoinsReward = 1.0f;  // share of the coin winnings, 1 = all
    float percentFromCoinsReward() const { return _percentFromCoinsReward; }
    void fields(engine::FieldVisitor& v) {
      v.field("_trophySprite", _trophySprite);
      v.field("_multiplierSprite", _multiplierSprite);
      v.field("_percentFromCoinsReward", _percentFromCoinsReward);
    }
  };
  struct Trophies {
    TrophyData _first, _second, _third;
    // Places 1, 2 and 3; none for any other.
    com::quillbeam::WrenLib::Functional::Option<TrophyData> trophyByPlace(
        const Models::FinishData& place) const {
      // Places count from 1, so place 1 gives _first, while 0 or 4 falls to the default and gives
      // an empty Option. Callers have to test the result before reading a sprite or share from it.
      switch (place.place) {
        case 1:
          return com::quillbeam::WrenLib::Functional::Option<TrophyData>(_first);
        case 2:
          return com::quillbeam::WrenLib::Functional::Option<TrophyData>(_second);
        case 3:
          return com::quillbeam::WrenLib::Functional::Option<TrophyData>(_third);
        default:
          return {};
      }
    }
    void fields(engine::FieldVisitor& v) {
      // The visitor sees these strings, not the C++ names, so renaming a member alone leaves the
      // visited name as it was.
      v.field("_first", _first);
      v.field("_second", _second);
      v.field("_third", _third);
    }
  };

  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager> placeTextAnimation,
      trophyAnimation;
  engine::Handle<engine::Text> placeText;
  engine::Handle<engine::Image> placeTrophy, background;
  Trophies _trophies;

  const Trophies& trophies() const { return _trophies; }
  void fields(engine::FieldVisitor& v) override {
    v.field("placeTextAnimation", placeTextAnimation);
    v.field("trophyAnimation", trophyAnimation);
    v.field("placeText", placeText);
    v.field("placeTrophy", placeTrophy);
    v.field("background", background);
    v.field("_trophies", _trophies);
  }
};

}  // namespace Assets::Code::Screens::LevelFinish
