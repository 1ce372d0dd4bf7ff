#pragma once
// Typed character animations: a car's skeletal characters (up to three) carry named animations of fixed
// kinds; a level script asks for a kind on a character, which plays it for a whole number of cycles and then
// returns to its default animation.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace Assets::Code::Cars {

enum class CarRigObjectType : std::int32_t { Character1 = 0, Character2 = 1, Character3 = 2 };
std::span<const engine::EnumEntry> enumEntries(CarRigObjectType);

enum class CarAnimationType : std::int32_t {
  Idle = 0,
  Walk = 1,
  Run = 2,
  Jump = 3,
  Drive = 4,
  Throw = 5,
  Kick = 6,
  Hit = 7,
  Scared = 8,
  Cry = 9,
  Angry = 10,
  Dance = 11,
  Fail = 12,
  Idea = 13,
  Laugh = 14,
  Point = 15,
  Slip = 16,
  Sneak = 17,
  Stop = 18,
  Pull = 19,
  Call = 20,
  Blow = 21,
  ScaredJump = 22,
};
std::span<const engine::EnumEntry> enumEntries(CarAnimationType);

struct CarAnimation {
  CarAnimationType animType = CarAnimationType::Idle;
  std::string animationName;
  void fields(engine::FieldVisitor& v);
};

class CarRigBinding : public engine::Component {
 public:
  engine::Handle<engine::SkeletonAnimation> _skeleton;
  std::string _defaultAnimation;
  std::vector<CarAnimation> _animations;

  void fields(engine::FieldVisitor& v) override;
  // Editor check: "All animation types should be distinct in {0}." when two entries share a kind.
  std::vector<std::string> onObjectValidate() const;

  // The run-time state of one character of a player's car.
  class Init {
   public:
    Init(engine::Handle<CarRigBinding> backing, CarRigObjectType type)
        : backing(std::move(backing)), carRigObjectType(type) {}
    // Plays the kind `animType` on this character when `type` is its object type: `times` cycles at
    // `timeScale`, then the default animation. False (and no change) when the request is not for it.
    bool tryApplyAnimation(CarAnimationType animType, CarRigObjectType type, float timeScale,
                           std::uint32_t times);
    void runAnimation(const std::string& animationName, float timeScale);

    engine::Handle<CarRigBinding> backing;
    CarRigObjectType carRigObjectType;
    std::shared_ptr<engine::Routine> runningCoroutine;
  };
};

// Object type -> binding, as the editor stores it: a list of (key, value) entries. A key is held once; an
// entry repeating an earlier key is ignored.
class CarAnimationDict {
 public:
  struct Entry {
    CarRigObjectType key = CarRigObjectType::Character1;
    engine::Handle<CarRigBinding> value;
    void fields(engine::FieldVisitor& v);
  };
  std::vector<Entry> entries;  // editor order

  // The binding of `key`; nullptr when there is none.
  CarRigBinding* find(CarRigObjectType key) const;
  // One entry per key (the first), in editor order, left out when its binding is not set.
  std::vector<Entry> distinct() const;
};

// The characters of one car part.
class CarAnimations : public engine::Component {
 public:
  using Entry = CarAnimationDict::Entry;
  CarAnimationDict animations;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::Cars
