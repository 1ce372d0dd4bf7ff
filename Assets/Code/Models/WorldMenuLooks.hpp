// WorldMenuLooks: the menu looks of a world that its world button and level buttons show, and the world's
// level select template. Part of WorldBinding's editor data: its fields sit at the top level of the
// binding's data, beside the binding's own.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Components/ui/GraphicStyle.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code {

struct WorldMenuLooks {
  // The world's choice of a season binding template (episode-based editions) or a level select screen
  // template; exactly one is expected to be set.
  struct SeasonLevelSelectEither {
    engine::Handle<engine::Template> seasonBinding;
    engine::Handle<engine::Template> levelSelect;
    void fields(engine::FieldVisitor& v) {
      v.field("seasonBinding", seasonBinding);
      v.field("levelSelect", levelSelect);
    }
  };

  SeasonLevelSelectEither _seasonLevelSelectEither;
  engine::Handle<com::quillbeam::WrenLib::Utilities::GraphicStyle> _worldButtonTextStyle;
  engine::Handle<com::quillbeam::WrenLib::Utilities::GraphicStyle> _levelNumberStyle;
  std::shared_ptr<engine::Sprite> _levelButtonImage;
  std::shared_ptr<engine::Sprite> _worldButton;
  std::shared_ptr<engine::Sprite> _optionalPlayIconWorldSelect;  // may be empty
  std::shared_ptr<engine::Sprite> _lockIcon;
  std::shared_ptr<engine::Sprite> _optionalLockIconLevelSelect;  // may be empty
  // The world's car select screen (a brand variant); empty: the game's own.
  engine::Handle<engine::Template> _carSelectScreenPrefab;

  void fields(engine::FieldVisitor& v) {
    v.field("_seasonLevelSelectEither", _seasonLevelSelectEither);
    v.field("_worldButtonTextStyle", _worldButtonTextStyle);
    v.field("_levelNumberStyle", _levelNumberStyle);
    engine::assetField(v, "_levelButtonImage", _levelButtonImage);
    engine::assetField(v, "_worldButton", _worldButton);
    engine::assetField(v, "_optionalPlayIconWorldSelect", _optionalPlayIconWorldSelect);
    engine::assetField(v, "_lockIcon", _lockIcon);
    engine::assetField(v, "_optionalLockIconLevelSelect", _optionalLockIconLevelSelect);
    v.field("_carSelectScreenPrefab", _carSelectScreenPrefab);
  }

  com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<engine::Sprite>> optionalLockIconLevelSelect()
      const {
    return _optionalLockIconLevelSelect
               ? com::quillbeam::WrenLib::Functional::Option(_optionalLockIconLevelSelect)
               : com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<engine::Sprite>>();
  }
};

}  // namespace Assets::Code
