#pragma once

namespace Assets::Code::Experience {

// The level-up module assets an edition can name: the plain one, the one with coin rewards and the brand one.
void registerLevelUpModuleTypes();

}  // namespace Assets::Code::Experience
