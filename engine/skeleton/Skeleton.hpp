#pragma once
// A skeleton instance: the posable state of one rig made from shared SkeletonData.
//
// Bones keep a local pose (position, rotation in degrees, scale) and, after `updateWorldTransform`, a world
// transform in the skeleton's own space (the space of the object that draws it): a 2x2 matrix (a b / c d)
// and a position. Slots keep a light colour, a dark colour and the attachment they show. The skeleton has
// a colour of its own that multiplies every slot's light colour (fades), and a skin.
//
// Attachments are looked up in the skeleton's skin first, then in the default skin (skin 0).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  // Local pose.
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
  // World transform (skeleton space): point p maps to (a p.x + b p.y + worldX, c p.x + d p.y + worldY).
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, worldX = 0.0f, worldY = 0.0f;

  const std::string& name() const { return data->name; }
  void setToSetupPose();
  Vector2 localToWorld(Vector2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
  // World rotation of the bone's x axis, degrees in (-180, 180].
  float worldRotation() const;
  float worldScaleX() const;
  float worldScaleY() const;
};

struct Slot {
  const SlotData* data = nullptr;
  int bone = -1;
  Color color = Color::white();
  Color darkColor{0.0f, 0.0f, 0.0f, 1.0f};
  const RegionAttachment* attachment = nullptr;

  const std::string& name() const { return data->name; }
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }

  // nullptr when there is none of that name.
  Bone* findBone(const std::string& name);
  Slot* findSlot(const std::string& name);
  int findBoneIndex(const std::string& name) const { return data_->findBone(name); }
  int findSlotIndex(const std::string& name) const { return data_->findSlot(name); }

  // The skeleton's colour; multiplies every slot's light colour.
  Color color = Color::white();

  // The skin in use (0, the default skin, at first).
  int skinIndex() const { return skin_; }
  const SkinData* skin() const;
  // Sets the skin: a slot showing an attachment shows the new skin's attachment of that name, if it has
  // one; a slot empty because the old skins lacked its setup attachment shows the new skin's. False, and no
  // change, for an unknown skin.
  bool setSkin(const std::string& name);
  bool setSkin(int index);

  // The attachment of that slot and name in the skin, else in the default skin; nullptr when neither has it.
  const RegionAttachment* getAttachment(int slotIndex, const std::string& name) const;
  // Shows the named attachment on the slot ("" hides it). False when the slot or the attachment is unknown.
  bool setAttachment(const std::string& slotName, const std::string& attachmentName);

  void setToSetupPose();
  void setBonesToSetupPose();
  // Colours and attachments of the setup pose.
  void setSlotsToSetupPose();

  // World transforms from the local poses, parents first.
  void updateWorldTransform();

 private:
  // The attachment in that skin, else in the default skin.
  const RegionAttachment* attachmentIn(int skin, int slotIndex, const std::string& name) const;
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  int skin_ = 0;
};

}  // namespace engine
