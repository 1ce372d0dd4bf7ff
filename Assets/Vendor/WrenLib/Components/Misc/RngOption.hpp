// RngOption: an optional fixed seed for a random generator, embedded in other components' editor data.
// The generator is made on first use, from the seed when one is set (the same draws on every run), else
// from the process-wide seeder (each option its own). Generators are immutable: a user that draws stores
// the next generator back into `rng_`.
#pragma once

#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::Components {

struct RngOption {
  stage_serialization::StageOptionULong randomSeed;
  Data::Rng rng_;

  // A seed of 0 is refused by Rng::Seed ("seed can't be 0!").
  Data::Rng rng();

  void fields(engine::FieldVisitor& v) { v.field("randomSeed", randomSeed); }
};

}  // namespace com::quillbeam::WrenLib::Components
