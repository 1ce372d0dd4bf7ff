// SortingLayerReference: a shared editor asset naming a sorting layer (by the engine's layer id) and an
// order within it, applied to canvases and renderers alike.
#pragma once

#include <cstdint>

#include "engine/core/FieldVisitor.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/render/Renderer.hpp"

namespace com::quillbeam::WrenLib::Components {

class SortingLayerReference : public engine::DataAsset {
 public:
  std::int32_t _sortingLayer = 0;
  std::int32_t _orderInLayer = 0;

  std::int32_t sortingLayer() const { return _sortingLayer; }
  std::int32_t orderInLayer() const { return _orderInLayer; }

  // Sets the target's sorting layer id and its order. A canvas is a renderer here, so this covers both.
  void applyTo(engine::Renderer& target) const {
    target.setSortingLayerID(_sortingLayer);
    target.setSortingOrder(_orderInLayer);
  }

  void fields(engine::FieldVisitor& v) override {
    v.field("_sortingLayer", _sortingLayer);
    v.field("_orderInLayer", _orderInLayer);
  }
};

}  // namespace com::quillbeam::WrenLib::Components
