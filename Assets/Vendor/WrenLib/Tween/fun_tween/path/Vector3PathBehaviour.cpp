/*
 * Builds the path from the component's settings the first time it is asked for and then hands out
 * the same shared object until the cache is dropped.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3PathBehaviour.hpp"

#include "engine/core/TypeRegistry.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

const std::shared_ptr<const Vector3Path>& Vector3PathBehaviour::path() {
  if (!_path) {
    Functional::Option<engine::Handle<engine::Transform>> relativeTo;
    if (_relative) relativeTo = Functional::Option<engine::Handle<engine::Transform>>(&transform());
    // The constructor takes the nodes by value, so later edits of _nodes don't reach a built path.
    // With fewer than 2 nodes it throws and _path stays empty.
    _path = std::make_shared<const Vector3Path>(_method, _closed, _nodes, relativeTo, pathResolution);
  }
  return _path;
}

void Vector3PathBehaviour::fields(engine::FieldVisitor& v) {
  v.field("_relative", _relative);
  v.field("_closed", _closed);
  v.field("pathResolution", pathResolution);
  v.field("_method", _method, enumEntries(_method));
  v.field("_nodes", _nodes);
}

ENGINE_COMPONENT(Vector3PathBehaviour);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
