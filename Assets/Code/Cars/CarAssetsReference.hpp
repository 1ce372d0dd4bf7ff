#pragma once
// The holder through which a car's assets are found: the resource "CarAssets/{car identifier}" points at
// the car's CarAssetsSO.

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/ResourceReference.hpp"

namespace Assets::Code::Cars {

class CarAssetsReference final
    : public com::quillbeam::WrenLib::ResourceReference::ResourceReference<CarAssetsSO> {};

}  // namespace Assets::Code::Cars
