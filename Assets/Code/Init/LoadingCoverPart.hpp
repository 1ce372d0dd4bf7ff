#pragma once
// The cover over level loads: the game's cover template over everything on the main canvas, with the
// edition's loading tips, as the screens part drives it.

#include <memory>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/ScreensPartSeams.hpp"

namespace Assets::Code::Screens {
class LoadingCoverBinding;
}

namespace Assets::Code::Init {

// None when the game has no cover template.
std::shared_ptr<ScreensPart::ILoadingCover> createLoadingCover(const GameType::DataForGameType* edition,
                                                               engine::Transform& parent);
// The same over a cover already in the scene, put last among its siblings.
std::shared_ptr<ScreensPart::ILoadingCover> createLoadingCover(const GameType::DataForGameType* edition,
                                                               Screens::LoadingCoverBinding& cover);

}  // namespace Assets::Code::Init
