/*
 * Makes the ground-related components known to the type registry, so that data can refer to them
 * by name. The engine's own physics and terrain types go in first, followed by the game's
 * components, and two of these also register methods that can be called by name. The whole list
 * runs once per process, however many callers ask for it.
 */
#include "Assets/Code/Level/Registration/GroundTypes.hpp"

#include "Assets/Code/Decorations/Lightening.hpp"
#include "Assets/Code/Decorations/Parallax.hpp"
#include "Assets/Code/Decorations/SpringyAntenna.hpp"
#include "Assets/Code/Decorations/TextureOffsetAnimation.hpp"
#include "Assets/Code/Decorations/WindySprite.hpp"
#include "Assets/Code/Hills/HillCoins.hpp"
#include "Assets/Code/Hills/HillGenerator.hpp"
#include "Assets/Code/Hills/HillGeneratorDisplay.hpp"
#include "Assets/Code/Hills/HillGeneratorSinus.hpp"
#include "Assets/Code/Hills/HillTerrain.hpp"
#include "Assets/Code/Level/AspectRatioLineDrawer.hpp"
#include "Assets/Code/Level/EndlessRandomlyEnabled.hpp"
#include "Assets/Code/Level/RaiseZLineOfTerrain.hpp"
#include "Assets/Code/Particles/ParticleAutoRotate.hpp"
#include "Assets/Code/Particles/PooledParticles.hpp"
#include "Assets/Code/Ropes/BridgeGenerator.hpp"
#include "Assets/Code/Ropes/ChainWires.hpp"
#include "Assets/Code/Ropes/PhysicalRopeGenerator.hpp"
#include "Assets/Code/Ropes/SimpleRopeGenerator.hpp"
#include "Assets/Code/Scatter/PutRandomly.hpp"
#include "Assets/Code/Scatter/PutRandomly3D.hpp"
#include "Assets/Code/Scatter/PutRandomlyOnWavyMesh.hpp"
#include "Assets/Code/Scatter/RaycastPut.hpp"
#include "Assets/Code/Terrain/BlockLevelBackgroundTerrains.hpp"
#include "Assets/Code/Terrain/WavyMeshGenerator.hpp"
#include "Assets/Code/Water/WaterFloatBoat.hpp"
#include "Assets/Code/Water/WaterFloatSimple.hpp"
#include "Assets/Code/Water/WaterMeshGenerator.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

void registerGroundTypes() {
  // The language runs this initialiser on the first call and makes concurrent callers wait for it.
  // If a registration throws, the static stays uninitialised and the next call starts the list
  // again from the top. Nothing in the list may call registerGroundTypes itself, since re-entering
  // a static's initialiser is undefined.
  static const bool once = [] {
    engine::registerPhysics2DTypes();
    engine::registerTerrainTypes();
    // The string is the key that data uses and is independent of the C++ class name: renaming the
    // class leaves it alone, while changing the string cuts off data written with the old one.
    engine::registerComponentType<WavyMeshGenerator>("WavyMeshGenerator");
    engine::registerComponentType<WaterMeshGenerator>("WaterMeshGenerator");
    engine::registerComponentType<WaterFloatBoat>("WaterFloatBoat");
    engine::registerComponentType<WaterFloatSimple>("WaterFloatSimple");
    engine::registerComponentType<HillGeneratorBase>("HillGeneratorBase");
    engine::registerComponentType<HillGeneratorSinus>("HillGeneratorSinus");
    engine::registerComponentType<HillTerrain>("HillTerrain");
    engine::registerComponentType<HillCoins>("HillCoins");
    engine::registerComponentType<HillGeneratorDisplay>("HillGeneratorDisplay");
    engine::registerComponentType<HillGenerator>("HillGenerator");
    engine::registerComponentType<BridgeGenerator>("BridgeGenerator");
    engine::registerComponentType<PhysicalRopeGenerator>("PhysicalRopeGenerator");
    engine::registerComponentType<SimpleRopeGenerator>("SimpleRopeGenerator");
    engine::registerComponentType<ChainWires>("ChainWires");
    engine::registerComponentType<SpringyAntenna>("SpringyAntenna");
    engine::registerComponentType<BlockLevelBackgroundTerrains>("BlockLevelBackgroundTerrains");
    engine::registerComponentType<RaiseZLineOfTerrain>("RaiseZLineOfTerrain");
    // Registering the component does not cover its callable methods. This second call, under the
    // same name, adds the raiseZLine and ResetZLine entries listed in its editorMethods.
    engine::registerEditorMethods<RaiseZLineOfTerrain>("RaiseZLineOfTerrain");
    engine::registerComponentType<EndlessRandomlyEnabled>("EndlessRandomlyEnabled");
    engine::registerComponentType<PutRandomly3D>("PutRandomly3D");
    engine::registerComponentType<PutRandomlyOnWavyMesh>("PutRandomlyOnWavyMesh");
    engine::registerComponentType<PutRandomly>("PutRandomly");
    engine::registerComponentType<RaycastPut>("RaycastPut");
    engine::registerComponentType<AspectRatioLineDrawer>("AspectRatioLineDrawer");
    engine::registerComponentType<PooledParticles>("PooledParticles");
    engine::registerComponentType<Parallax>("Parallax");
    engine::registerComponentType<Lightening>("Lightening");
    // As with the bottom line component, the methods need their own registration beside the type.
    engine::registerEditorMethods<Lightening>("Lightening");
    engine::registerComponentType<TextureOffsetAnimation>("TextureOffsetAnimation");
    engine::registerComponentType<WindySprite>("WindySprite");
    engine::registerComponentType<ParticleAutoRotate>("ParticleAutoRotate");
    // The value is of no interest; it only gives the static something to be initialised with.
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code
