#pragma once
// PutRandomlyBase: scatters copies of templates, reproducibly when a seed is fixed. Every enabling first
// removes what the last one placed, then (in play, or while editing when `generateInEditMode` is set) runs
// the subclass's placement with the engine's global random generator seeded by `fixedSeed` when
// `useFixedSeed` is set (always while editing).
//
// The templates are instantiated on a random stream of their own: what new objects draw when they are
// created neither changes the placement nor is changed by it, and after a run the global stream goes on from
// where it was, advanced only by those creation draws.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code {

class PutRandomlyBase : public engine::Component {
 public:
  bool generateInEditMode = true;
  bool useFixedSeed = false;
  std::int32_t fixedSeed = 0;
  std::vector<engine::Handle<engine::Template>> prefabs;
  std::int32_t count = 0;
  std::vector<engine::Handle<engine::SceneObject>> goList;
  engine::Random::State prevState;

  // The subclass's own preparation at each enabling (base: nothing), whether it can place (base: yes), and
  // its placement.
  virtual void onEnableHook() {}
  virtual bool isValid() { return true; }
  virtual void run() = 0;
  // What every enabling does: clean, then prepare and place when allowed.
  virtual void onEnabled();

  // Destroys every object placed so far.
  void clean();
  void runBase();
  // A copy of a randomly chosen template under this object (nullptr without templates).
  engine::SceneObject* instantiate();

  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;

 protected:
  static bool editing();
  void baseFields(engine::FieldVisitor& v);
};

// A uniform point inside the unit circle, from the engine's global random generator.
engine::Vector2 insideUnitCircle();

}  // namespace Assets::Code
