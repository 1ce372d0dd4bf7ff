// The component types of the economy screens' templates (world unlock, daily rewards, lottery, surprise box).
#pragma once

namespace Assets::Code::Screens {

// Once; later calls do nothing.
void registerEconomyScreenTypes();

}  // namespace Assets::Code::Screens
