// Vector3PathBehaviour: an editor-placed path. It builds its Vector3Path on first use and keeps it;
// changes of the settings or nodes take effect after `invalidate`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3Path.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Vector3PathBehaviour : public engine::Component {
 public:
  // When true the nodes are local coordinates of this component's transform.
  bool _relative = false;
  bool _closed = false;
  // Chords per curved segment and samples of the constant-speed table.
  std::int32_t pathResolution = 250;
  Vector3Path::InterpolationMethod _method = Vector3Path::InterpolationMethod::Linear;
  std::vector<engine::Vector3> _nodes;

  const std::shared_ptr<const Vector3Path>& path();
  void invalidate() { _path.reset(); }

  void fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<const Vector3Path> _path;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
