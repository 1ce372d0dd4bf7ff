#pragma once
// Customisable car parts, their types and their colours: editor data, read-only while the game runs.
// A part or colour is known outside the running game only by its 16-byte guid.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code::Cars {

template <class T>
using PartOption = com::quillbeam::WrenLib::Functional::Option<T>;

// The 16 stored bytes of a guid. Its text is the mixed-endian layout: bytes 3..0, 5 4, 7 6, 8 9, 10..15.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};
  // Throws std::invalid_argument unless `raw` holds exactly 16 values in 0..255.
  static Guid fromStored(std::span<const std::int32_t> raw);
  std::string text() const;
  bool operator==(const Guid&) const = default;
};

enum class CarPartSelectionTab : std::int32_t {
  Wheels = 0,
  Accessories = 1,
  Body = 2,
  Character = 3,
  VisualEffects = 4
};
std::span<const engine::EnumEntry> enumEntries(CarPartSelectionTab);

class CarPartType : public engine::DataAsset {
 public:
  const std::string& partTitle() const { return _partTitle; }
  CarPartSelectionTab selectionTab() const { return _selectionTab; }
  bool isSpecial() const { return _isSpecial; }
  virtual bool removable() const = 0;
  void fields(engine::FieldVisitor& v) override;

  std::string _partTitle;
  CarPartSelectionTab _selectionTab = CarPartSelectionTab::Accessories;
  bool _isSpecial = false;
};

class CarPartTypeWithOrder : public CarPartType {
 public:
  std::uint32_t partOrderInCar() const { return _partOrderInCar; }
  void fields(engine::FieldVisitor& v) override;
  std::uint32_t _partOrderInCar = 0;
};

class BodyType final : public CarPartTypeWithOrder {
 public:
  bool removable() const override { return false; }
};

class RemovableCarPartType : public CarPartTypeWithOrder {
 public:
  bool removable() const override { return _removable; }
  void fields(engine::FieldVisitor& v) override;
  bool _removable = false;
};

class AccessoryType final : public RemovableCarPartType {
 public:
  bool isWeapon() const { return _isWeapon; }
  // Editor check: a weapon can never be removed from a car.
  void onValidate() {
    if (_isWeapon) _removable = false;
  }
  void fields(engine::FieldVisitor& v) override;
  bool _isWeapon = false;
};

class WheelType final : public CarPartType {
 public:
  bool removable() const override { return false; }
};

// One two-tone tint: the overlay is the first tint colour, the multiply colour the second.
struct MaterialColorData {
  engine::Color _overlay{};
  engine::Color _multiply{};
  const engine::Color& overlay() const { return _overlay; }
  const engine::Color& multiply() const { return _multiply; }
  void fields(engine::FieldVisitor& v);
};

class ColorData : public engine::DataAsset {
 public:
  float coinPriceMultiplier() const { return _coinPriceMultiplier; }
  Guid guid() const { return Guid::fromStored(_guid); }
  // The two halves of the guid as little-endian numbers, added with wrap-around.
  std::uint64_t guidAsULong() const;
  // Tinting a part's sprites belongs with the part sprites and their material factory.
  void fields(engine::FieldVisitor& v) override;

  float _coinPriceMultiplier = 1.0f;
  std::vector<std::int32_t> _guid;
};

class SingleColorData final : public ColorData {
 public:
  const MaterialColorData& color() const { return _color; }
  void fields(engine::FieldVisitor& v) override;
  MaterialColorData _color;
};

class DoubleColorData final : public ColorData {
 public:
  const MaterialColorData& primaryColor() const { return _primaryColor; }
  const MaterialColorData& secondaryColor() const { return _secondaryColor; }
  void fields(engine::FieldVisitor& v) override;
  MaterialColorData _primaryColor;
  MaterialColorData _secondaryColor;
};

class ColorPalette : public engine::DataAsset {
 public:
  // Never empty; an empty palette throws std::logic_error("#get on None!").
  virtual std::vector<const ColorData*> colors() const = 0;
};

