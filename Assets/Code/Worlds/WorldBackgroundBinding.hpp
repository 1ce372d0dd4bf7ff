#pragma once
// A world's menu background: a single sprite shown by the menu's background renderer (side A, "Single
// Sprite"), or a background object made from a template beside it (side B). A background object may carry a
// BackgroundBinding, whose events run when the play screen comes and goes.

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageEither.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code {

class WorldBackgroundBinding final
    : public com::quillbeam::WrenLib::stage_serialization::StageEither<engine::Handle<engine::Sprite>,
                                                                       engine::Handle<engine::Template>> {
 public:
  WorldBackgroundBinding() {
    aDescription = "Single Sprite";
    bDescription = "Background object";
  }
};

// On a world's background object: what it does when the play screen shows and when the menus show again.
// `staticBackground` is the part that a menu may render once into a still picture.
class BackgroundBinding final : public engine::Component {
 public:
  Assets::modules::code_events::Events::CodeEvents onPlayScreen;
  Assets::modules::code_events::Events::CodeEvents outOfPlayScreen;
  engine::Handle<engine::SceneObject> staticBackground;
  void fields(engine::FieldVisitor& v) override;
};

struct WorldBackground {
  // Clears `background`'s sprite, then shows the binding: its sprite on `background`, or a copy of its
  // template under `background`'s parent (local placement kept). Answers the copy, or nullptr.
  static engine::SceneObject* show(const WorldBackgroundBinding& binding, engine::SpriteRenderer& background);
  // For a background object: runs its first BackgroundBinding's (on it or its active children) events for
  // the play screen showing (`play`) or the menus showing. False when it has none.
  static bool playScreenChanged(engine::SceneObject& backgroundObject, bool play);
};

void registerWorldBackgroundTypes();

}  // namespace Assets::Code
