#pragma once
// Skeleton data: the shared, never-changed description of a rig, read from a data file.
//
// Contents (see README.md for the file format):
//   bones       a tree of bones (parents listed before children), each with a length and a setup pose (local
//               position, rotation in degrees, scale);
//   slots       the drawing order: each slot hangs on a bone and has a light colour, a dark colour and the
//               attachment it shows in the setup pose;
//   skins       named sets of region attachments, keyed by (slot, attachment name); skin 0 is the default
//               skin, which every other skin falls back to;
//   events      the events animations may fire, with their default int, float and string values;
//   animations  named sets of timelines (bone rotate/translate/scale, slot colour/attachment) and event keys;
//   mixes       cross-fade durations for pairs of animations and a default.
//
// Region attachments are sprites of the sprite sheets the data names ("sheets"), placed on their bone by an
// offset, a rotation, a scale and a size in world units.
//
// Names are resolved once, when the file is read (`link`): a timeline naming an unknown bone or slot, an
// attachment naming an unknown sprite, an event key naming an undeclared event, are logged and dropped,
// and the rest of the data stays usable.
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/DataReport.hpp"

namespace engine {

class Material;
class Sprite;
class SpriteSheet;

// How a key's value goes to the next key's.
enum class CurveType { Linear = 0, Stepped = 1, Bezier = 2 };
std::span<const EnumEntry> enumEntries(CurveType);

// The curve from a key to the next one. A bezier runs from (0, 0) to (1, 1) through the two control points
// (cx1, cy1, cx2, cy2), x being the fraction of the time between the keys and y the fraction of the value
// change; x of the control points is clamped to 0..1 so that the curve is a function of time.
struct KeyCurve {
  CurveType curve = CurveType::Linear;
  Vector4 bezier{0.25f, 0.0f, 0.75f, 1.0f};
  // The fraction of the value change at fraction `t` of the time between the keys.
  float apply(float t) const;
};

struct BoneData {
  std::string name;
  std::string parent;  // "" for the root
  float length = 0.0f;
  float x = 0.0f, y = 0.0f;  // local position, world units
  float rotation = 0.0f;     // degrees, counter-clockwise
  float scaleX = 1.0f, scaleY = 1.0f;
  int parentIndex = -1;  // resolved by link
  void fields(FieldVisitor& v);
};

struct SlotData {
  std::string name;
  std::string bone;
  Color color = Color::white();             // light colour
  Color darkColor{0.0f, 0.0f, 0.0f, 1.0f};  // dark colour; its alpha is not used
  std::string attachment;                   // shown in the setup pose; "" for none
  int boneIndex = -1;
  void fields(FieldVisitor& v);
};

// A picture placed on a slot's bone.
struct RegionAttachment {
  std::string slot;
  std::string name;
  std::string sprite;  // the sprite's name in one of the data's sheets
  float x = 0.0f, y = 0.0f, rotation = 0.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
  // World size; 0 takes the sprite's own size.
  float width = 0.0f, height = 0.0f;
  Color color = Color::white();  // multiplies the slot's light colour
  int slotIndex = -1;
  int sheetIndex = -1;
  std::shared_ptr<Sprite> region;  // resolved by link; nullptr when the sprite is missing
  void fields(FieldVisitor& v);
};

struct SkinData {
  std::string name;
  std::vector<RegionAttachment> attachments;
  // The attachment of that slot and name, or nullptr.
  const RegionAttachment* find(int slotIndex, const std::string& name) const;
  void fields(FieldVisitor& v);
};

struct EventData {
  std::string name;
  std::int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
  void fields(FieldVisitor& v);
};

// An event key of an animation, as fired. A value the key leaves out (or gives as 0 or "") takes the
// declared event's default.
struct Event {
  float time = 0.0f;  // seconds into the animation
  std::string name;
  std::int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
  const EventData* data = nullptr;
  void fields(FieldVisitor& v);
};

struct RotateKey : KeyCurve {
  float time = 0.0f;
  float angle = 0.0f;  // local rotation, degrees
  void fields(FieldVisitor& v);
};
struct VectorKey : KeyCurve {
  float time = 0.0f;
  float x = 0.0f, y = 0.0f;  // local position (translate) or scale
  void fields(FieldVisitor& v);
};
struct ColorKey : KeyCurve {
  float time = 0.0f;
  Color color = Color::white();
  Color dark{0.0f, 0.0f, 0.0f, 1.0f};
  void fields(FieldVisitor& v);
};
struct AttachmentKey {
  float time = 0.0f;
  std::string name;  // "" hides the slot's attachment
  void fields(FieldVisitor& v);
};

// Timelines hold absolute values: a rotate key gives the bone's local rotation, a translate key its local
// position, a scale key its local scale; what a bone's timelines leave out keeps the setup pose.
struct BoneTimelines {
  std::string bone;
  std::vector<RotateKey> rotate;
  std::vector<VectorKey> translate;
  std::vector<VectorKey> scale;
  int boneIndex = -1;
  void fields(FieldVisitor& v);
};
struct SlotTimelines {
  std::string slot;
  std::vector<ColorKey> color;
  std::vector<AttachmentKey> attachment;
  int slotIndex = -1;
  void fields(FieldVisitor& v);
};

struct AnimationData {
  std::string name;
  // Seconds; 0 takes the time of the last key of any timeline.
  float duration = 0.0f;
  std::vector<BoneTimelines> bones;
  std::vector<SlotTimelines> slots;
  std::vector<Event> events;  // by time
  void fields(FieldVisitor& v);
};

struct MixData {
  std::string from;
  std::string to;
  float duration = 0.0f;
  void fields(FieldVisitor& v);
};

class SkeletonData : public DataAsset {
 public:
  std::vector<Handle<SpriteSheet>> sheets;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<SkinData> skins;
  std::vector<EventData> events;
  std::vector<AnimationData> animations;
  std::vector<MixData> mixes;
  float defaultMix = 0.0f;  // seconds

  void fields(FieldVisitor& v) override;

  // Resolves names to indices and sprites, sorts keys, computes durations. Run by `fields` when reading;
  // call it again after changing the data in code. Problems are logged and kept in `problems()`.
  void link();
  const std::vector<std::string>& problems() const { return problems_; }

  // Reads a skeleton from the JSON of a data file (its "kind" and "type" keys are skipped); nullptr with
  // the problems in `report` when the JSON does not fit the format. `refs` resolves sheet references.
  static std::shared_ptr<SkeletonData> fromJson(const nlohmann::json& json, DataReport& report,
                                                const std::string& file = "skeleton",
                                                class RefResolver* refs = nullptr);

  int findBone(const std::string& name) const;
  int findSlot(const std::string& name) const;
  int findSkin(const std::string& name) const;
  const AnimationData* findAnimation(const std::string& name) const;
  const EventData* findEvent(const std::string& name) const;
  // The cross-fade from one animation to another: the pair's own duration, else `defaultMix`.
  float mixDuration(const std::string& from, const std::string& to) const;

  // One plain sprite material per sheet (the sheet's texture as its main texture), the "page materials"
  // that renderers' material overrides replace. Made on first use.
  const std::vector<std::shared_ptr<Material>>& pageMaterials() const;

 private:
  std::vector<std::string> problems_;
  mutable std::vector<std::shared_ptr<Material>> pageMaterials_;
};

}  // namespace engine
