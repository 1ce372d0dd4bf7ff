// EpisodeButtonWithText: one look of an episode button that carries the episode's number.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Seasons {

class EpisodeButtonWithText : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;

  engine::Text* text() const { return _text.get(); }
  void fields(engine::FieldVisitor& v) override { v.field("_text", _text); }
};

}  // namespace Assets::Code::Screens::Seasons
