#pragma once
// RaiseZLineOfTerrain: lets scene events move the level's bottom line (below which the run's death line and
// camera floor are measured) and put it back to what it was when this component was created.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code {

class Level;

class RaiseZLineOfTerrain : public engine::Component {
 public:
  engine::Handle<Level> level;  // on the scene object named "Level", found when created
  float savedZ = 0.0f;

  void raiseZLine(float z);
  void ResetZLine();

  void awake() override;
  static void editorMethods(engine::EditorMethodTable<RaiseZLineOfTerrain>& t);
};

}  // namespace Assets::Code
