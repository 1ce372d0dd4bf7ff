// Path_Transfrom_Position: moves a transform along a path. The values are fractions of the path
// travelled (0 at the first node, 1 at the last). The path's setter is made on first use and kept until
// `invalidate`, which also makes the path behaviour rebuild its path.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3PathBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerWithTransformTarget.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Path_Transfrom_Position : public SerializedTweenerWithTransformTarget<float, float> {
 public:
  engine::Handle<Vector3PathBehaviour> pathBehaviour;

  Path_Transfrom_Position()
      : SerializedTweenerWithTransformTarget(Defaults::float_, Defaults::float_, TweenOps::float_,
                                             SerializedTweenerOps::Add::float_,
                                             SerializedTweenerOps::Extract::path) {}

  // Throws std::logic_error when no path behaviour is set.
  TweenMutator<float, engine::Handle<engine::Transform>> mutator() override;
  float convert(const float& fraction) override { return fraction; }
  void invalidate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  TweenMutator<float, engine::Handle<engine::Transform>> _mutator;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
