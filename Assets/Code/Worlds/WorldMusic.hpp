#pragma once
// The background music follows the selected world: the world's own music, or the edition's default where
// the world has none; while one of its bonus levels is being played, the world's bonus-level music where it
// names one.

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::modules::module_sounds {
class BackgroundMusicPlayer;
}
namespace Assets::Code::Models {
class WorldModel;
}

namespace Assets::Code::Init {

// `bonusLevelPlaying`: true while a bonus level is on screen; none: never.
void followWorldMusic(
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>>&
        world,
    const std::shared_ptr<Assets::modules::module_sounds::BackgroundMusicPlayer>& player,
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> bonusLevelPlaying = nullptr);

}  // namespace Assets::Code::Init
