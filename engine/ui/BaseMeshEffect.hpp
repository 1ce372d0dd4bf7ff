#pragma once
// A component that rewrites the mesh of the graphic on its object after the graphic has built it (shadows,
// outlines, gradients, skews). Effects run in component order, each on the result of the one before; an
// effect that is disabled or on an inactive object is skipped. Changing an effect's settings should call
// setGraphicDirty() so the mesh is built again.
#include "engine/core/Component.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace engine {

class Graphic;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void modifyMesh(VertexHelper& vh) = 0;
};

class BaseMeshEffect : public Component, public IMeshModifier {
 public:
  // The graphic on the same object, or nullptr.
  Graphic* graphic() const;
  void setGraphicDirty() const;

  void onEnable() override { setGraphicDirty(); }
  void onDisable() override { setGraphicDirty(); }
};

}  // namespace engine
