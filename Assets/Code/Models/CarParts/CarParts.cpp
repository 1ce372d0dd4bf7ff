/*
 * Describes the stored form of car parts, colours and palettes and turns it into what the game
 * reads. The fields methods pass each stored value to a FieldVisitor under its asset name, a
 * derived type handing over its base's values first. Guids stay plain integer lists and are
 * checked when guid() converts them, so a malformed one throws at its first use.
 * CarCustomizationPrefabs loads the part group once and keeps its pointers; a part then gathers
 * its colours through its palettes. Those pointers come from asset handles and give the caller no
 * ownership.
 */
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Models/CarParts/CustomizationData.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/FieldVisitor.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Cars {

Guid Guid::fromStored(std::span<const std::int32_t> raw) {
  if (raw.size() != 16)
    throw std::invalid_argument(fmt::format("A guid needs 16 bytes, got {0}.", raw.size()));
  Guid g;
  for (std::size_t i = 0; i < 16; ++i) {
    // The stored values are 32-bit, and the cast below would silently keep just the low 8 bits:
    // 256 would become 0 and -1 would become 255.
    if (raw[i] < 0 || raw[i] > 255)
      throw std::invalid_argument(fmt::format("Guid byte {0} is {1}, not a byte.", i, raw[i]));
    g.bytes[i] = static_cast<std::uint8_t>(raw[i]);
  }
  return g;
}

// With bytes 0 to 15 holding 00 to 0f the result is 03020100-0504-0706-0809-0a0b0c0d0e0f.
// CarPartBinding::partResourcePath builds resource names from this text, so a change of byte order
// or letter case changes those names too.
std::string Guid::text() const {
  const auto& b = bytes;
  return fmt::format(
      "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}",
      b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

// The unnamed parameter just picks this overload by type. The table is static so that the returned
// span outlives the call, and its numbers have to match the enum's values.
std::span<const engine::EnumEntry> enumEntries(CarPartSelectionTab) {
  static constexpr engine::EnumEntry kEntries[] = {
      {"Wheels", 0}, {"Accessories", 1}, {"Body", 2}, {"Character", 3}, {"VisualEffects", 4}};
  return kEntries;
}

void CarPartType::fields(engine::FieldVisitor& v) {
  v.field("_partTitle", _partTitle);
  v.field("_selectionTab", _selectionTab);
  v.field("_isSpecial", _isSpecial);
}
void CarPartTypeWithOrder::fields(engine::FieldVisitor& v) {
  CarPartType::fields(v);
  v.field("_partOrderInCar", _partOrderInCar);
}
void RemovableCarPartType::fields(engine::FieldVisitor& v) {
  CarPartTypeWithOrder::fields(v);
  v.field("_removable", _removable);
}
void AccessoryType::fields(engine::FieldVisitor& v) {
  RemovableCarPartType::fields(v);
  v.field("_isWeapon", _isWeapon);
}

void MaterialColorData::fields(engine::FieldVisitor& v) {
  v.field("_overlay", _overlay);
  v.field("_multiply", _multiply);
}

std::uint64_t ColorData::guidAsULong() const {
  const Guid g = guid();
  std::uint64_t lo = 0, hi = 0;
  // Counting down leaves bytes 0 and 8 as the lowest of their halves. With byte 0 = 1, byte 1 = 2,
  // byte 8 = 5 and the rest zero, lo is 0x0201, hi is 5 and the sum is 0x0206. Swapping the two
  // halves of a guid gives the same sum, so the number does not identify a guid on its own.
  for (int i = 7; i >= 0; --i) {
    lo = (lo << 8) | g.bytes[static_cast<std::size_t>(i)];
    hi = (hi << 8) | g.bytes[static_cast<std::size_t>(i + 8)];
  }
  return lo + hi;
}
void ColorData::fields(engine::FieldVisitor& v) {
  v.field("_coinPriceMultiplier", _coinPriceMultiplier);
  v.field("_guid", _guid);
}
void SingleColorData::fields(engine::FieldVisitor& v) {
  ColorData::fields(v);
  v.field("_color", _color);
}
void DoubleColorData::fields(engine::FieldVisitor& v) {
  ColorData::fields(v);
  v.field("_primaryColor", _primaryColor);
  v.field("_secondaryColor", _secondaryColor);
}

namespace {
template <class H>
std::vector<const ColorData*> nonEmptyColors(const std::vector<H>& handles) {
  // The test is on the stored list, before unset handles are skipped below.
  if (handles.empty()) throw std::logic_error("#get on None!");
  std::vector<const ColorData*> out;
  for (const auto& h : handles)
    if (h.get() != nullptr) out.push_back(h.get());
  return out;
}
}  // namespace

std::vector<const ColorData*> SingleColorPalette::colors() const {
  return nonEmptyColors(_colors);
}
void SingleColorPalette::fields(engine::FieldVisitor& v) {
  v.field("_colors", _colors);
}
std::vector<const ColorData*> DoubleColorPalette::colors() const {
  return nonEmptyColors(_colors);
}
void DoubleColorPalette::fields(engine::FieldVisitor& v) {
  v.field("_colors", _colors);
}

void CarPartBinding::UIOverrideData::fields(engine::FieldVisitor& v) {
  v.field("_guid", _guid);
}
void CarPartBinding::StageOptionUIOverrideData::fields(engine::FieldVisitor& v) {
  v.field("_isSome", _isSome);
  v.field("_value", _value);
}

// A stored _value counts only while _isSome is set. Its guid is not checked here but when the
// caller asks for guid().
PartOption<CarPartBinding::UIOverrideData> CarPartBinding::uiOverride() const {
  return _uiOverride._isSome ? PartOption<UIOverrideData>(_uiOverride._value) : PartOption<UIOverrideData>();
}

// Unset palettes and colours are skipped, but a palette that is set and has an empty list makes
// colors() throw, and that ends the whole call.
std::vector<const ColorData*> CarPartBinding::allColors() const {
  std::vector<const ColorData*> out;
  for (const auto& p : _colorPalettes)
    if (p.get() != nullptr)
      for (const ColorData* c : p->colors()) out.push_back(c);
  for (const auto& c : _additionalColors)
    if (c.get() != nullptr) out.push_back(c.get());
  return out;
}

// The two loader caches are left out on purpose of the visited fields: they are filled at run time
// and are not asset data.
void CarPartBinding::fields(engine::FieldVisitor& v) {
  v.field("_guid", _guid);
  v.field("_uiOverride", _uiOverride);
  v.field("_coinPriceMultiplier", _coinPriceMultiplier);
  v.field("_colorPalettes", _colorPalettes);
  v.field("_additionalColors", _additionalColors);
}
void BodyPartBinding::fields(engine::FieldVisitor& v) {
  CarPartBinding::fields(v);
  v.field("_type", _type);
  v.field("_hasOpenRoof", _hasOpenRoof);
}
void WheelPartBinding::fields(engine::FieldVisitor& v) {
  CarPartBinding::fields(v);
  v.field("_type", _type);
}
void AccessoryPartBinding::fields(engine::FieldVisitor& v) {
  CarPartBinding::fields(v);
  v.field("_type", _type);
}
void CharacterPartBinding::fields(engine::FieldVisitor& v) {
  AccessoryPartBinding::fields(v);
  v.field("_scaleMultiplierForOpenCars", _scaleMultiplierForOpenCars);
}

// Unset handles stay in the result as nullptr, so positions match _parts; callers have to check
// each entry.
std::vector<const CarPartBinding*> CarPartGroup::parts() const {
  std::vector<const CarPartBinding*> out;
  for (const auto& p : _parts) out.push_back(p.get());
  return out;
}
void CarPartGroup::fields(engine::FieldVisitor& v) {
  v.field("_parts", _parts);
}

const std::vector<const CarPartBinding*>& CarCustomizationPrefabs::carParts() {
  // A flag, not an emptiness test, marks the load as done, so a group without parts is not loaded
  // again. It is set last, so a failed load throws and the next call tries once more.
  if (!loaded_) {
    auto* group = engine::Resources::instance().load<CarPartGroup>(kPartsResource);
    if (group == nullptr)
      throw std::runtime_error(fmt::format("Can't load the resource '{0}'.", kPartsResource));
    carParts_ = group->parts();
    loaded_ = true;
  }
  return carParts_;
}
std::string toString(const CustomizationData& d) {
  const auto* p = d.customizationPrefabs();
  return "CustomizationData(customizationPrefabs: " + (p ? p->name() : std::string("None")) + ")";
}

void CarCustomizationPrefabs::fields(engine::FieldVisitor& v) {
  v.field("_screenPrefab", _screenPrefab);
  // The stored name differs from the member's name. carParts() does not read this list; it takes
  // the parts from kPartsResource.
  v.field("parts__onlyInEditor", partsOnlyInEditor);
}

// Abstract bases such as CarPartType, ColorPalette and CarPartBinding are absent because no object
// of them can be created. A new concrete asset type needs its own line here.
void registerCarPartDataTypes() {
  engine::registerDataAssetType<BodyType>("BodyType");
  engine::registerDataAssetType<AccessoryType>("AccessoryType");
  engine::registerDataAssetType<WheelType>("WheelType");
  engine::registerDataAssetType<SingleColorData>("SingleColorData");
  engine::registerDataAssetType<DoubleColorData>("DoubleColorData");
  engine::registerDataAssetType<SingleColorPalette>("SingleColorPalette");
  engine::registerDataAssetType<DoubleColorPalette>("DoubleColorPalette");
  engine::registerDataAssetType<BodyPartBinding>("BodyPartBinding");
  engine::registerDataAssetType<WheelPartBinding>("WheelPartBinding");
  engine::registerDataAssetType<AccessoryPartBinding>("AccessoryPartBinding");
  engine::registerDataAssetType<CharacterPartBinding>("CharacterPartBinding");
  engine::registerDataAssetType<CarPartGroup>("CarPartGroup");
  engine::registerDataAssetType<CarCustomizationPrefabs>("CarCustomizationPrefabs");
}

}  // namespace Assets::Code::Cars
