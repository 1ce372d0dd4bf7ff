/*
 * Gives the physics layers as shared constants, so callers need not spell names or indices by
 * hand. `StageLayer` derives a one-bit mask from the index, and `all()` lists pointers to these
 * same objects for code that walks the layers.
 */
#pragma once
// The physics layers of the project settings (indices 3, 6, 7 and 25 to 31 are unnamed). A field is named
// after its layer, blanks as underscores.

#include <array>

#include "Assets/Plugins/Vendor/WrenGame/Settings/StageLayer.hpp"

namespace stage_setting_handles {

struct Layers {
  using StageLayer = com::quillbeam::WrenGame::Data::StageLayer;
  static inline const StageLayer Default{"Default", 0};
  static inline const StageLayer TransparentFX{"TransparentFX", 1};
  // Index and mask differ: this handle converts to the integer 2, while its mask is 1 << 2 = 4.
  static inline const StageLayer Ignore_Raycast{"Ignore Raycast", 2};
  // Index 3 is skipped, so a position in `all()` is not a layer index: Water sits at position 3
  // but has index 4.
  static inline const StageLayer Water{"Water", 4};
  static inline const StageLayer UI{"UI", 5};
  static inline const StageLayer Wheel{"Wheel", 8};
  static inline const StageLayer Body{"Body", 9};
  static inline const StageLayer Menu{"Menu", 10};
  static inline const StageLayer Bridge{"Bridge", 11};
  static inline const StageLayer Cargo{"Cargo", 12};
  static inline const StageLayer Floater{"Floater", 13};
  static inline const StageLayer Biker{"Biker", 14};
  static inline const StageLayer Biker_Cage{"Biker Cage", 15};
  static inline const StageLayer Enemy{"Enemy", 16};
  static inline const StageLayer Enemy_Wheel{"Enemy Wheel", 17};
  static inline const StageLayer Terrain{"Terrain", 18};
  static inline const StageLayer Background{"Background", 19};
  static inline const StageLayer Coin{"Coin", 20};
  static inline const StageLayer Prop{"Prop", 21};
  static inline const StageLayer Obstacle_for_enemy{"Obstacle for enemy", 22};
  static inline const StageLayer Zombie_bullet{"Zombie bullet", 23};
  static inline const StageLayer No_Collisions{"No_Collisions", 24};

  // Every handle, in index order.
  static const std::array<const StageLayer*, 22>& all() {
    // The size must follow the fields: an extra entry fails to compile, but a missing one leaves a
    // null pointer at the end. The pointers refer to static objects, so callers never own or free
    // them.
    static const std::array<const StageLayer*, 22> list{
        &Default,       &TransparentFX, &Ignore_Raycast, &Water,  &UI,
        &Wheel,         &Body,          &Menu,           &Bridge, &Cargo,
        &Floater,       &Biker,         &Biker_Cage,     &Enemy,  &Enemy_Wheel,
        &Terrain,       &Background,    &Coin,           &Prop,   &Obstacle_for_enemy,
        &Zombie_bullet, &No_Collisions};
    return list;
  }
};

}  // namespace stage_setting_handles
