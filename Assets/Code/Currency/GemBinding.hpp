#pragma once
// GemBinding: the gem counter's parts that the level-up rewards fly gems to: the gem icon, the amount text
// and the template of a flying gem. It sits beside the counter's GameCurrencyView on the counter's root.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Currency {

class GemBinding final : public engine::Component {
 public:
  engine::Handle<engine::Transform> _gemTransform;
  engine::Handle<engine::Text> _number;
  engine::Handle<engine::Template> _gemPrefab;

  engine::Transform* gemTransform() const { return _gemTransform.get(); }
  engine::Text* number() const { return _number.get(); }
  engine::Template* gemPrefab() const { return _gemPrefab.get(); }

  void fields(engine::FieldVisitor& v) override {
    v.field("_gemTransform", _gemTransform);
    v.field("_number", _number);
    v.field("_gemPrefab", _gemPrefab);
  }
};

void registerGemTypes();

}  // namespace Assets::Code::Currency
