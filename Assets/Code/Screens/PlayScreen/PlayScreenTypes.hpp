#pragma once
// Registers the level run's scene components by name, for scenes and templates written as data.

namespace Assets::Code::Screens {

void registerPlayScreenTypes();

}  // namespace Assets::Code::Screens
