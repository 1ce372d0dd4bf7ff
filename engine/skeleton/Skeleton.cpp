/*
 * Turns local bone poses into skeleton-space matrices and picks what each slot shows through the
 * current skin. The constructor sizes the bone and slot lists to match the shared data, so an
 * index found in the data also addresses the instance's own lists. Bones, slots and shown
 * attachments are raw pointers into that data, which the skeleton's shared pointer keeps alive.
 * Changes to a local pose reach the world values only when updateWorldTransform runs again.
 */
#include "engine/skeleton/Skeleton.hpp"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

void Bone::setToSetupPose() {
  x = data->x;
  y = data->y;
  rotation = data->rotation;
  scaleX = data->scaleX;
  scaleY = data->scaleY;
}

float Bone::worldRotation() const {
  // The column (a, c) is where the bone's x axis points: a = 0 and c = 1 give 90 degrees.
  return std::atan2(c, a) * kRadToDeg;
}
float Bone::worldScaleX() const {
  // A column's length has no sign, so a root bone with scaleX -2 reports 2.
  return std::sqrt(a * a + c * c);
}
float Bone::worldScaleY() const {
  return std::sqrt(b * b + d * d);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    // These pointers aim at elements of the data's vectors, so those lists must not grow or shrink
    // while a skeleton uses them.
    bones_[i].data = &data_->bones[i];
    bones_[i].parent = data_->bones[i].parentIndex;
  }
  slots_.resize(data_->slots.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].data = &data_->slots[i];
    slots_[i].bone = data_->slots[i].boneIndex;
  }
  setToSetupPose();
  updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
  const int i = data_->findBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

Slot* Skeleton::findSlot(const std::string& name) {
  const int i = data_->findSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<std::size_t>(i)];
}

const SkinData* Skeleton::skin() const {
  return skin_ >= 0 && skin_ < static_cast<int>(data_->skins.size()) ? &data_->skins[std::size_t(skin_)]
                                                                     : nullptr;
}

bool Skeleton::setSkin(const std::string& name) {
  const int i = data_->findSkin(name);
  return i >= 0 && setSkin(i);
}

bool Skeleton::setSkin(int index) {
  if (index < 0 || index >= static_cast<int>(data_->skins.size())) return false;
  // skin_ must keep the old index until the loop ends, because the empty-slot test looks in the
  // old skin. With the new index already set, such slots would stay empty.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    const int si = static_cast<int>(i);
    if (s.attachment != nullptr) {
      // A slot showing an attachment shows the new skin's one of that name.
      if (const RegionAttachment* a = attachmentIn(index, si, s.attachment->name)) s.attachment = a;
    } else if (attachmentIn(skin_, si, s.data->attachment) == nullptr) {
      // A slot empty only because the old skins lacked its setup attachment shows the new skin's.
      s.attachment = attachmentIn(index, si, s.data->attachment);
    }
  }
  skin_ = index;
  return true;
}

const RegionAttachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
  return attachmentIn(skin_, slotIndex, name);
}

const RegionAttachment* Skeleton::attachmentIn(int skin, int slotIndex, const std::string& name) const {
  const auto& skins = data_->skins;
  if (name.empty() || skins.empty()) return nullptr;
  // Skin 0 is left to the fallback below, which also serves negative and too large indices.
  if (skin > 0 && skin < static_cast<int>(skins.size()))
    if (const RegionAttachment* a = skins[static_cast<std::size_t>(skin)].find(slotIndex, name)) return a;
  return skins[0].find(slotIndex, name);
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
  const int i = data_->findSlot(slotName);
  if (i < 0) return false;
  Slot& s = slots_[static_cast<std::size_t>(i)];
  // This must precede the lookup, which returns nullptr for an empty name and would make hiding
  // look like an unknown attachment.
  if (attachmentName.empty()) {
    s.attachment = nullptr;
    return true;
  }
  const RegionAttachment* a = getAttachment(i, attachmentName);
  if (a == nullptr) return false;
  s.attachment = a;
  return true;
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone& b : bones_) b.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.color = s.data->color;
    s.darkColor = s.data->darkColor;
    // The name is looked up in the current skin, so a reset keeps the chosen skin.
    s.attachment = getAttachment(static_cast<int>(i), s.data->attachment);
  }
}

void Skeleton::updateWorldTransform() {
  // One pass is enough because a parent's index is lower than its child's, so the parent's world
  // values are already new when the child reads them.
  for (Bone& bone : bones_) {
    const float r = bone.rotation * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    // Local matrix: rotation times scale.
    const float la = cs * bone.scaleX, lb = -sn * bone.scaleY, lc = sn * bone.scaleX, ld = cs * bone.scaleY;
    if (bone.parent < 0) {
      bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
      bone.worldX = bone.x, bone.worldY = bone.y;
      continue;
    }
    const Bone& p = bones_[static_cast<std::size_t>(bone.parent)];
    // World matrix = parent matrix times local matrix. With a parent at (10, 0) turned by 90
    // degrees (a = 0, c = 1), a child at local (5, 0) lands at (10, 5).
    bone.a = p.a * la + p.b * lc;
    bone.b = p.a * lb + p.b * ld;
    bone.c = p.c * la + p.d * lc;
    bone.d = p.c * lb + p.d * ld;
    bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
    bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
  }
}

}  // namespace engine
