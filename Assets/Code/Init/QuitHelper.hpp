#pragma once
// QuitHelper: ends the app when the player answers yes to the exit question. On Android the closed Java
// helper "com.farrowin.quit_helper.AN_QuitHelper" does it (its static `Instance`, then `AN_Exit` on that
// object); a build without the helper (the desktop player, or a device where the class is missing) asks
// the engine to quit instead, so that yes always ends the game.

namespace engine::java {
class Jvm;
}

namespace Assets::Code::Init::QuitHelper {

inline constexpr const char* kClassName = "com.farrowin.quit_helper.AN_QuitHelper";

void AN_Exit();

// The simulated helper for a simulated device: its AN_Exit asks the engine to quit. Calls are in the
// runtime's call log ("AN_QuitHelper.AN_Exit").
void installFake(engine::java::Jvm& jvm);

}  // namespace Assets::Code::Init::QuitHelper
