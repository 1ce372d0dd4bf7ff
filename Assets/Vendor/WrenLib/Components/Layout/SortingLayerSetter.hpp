// SortingLayerSetter: puts a canvas or a renderer of its object on the sorting layer of a shared
// SortingLayerReference when the object wakes; code may override the reference (at once, and again at
// wake-up when the override was set while the object was still inactive).
//
// CanvasSortingLayer and RendererSortingLayer look their target up on the same object at each use.
// ExposeRendererSortingLayerFields only marks an object for the editor.
#pragma once

#include <cstdint>

#include "Assets/Vendor/WrenLib/Components/Layout/SortingLayerReference.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Components {

class SortingLayerSetter : public engine::Component {
 public:
  struct SortingLayerAndOrder {
    std::int32_t layerId = 0;
    std::int32_t order = 0;
    friend bool operator==(const SortingLayerAndOrder&, const SortingLayerAndOrder&) = default;
  };

  engine::Handle<SortingLayerReference> sortingLayer;
  Functional::Option<engine::Handle<SortingLayerReference>> sortingLayerOverride;

  // Stores the override and applies it at once.
  void setSortingLayerOverride(SortingLayerReference& reference);

  virtual void apply(const SortingLayerReference& reference) = 0;
  virtual SortingLayerAndOrder extract() const = 0;
  virtual void recordEditorChanges() = 0;

  // Applies the override when there is one, else the editor-set reference.
  void awake() override;
  void fields(engine::FieldVisitor& v) override { v.field("sortingLayer", sortingLayer); }
};

class CanvasSortingLayer : public SortingLayerSetter {
 public:
  void apply(const SortingLayerReference& reference) override;
  // The canvas's layer and order; zeros without a canvas.
  SortingLayerAndOrder extract() const override;
  void recordEditorChanges() override;
};

class RendererSortingLayer : public SortingLayerSetter {
 public:
  void apply(const SortingLayerReference& reference) override;
  SortingLayerAndOrder extract() const override;
  void recordEditorChanges() override;
};

class ExposeRendererSortingLayerFields : public engine::Component {};

}  // namespace com::quillbeam::WrenLib::Components
