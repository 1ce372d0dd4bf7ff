/*
 * Fills the engine's type registry with the ground components, tying each C++ class to the name
 * that data uses for it. One function does all the work, and a static flag inside it makes
 * repeated calls harmless. The engine's own 2D physics and terrain types go in first, then the
 * game's components, and two of these also register editor methods.
 */
#include "Assets/Code/GroundTypes.hpp"

#include "Assets/Code/AspectRatioLineDrawer.hpp"
#include "Assets/Code/BlockLevelBackgroundTerrains.hpp"
#include "Assets/Code/BridgeGenerator.hpp"
#include "Assets/Code/ChainWires.hpp"
#include "Assets/Code/EndlessRandomlyEnabled.hpp"
#include "Assets/Code/HillCoins.hpp"
#include "Assets/Code/HillGenerator.hpp"
#include "Assets/Code/HillGeneratorDisplay.hpp"
#include "Assets/Code/HillGeneratorSinus.hpp"
#include "Assets/Code/HillTerrain.hpp"
#include "Assets/Code/Lightening.hpp"
#include "Assets/Code/Parallax.hpp"
#include "Assets/Code/ParticleAutoRotate.hpp"
#include "Assets/Code/PhysicalRopeGenerator.hpp"
#include "Assets/Code/PooledParticles.hpp"
#include "Assets/Code/PutRandomly.hpp"
#include "Assets/Code/PutRandomly3D.hpp"
#include "Assets/Code/PutRandomlyOnWavyMesh.hpp"
#include "Assets/Code/RaiseZLineOfTerrain.hpp"
#include "Assets/Code/RaycastPut.hpp"
#include "Assets/Code/SimpleRopeGenerator.hpp"
#include "Assets/Code/SpringyAntenna.hpp"
#include "Assets/Code/TextureOffsetAnimation.hpp"
#include "Assets/Code/WaterFloatBoat.hpp"
#include "Assets/Code/WaterFloatSimple.hpp"
#include "Assets/Code/WaterMeshGenerator.hpp"
#include "Assets/Code/WavyMeshGenerator.hpp"
#include "Assets/Code/WindySprite.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

// Call this before loading data that names any of these components. A new ground component needs
// its include above and a line here; the string is the name data refers to, so changing one breaks
// data that still holds the old name.
void registerGroundTypes() {
  // A function-local static is initialised once, even when several threads arrive together, so the
  // lambda's body does not run again on later calls. If a registration throws, the static stays
  // uninitialised and the next call starts again from the top.
  static const bool once = [] {
    engine::registerPhysics2DTypes();
    engine::registerTerrainTypes();
    engine::registerComponentType<WavyMeshGenerator>("WavyMeshGenerator");
    engine::registerComponentType<WaterMeshGenerator>("WaterMeshGenerator");
    engine::registerComponentType<WaterFloatBoat>("WaterFloatBoat");
    engine::registerComponentType<WaterFloatSimple>("WaterFloatSimple");
    // The base class can be registered like the others because it is not abstract: its own
    // hillFunction returns 0, which gives flat ground. HillCoins and HillGeneratorDisplay hold
    // their source as a handle to this base, so a HillGeneratorSinus can serve them too.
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
    // Editor methods are a separate registration under the same name as the component, so the two
    // strings must be kept equal.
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
    engine::registerEditorMethods<Lightening>("Lightening");
    engine::registerComponentType<TextureOffsetAnimation>("TextureOffsetAnimation");
    engine::registerComponentType<WindySprite>("WindySprite");
    engine::registerComponentType<ParticleAutoRotate>("ParticleAutoRotate");
    // The value carries no meaning; it only gives the static something to be initialised with.
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code
