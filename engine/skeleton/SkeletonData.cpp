/*
 * Reads a rig description and prepares it for posing. The fields methods pair data keys with
 * members, and after a read SkeletonData::fields calls link, which resolves names to indices,
 * sprites and event pointers, sorts keys and fills in durations. Posing code relies on those
 * results, so data built or changed in code needs its own call to link. KeyCurve::apply is
 * separate from loading: it turns a time fraction between two keys into a value fraction.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/ByName.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteSheet.hpp"

namespace engine {

namespace {
const EnumEntry kCurveTypes[] = {{"Linear", 0}, {"Stepped", 1}, {"Bezier", 2}};

// The ends are fixed at 0 and 1; for example p1 = 0.25, p2 = 0.75 and t = 0.5 give 0.09375 +
// 0.28125 + 0.125 = 0.5.
float cubic(float p1, float p2, float t) {
  // One coordinate of the cubic from 0 to 1 with inner control values p1 and p2.
  const float u = 1.0f - t;
  return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t;
}

// Derivative of cubic by t, used as the divisor in Newton's step.
float cubicSlope(float p1, float p2, float t) {
  const float u = 1.0f - t;
  return 3.0f * u * u * p1 + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (1.0f - p2);
}

template <class Key>
void sortKeys(std::vector<Key>& keys) {
  // The stable sort keeps keys of equal time in their listed order.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <class Key>
float lastTime(const std::vector<Key>& keys) {
  // Gives the latest time only if the keys are already sorted.
  return keys.empty() ? 0.0f : keys.back().time;
}
}  // namespace

std::span<const EnumEntry> enumEntries(CurveType) {
  return kCurveTypes;
}

float KeyCurve::apply(float t) const {
  switch (curve) {
    case CurveType::Stepped:
      // Zero over the whole interval holds the first key's value until the next key takes over.
      return 0.0f;
    case CurveType::Linear:
      return t;
    case CurveType::Bezier: {
      // Only x is clamped; the y values may leave 0..1, so the result can overshoot the next key's
      // value.
      const float x1 = std::clamp(bezier.x, 0.0f, 1.0f), x2 = std::clamp(bezier.z, 0.0f, 1.0f);
      // x(s) is monotonic for control x in 0..1: find s with x(s) = t. Newton's steps converge in a few
      // iterations on ordinary curves; where the slope vanishes, bisection finishes the job.
      float s = t;
      // With the default bezier and t = 0.25, x(0.25) is about 0.227 and the slope about 1.03, so
      // the first step moves s to about 0.273. The y there, about 0.18, is close to the final
      // result.
      for (int i = 0; i < 6; ++i) {
        const float err = cubic(x1, x2, s) - t;
        if (std::abs(err) < 1e-6f) return cubic(bezier.y, bezier.w, s);
        const float slope = cubicSlope(x1, x2, s);
        // Dividing by a slope this small would throw s far from the root.
        if (std::abs(slope) < 1e-4f) break;
        s = std::clamp(s - err / slope, 0.0f, 1.0f);
      }
      // Also reached when six steps were not enough. Since x(s) rises from 0 to 1, the root stays
      // between lo and hi, and 30 halvings shrink the gap to about 1e-9.
      float lo = 0.0f, hi = 1.0f;
      for (int i = 0; i < 30; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (cubic(x1, x2, mid) < t)
          lo = mid;
        else
          hi = mid;
      }
      return cubic(bezier.y, bezier.w, 0.5f * (lo + hi));
    }
  }
  // A curve value outside the three enumerators counts as linear.
  return t;
}

void BoneData::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("parent", parent);
  v.field("length", length);
  v.field("x", x);
  v.field("y", y);
  v.field("rotation", rotation);
  v.field("scaleX", scaleX);
  v.field("scaleY", scaleY);
}

void SlotData::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("bone", bone);
  v.field("color", color);
  v.field("darkColor", darkColor);
  v.field("attachment", attachment);
}

void RegionAttachment::fields(FieldVisitor& v) {
  v.field("slot", slot);
  v.field("name", name);
  v.field("sprite", sprite);
  v.field("x", x);
  v.field("y", y);
  v.field("rotation", rotation);
  v.field("scaleX", scaleX);
  v.field("scaleY", scaleY);
  v.field("width", width);
  v.field("height", height);
  v.field("color", color);
}

const RegionAttachment* SkinData::find(int slotIndex, const std::string& n) const {
  // If a slot and name occur twice in a skin, the first entry wins.
  for (const RegionAttachment& a : attachments)
    if (a.slotIndex == slotIndex && a.name == n) return &a;
  return nullptr;
}

void SkinData::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("attachments", attachments);
}

void EventData::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("int", intValue);
  v.field("float", floatValue);
  v.field("string", stringValue);
}

void Event::fields(FieldVisitor& v) {
  v.field("time", time);
  v.field("name", name);
  v.field("int", intValue);
  v.field("float", floatValue);
  v.field("string", stringValue);
}

namespace {
// Shared by the rotate, vector and color keys, which pass themselves as their KeyCurve base.
void curveFields(FieldVisitor& v, KeyCurve& k) {
  v.field("curve", k.curve, kCurveTypes);
  v.field("bezier", k.bezier);
}
}  // namespace

void RotateKey::fields(FieldVisitor& v) {
  v.field("time", time);
  v.field("angle", angle);
  curveFields(v, *this);
}

void VectorKey::fields(FieldVisitor& v) {
  v.field("time", time);
  v.field("x", x);
  v.field("y", y);
  curveFields(v, *this);
}

void ColorKey::fields(FieldVisitor& v) {
  v.field("time", time);
  v.field("color", color);
  v.field("dark", dark);
  curveFields(v, *this);
}

void AttachmentKey::fields(FieldVisitor& v) {
  v.field("time", time);
  v.field("name", name);
}

void BoneTimelines::fields(FieldVisitor& v) {
  v.field("bone", bone);
  v.field("rotate", rotate);
  v.field("translate", translate);
  v.field("scale", scale);
}

void SlotTimelines::fields(FieldVisitor& v) {
  v.field("slot", slot);
  v.field("color", color);
  v.field("attachment", attachment);
}

void AnimationData::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("duration", duration);
  v.field("bones", bones);
  v.field("slots", slots);
  v.field("events", events);
}

void MixData::fields(FieldVisitor& v) {
  v.field("from", from);
  v.field("to", to);
  v.field("duration", duration);
}

void SkeletonData::fields(FieldVisitor& v) {
  v.field("sheets", sheets);
  v.field("bones", bones);
  v.field("slots", slots);
  v.field("skins", skins);
  v.field("events", events);
  v.field("animations", animations);
  v.field("mixes", mixes);
  v.field("defaultMix", defaultMix);
  // Links only after reading, as writing leaves the names and lists unchanged.
  if (v.reading()) link();
}

std::shared_ptr<SkeletonData> SkeletonData::fromJson(const nlohmann::json& json, DataReport& report,
                                                     const std::string& file, RefResolver* refs) {
  auto data = std::make_shared<SkeletonData>();
  data->setName(file);
  // The report may already hold issues from elsewhere, so only a change in the count makes this
  // read fail. Problems found by link go to problems() instead and do not by themselves discard
  // the data.
  const std::size_t before = report.issues().size();
  JsonFieldReader::Options options;
  options.reservedKeys = {"kind", "type"};
  JsonFieldReader reader(json, report, file, "", refs, options);
  reader.read(*data);
  if (report.issues().size() != before) return nullptr;
  return data;
}

void SkeletonData::link() {
  problems_.clear();
  // pageMaterials() compares only counts, so without this clear a sheet swapped for another would
  // keep its old material.
  pageMaterials_.clear();
  auto problem = [this](std::string text) {
    Log::error("SkeletonData \"" + name() + "\": " + text, this);
    problems_.push_back(std::move(text));
  };

  // Bones: parents come first, so world transforms can be computed in list order.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    BoneData& b = bones[i];
    b.parentIndex = -1;
    if (b.parent.empty()) continue;
    // Searching only earlier bones guarantees parentIndex < i, which updateWorldTransform needs.
    // For the order hip, leg, the leg gets parent 0; listed as leg, hip, it keeps -1, is reported
    // and is posed as a root.
    for (std::size_t j = 0; j < i; ++j)
      if (bones[j].name == b.parent) b.parentIndex = static_cast<int>(j);
    if (b.parentIndex < 0)
      problem("bone \"" + b.name + "\": parent \"" + b.parent + "\" is not listed before it");
  }
  for (SlotData& s : slots) {
    s.boneIndex = findBone(s.bone);
    if (s.boneIndex < 0) {
      problem("slot \"" + s.name + "\": no bone \"" + s.bone + "\"");
      // The slot stays in the list and hangs on the first bone, so the indices of later slots do
      // not shift.
      s.boneIndex = bones.empty() ? -1 : 0;
    }
  }
  if (bones.empty() && !slots.empty()) problem("slots without bones");

  for (std::size_t si = 0; si < skins.size(); ++si) {
    auto& list = skins[si].attachments;
    // The loop header has no increment: erase already returns the next element, and advancing
    // again would skip one.
    for (auto it = list.begin(); it != list.end();) {
      RegionAttachment& a = *it;
      a.slotIndex = findSlot(a.slot);
      // The region is cleared before the search because the sheet loop stops as soon as one is
      // set; a sprite left from an earlier link would prevent a new lookup.
      a.region = nullptr;
      a.sheetIndex = -1;
      if (a.slotIndex < 0) {
        problem("skin \"" + skins[si].name + "\": attachment \"" + a.name + "\": no slot \"" + a.slot + "\"");
        it = list.erase(it);
        continue;
      }
      // An attachment without a sprite name uses its own name.
      const std::string spriteName = a.sprite.empty() ? a.name : a.sprite;
      // Sheets are tried in order, so the first one that has the sprite wins; null sheets are
      // passed over.
      for (std::size_t k = 0; k < sheets.size() && !a.region; ++k) {
        if (!sheets[k]) continue;
        if (auto sp = sheets[k]->sprite(spriteName)) {
          a.region = sp;
          a.sheetIndex = static_cast<int>(k);
        }
      }
      // The attachment stays in the skin with a null region and sheetIndex -1.
      if (!a.region)
        problem("skin \"" + skins[si].name + "\": attachment \"" + a.name + "\": no sprite \"" + spriteName +
                "\" in the sheets");
      ++it;
    }
  }

  for (AnimationData& anim : animations) {
    const std::string where = "animation \"" + anim.name + "\": ";
    // Collects the latest time among the keys that are kept; timelines and events erased below do
    // not lengthen the animation.
    float end = 0.0f;
    for (auto it = anim.bones.begin(); it != anim.bones.end();) {
      it->boneIndex = findBone(it->bone);
      if (it->boneIndex < 0) {
        problem(where + "no bone \"" + it->bone + "\"");
        it = anim.bones.erase(it);
        continue;
      }
      // Sorting must come before lastTime, which reads the last element.
      sortKeys(it->rotate), sortKeys(it->translate), sortKeys(it->scale);
      end = std::max({end, lastTime(it->rotate), lastTime(it->translate), lastTime(it->scale)});
      ++it;
    }
    for (auto it = anim.slots.begin(); it != anim.slots.end();) {
      it->slotIndex = findSlot(it->slot);
      if (it->slotIndex < 0) {
        problem(where + "no slot \"" + it->slot + "\"");
        it = anim.slots.erase(it);
        continue;
      }
      sortKeys(it->color), sortKeys(it->attachment);
      end = std::max({end, lastTime(it->color), lastTime(it->attachment)});
      ++it;
    }
    for (auto it = anim.events.begin(); it != anim.events.end();) {
      // The pointer refers to this data's own events list, so changing that list calls for another
      // link.
      it->data = findEvent(it->name);
      if (it->data == nullptr) {
        problem(where + "event \"" + it->name + "\" is not declared");
        it = anim.events.erase(it);
        continue;
      }
      // Zero counts as left out: with a declared default of 5, a key giving 0 fires 5.
      if (it->intValue == 0) it->intValue = it->data->intValue;
      if (it->floatValue == 0.0f) it->floatValue = it->data->floatValue;
      if (it->stringValue.empty()) it->stringValue = it->data->stringValue;
      // Events are not sorted yet, so each one's time is compared.
      end = std::max(end, it->time);
      ++it;
    }
    sortKeys(anim.events);
    // A positive duration is kept. With 0, a last bone key at 1.2 and an event at 1.5 give 1.5.
    if (anim.duration <= 0.0f) anim.duration = end;
  }
  for (const MixData& m : mixes) {
    // A mix with an unknown name is reported but stays in the list.
    if (!findAnimation(m.from)) problem("mix: no animation \"" + m.from + "\"");
    if (!findAnimation(m.to)) problem("mix: no animation \"" + m.to + "\"");
  }
}

int SkeletonData::findBone(const std::string& n) const {
  return indexByName(bones, n);
}

int SkeletonData::findSlot(const std::string& n) const {
  return indexByName(slots, n);
}

int SkeletonData::findSkin(const std::string& n) const {
  return indexByName(skins, n);
}

const AnimationData* SkeletonData::findAnimation(const std::string& n) const {
  return findByName(animations, n);
}

const EventData* SkeletonData::findEvent(const std::string& n) const {
  return findByName(events, n);
}

float SkeletonData::mixDuration(const std::string& from, const std::string& to) const {
  // The pair is directed, so a mix from walk to run says nothing about run to walk. The first
  // match wins.
  for (const MixData& m : mixes)
    if (m.from == from && m.to == to) return m.duration;
  return defaultMix;
}

const std::vector<std::shared_ptr<Material>>& SkeletonData::pageMaterials() const {
  // Rebuilds the whole list when its size differs from the number of sheets, as on first use or
  // after link.
  if (pageMaterials_.size() != sheets.size()) {
    pageMaterials_.clear();
    for (const auto& sheet : sheets) {
      auto m = std::make_shared<Material>();
      // A null sheet still gets a material, so that an attachment's sheetIndex also indexes this
      // list.
      if (sheet) {
        m->setMainTexture(sheet->texture());
        m->setName(sheet->name());
      }
      pageMaterials_.push_back(std::move(m));
    }
  }
  return pageMaterials_;
}

}  // namespace engine
