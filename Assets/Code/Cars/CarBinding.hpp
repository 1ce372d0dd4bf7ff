#pragma once
// The definition of one car in a world's car list: its title, unique identifier, look template and an
// optional physics car template used instead of the world's default one.

#include <string>
#include <vector>
#include "Assets/Code/Cars/StageOptionBaseCar.hpp"

#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Cars {

class CarAssetsSO;

class CarBinding : public engine::DataAsset {
 public:
  const std::string& title() const { return _title; }
  const std::string& uniqueIdentifier() const { return _uniqueIdentifier; }
  engine::Template* sprites() const { return _sprites.get(); }
  // Empty: the world's default car template.
  engine::Template* carPrefabOverride() const { return _carPrefabOverride.get(); }

  // The car's assets, the resource named by its identifier in "CarAssets", loaded once on first use;
  // nullptr when there is none, or when the identifier is not a plain name (it must not reach outside the
  // folder).
  CarAssetsSO* assetLoader();

  // Editor checks of the title and the identifier (each: empty, or needing trimming).
  std::vector<std::string> onObjectValidate() const;
  void fields(engine::FieldVisitor& v) override;

  std::string _title;
  std::string _uniqueIdentifier;
  engine::Handle<engine::Template> _sprites;
  StageOptionBaseCar _carPrefabOverride;

 private:
  bool loaded_ = false;
  engine::Handle<CarAssetsSO> assets_;
};

}  // namespace Assets::Code::Cars
