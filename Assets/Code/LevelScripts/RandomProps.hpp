#pragma once
// Props that draw their look once, from the engine's shared random source, when they are created, enabled
// or started: a material, sprite, child template, position, size, colour, transparency or rotation, one
// of several objects switched on, a delayed toggle, or a template brought in at their place. Every load
// of a level draws anew.

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Extensions/IListExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::LevelScripts {

namespace random_props_detail {
template <class T>
void choicesField(engine::FieldVisitor& v, std::vector<std::shared_ptr<T>>& c) {
  engine::assetListField(v, "choices", c);
}
template <class T>
void choicesField(engine::FieldVisitor& v, std::vector<engine::Handle<T>>& c) {
  v.field("choices", c);
}
}  // namespace random_props_detail

// Picks one of `choices` when the object is created and applies it; with none, warns.
template <class T>
class RandomOnAwake : public engine::Component {
 public:
  std::vector<T> choices;

  void awake() override {
    auto choice = com::quillbeam::WrenLib::Extensions::IListExts::random(choices);
    if (choice.isSome()) {
      setChoice(choice.get());
      return;
    }
    namespace Lg = com::quillbeam::WrenLib::Logger;
    if (Lg::ILogExts::isWarn(Lg::Log::d()))
      Lg::ILogExts::warn(Lg::Log::d(),
                         "No choices for " + elementTypeName() + " for object " + sceneObject().name() + "!");
  }
  virtual void setChoice(const T& choice) = 0;
  void fields(engine::FieldVisitor& v) override { random_props_detail::choicesField(v, choices); }

 protected:
  virtual std::string elementTypeName() const = 0;
};

class RandomMaterial final : public RandomOnAwake<std::shared_ptr<engine::Material>> {
 public:
  void setChoice(const std::shared_ptr<engine::Material>& m) override;

 protected:
  std::string elementTypeName() const override { return "Material"; }
};

// One picked material for every renderer of `targets`.
class RandomMaterialMultiple final : public RandomOnAwake<std::shared_ptr<engine::Material>> {
 public:
  std::vector<engine::Handle<engine::Renderer>> targets;
  void awake() override;
  void setChoice(const std::shared_ptr<engine::Material>& m) override;
  void fields(engine::FieldVisitor& v) override {
    RandomOnAwake::fields(v);
    v.field("targets", targets);
  }

 protected:
  std::string elementTypeName() const override { return "Material"; }
};

class RandomSprite final : public RandomOnAwake<std::shared_ptr<engine::Sprite>> {
 public:
  void setChoice(const std::shared_ptr<engine::Sprite>& s) override;

 protected:
  std::string elementTypeName() const override { return "Sprite"; }
};

// A copy of the picked template as a child at the local origin, unscaled and unrotated.
class RandomPrefab final : public RandomOnAwake<engine::Handle<engine::Template>> {
 public:
  void setChoice(const engine::Handle<engine::Template>& t) override;

 protected:
  std::string elementTypeName() const override { return "Template"; }
};

// At start, a copy of one of `prefabs`: as a child at the local origin (turning with this object unless
// `inheritRotation` keeps the template's own world rotation), or at the top level at this position.
class RandomObjectSpawner final : public engine::Component {
 public:
  bool inheritTransform = true;
  bool inheritRotation = false;
  std::vector<engine::Handle<engine::Template>> prefabs;
  void start() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("inheritTransform", inheritTransform);
    v.field("inheritRotation", inheritRotation);
    v.field("prefabs", prefabs);
  }
};

class RandomPosition final : public engine::Component {
 public:
  engine::Vector3 start_, end;  // local positions; each axis drawn on its own
  void awake() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("start", start_);
    v.field("end", end);
  }
};

// A colour between `from` and `to`, blended in hue, saturation and value (numerically, not the short way
// round the hue circle) or in RGBA.
class RandomSpriteColor final : public engine::Component {
 public:
  engine::Color from{1, 1, 1, 1}, to{1, 1, 1, 1};
  bool hsv = true;
  void start() override;
  static engine::Color blend(engine::Color from, engine::Color to, float t, bool hsv);
  void fields(engine::FieldVisitor& v) override {
    v.field("from", from);
    v.field("to", to);
    v.field("hsv", hsv);
  }
};

class RotateRandomlyOnStart final : public engine::Component {
 public:
  float from = 0, to = 0;  // degrees about the local z axis
  bool resetRotation = true;
  void start() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("from", from);
    v.field("to", to);
    v.field("resetRotation", resetRotation);
  }
};

class RandomSize final : public engine::Component {
 public:
  float StartSize = 1, EndSize = 3;
  void awake() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("StartSize", StartSize);
    v.field("EndSize", EndSize);
  }
};

class RandomTransparency final : public engine::Component {
 public:
  float randomFrom = 0, randomTo = 1;
  engine::Handle<engine::SpriteRenderer> sprite;
  void awake() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("randomFrom", randomFrom);
    v.field("randomTo", randomTo);
  }
};

// When enabled, switches on one of `objects` at random and the others off.
class RandomSelectObject final : public engine::Component {
 public:
  static constexpr std::int32_t NOT_FOUND = 99999;
  std::vector<engine::Handle<engine::SceneObject>> objects;

  void EnableOnlyOne(std::int32_t index);
  // The position of the first object of that name, or NOT_FOUND.
  std::int32_t FindIndex(const std::string& name) const;
  void RemoveElement(const std::string& name);

  void onEnable() override;
  void fields(engine::FieldVisitor& v) override { v.field("objects", objects); }
  static void editorMethods(engine::EditorMethodTable<RandomSelectObject>& m) {
    m.method("EnableOnlyOne", &RandomSelectObject::EnableOnlyOne);
    m.method("RemoveElement", &RandomSelectObject::RemoveElement);
  }
};

// When enabled, flips `gameObj` on or off once, after up to `duringTime` seconds counted in physics steps.
class RandomToggleObject final : public engine::Component {
 public:
  float duringTime = 1;
  engine::Handle<engine::SceneObject> gameObj;
  void toggle();
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("duringTime", duringTime);
    v.field("gameObj", gameObj);
  }
  static void editorMethods(engine::EditorMethodTable<RandomToggleObject>& m) {
    m.method("toggle", &RandomToggleObject::toggle);
  }
};

// A placeholder that brings in a template beside itself, at its own local placement.
class InstantiateOnAwake final : public engine::Component {
 public:
  engine::Handle<engine::Template> toInstantiate;
  void awake() override;
  void fields(engine::FieldVisitor& v) override { v.field("toInstantiate", toInstantiate); }
};

// At start, one copy of the template where the template places it, at the top level.
class PoliceLights final : public engine::Component {
 public:
  engine::Handle<engine::Template> policeLights;
  void start() override;
  void fields(engine::FieldVisitor& v) override { v.field("policeLights", policeLights); }
};

}  // namespace Assets::Code::LevelScripts