class SingleColorPalette final : public ColorPalette {
 public:
  std::vector<const ColorData*> colors() const override;
  void fields(engine::FieldVisitor& v) override;
  std::vector<engine::Handle<SingleColorData>> _colors;
};

class DoubleColorPalette final : public ColorPalette {
 public:
  std::vector<const ColorData*> colors() const override;
  void fields(engine::FieldVisitor& v) override;
  std::vector<engine::Handle<DoubleColorData>> _colors;
};

class CharacterPartBinding;

class CarPartBinding : public engine::DataAsset {
 public:
  // The UI-only sprite template's identity, independent of the part's own guid.
  struct UIOverrideData {
    std::vector<std::int32_t> _guid;
    Guid guid() const { return Guid::fromStored(_guid); }
    void fields(engine::FieldVisitor& v);
  };
  struct StageOptionUIOverrideData {
    bool _isSome = false;
    UIOverrideData _value;
    void fields(engine::FieldVisitor& v);
  };

  Guid guid() const { return Guid::fromStored(_guid); }
  PartOption<UIOverrideData> uiOverride() const;
  float coinPriceMultiplier() const { return _coinPriceMultiplier; }
  virtual const CarPartType* type() const = 0;
  // Every palette's colours in order, then the additional colours; repeats are kept.
  std::vector<const ColorData*> allColors() const;
  // Resource names of the sprite templates; loading them is the part sprites' business.
  std::string partResourcePath() const { return "CarParts/" + guid().text(); }
  void fields(engine::FieldVisitor& v) override;

  std::vector<std::int32_t> _guid;
  StageOptionUIOverrideData _uiOverride;
  // The sprite template loaders, made on first use (CarPartSpritesReference.hpp).
  mutable std::shared_ptr<const void> partLoaderCache, uiOverrideLoaderCache;
  float _coinPriceMultiplier = 1.0f;
  std::vector<engine::Handle<ColorPalette>> _colorPalettes;
  std::vector<engine::Handle<ColorData>> _additionalColors;
};

class BodyPartBinding final : public CarPartBinding {
 public:
  const CarPartType* type() const override { return _type.get(); }
  const BodyType* specificType() const { return _type.get(); }
  bool hasOpenRoof() const { return _hasOpenRoof; }
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<BodyType> _type;
  bool _hasOpenRoof = false;
};

class WheelPartBinding final : public CarPartBinding {
 public:
  const CarPartType* type() const override { return _type.get(); }
  const WheelType* specificType() const { return _type.get(); }
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<WheelType> _type;
};

class AccessoryPartBinding : public CarPartBinding {
 public:
  const CarPartType* type() const override { return _type.get(); }
  const AccessoryType* specificType() const { return _type.get(); }
  // Empty (nullptr) for a plain accessory; the rider part itself for a character.
  virtual const CharacterPartBinding* asCharacter() const { return nullptr; }
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<AccessoryType> _type;
};

class CharacterPartBinding final : public AccessoryPartBinding {
 public:
  const CharacterPartBinding* asCharacter() const override { return this; }
  float scaleMultiplierForOpenCars() const { return _scaleMultiplierForOpenCars; }
  void fields(engine::FieldVisitor& v) override;
  float _scaleMultiplierForOpenCars = 1.0f;
};

class CarPartGroup final : public engine::DataAsset {
 public:
  std::vector<const CarPartBinding*> parts() const;
  void fields(engine::FieldVisitor& v) override;
  std::vector<engine::Handle<CarPartBinding>> _parts;
};

// The customisation setup of an edition. The screen template is held for the customisation screen.
class CarCustomizationPrefabs final : public engine::DataAsset {
 public:
  static constexpr const char* kPartsResource = "CustomizableCarParts";
  // Every customisable part, from the group resource loaded on first use; throws when it is missing.
  const std::vector<const CarPartBinding*>& carParts();
  void fields(engine::FieldVisitor& v) override;

  engine::Handle<engine::DataAsset> _screenPrefab;
  std::vector<engine::Handle<CarPartGroup>> partsOnlyInEditor;

 private:
  bool loaded_ = false;
  std::vector<const CarPartBinding*> carParts_;
};

void registerCarPartDataTypes();

}  // namespace Assets::Code::Cars
