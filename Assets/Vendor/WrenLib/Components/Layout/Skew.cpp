/*
 * Shears a graphic by reading its triangles out of the vertex helper, moving each vertex and
 * writing them back.
 */
#include "Assets/Vendor/WrenLib/Components/Layout/Skew.hpp"

#include <vector>

#include "Assets/Vendor/WrenLib/Extensions/NumberExts.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

void Skew::modifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  if (Extensions::FloatExts::approx0(xSkew) && Extensions::FloatExts::approx0(ySkew)) return;
  // Reused across rebuilds (main thread only); a rebuild never nests inside this one.
  static std::vector<engine::UIVertex> stream;
  vh.getUIVertexStream(stream);
  for (engine::UIVertex& vertex : stream) {
    // Both coordinates are copied first, since y must use the old x: (10, 20) with skews 0.5 and
    // 0.1 becomes (20, 21).
    const float x = vertex.position.x, y = vertex.position.y;
    vertex.position.x = x + y * xSkew;
    vertex.position.y = y + x * ySkew;
  }
  // Emptied first, so the sheared triangles replace the originals.
  vh.clear();
  vh.addUIVertexTriangleStream(stream);
  stream.clear();
}

ENGINE_COMPONENT(Skew);

}  // namespace com::quillbeam::WrenLib::Components
