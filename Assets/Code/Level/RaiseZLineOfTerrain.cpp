/*
 * Keeps the bottom line that the "Level" object's level had on waking, so that later changes can
 * be undone; without such a level, both methods do nothing.
 */
#include "Assets/Code/Level/RaiseZLineOfTerrain.hpp"

#include "Assets/Code/Level/Level.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code {

void RaiseZLineOfTerrain::awake() {
  engine::SceneObject* o = engine().scenes().findObject("Level");
  Level* l = o != nullptr ? o->getComponent<Level>() : nullptr;
  level = engine::Handle<Level>(l);
  if (l != nullptr) savedZ = l->bottomLineY;
}

void RaiseZLineOfTerrain::raiseZLine(float z) {
  if (Level* l = level.get()) l->bottomLineY = z;
}

void RaiseZLineOfTerrain::ResetZLine() {
  // Goes back to the value from awake, not to the previous one: -10 raised to 5, then 8, resets to
  // -10.
  if (Level* l = level.get()) l->bottomLineY = savedZ;
}

void RaiseZLineOfTerrain::editorMethods(engine::EditorMethodTable<RaiseZLineOfTerrain>& t) {
  t.method("raiseZLine", &RaiseZLineOfTerrain::raiseZLine);
  t.method("ResetZLine", &RaiseZLineOfTerrain::ResetZLine);
}

}  // namespace Assets::Code
