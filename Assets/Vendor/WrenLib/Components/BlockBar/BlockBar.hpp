// BlockBar: a quantity shown as a row of blocks, each active or inactive. The editor holds one template
// block and a count; BlockBar<A>::Init clones the template that many times under `blockParent` and then
// switches blocks on from the first one up to the wanted count. A is the component type of one block.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Extensions/ComponentExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace com::quillbeam::WrenLib::Components {

template <class A>
requires std::is_base_of_v<engine::Component, A>
class BlockBar : public engine::Component {
 public:
  // Shows one block as active or inactive.
  using SetBarState = Act<A&, bool>;

  std::int32_t _elementCount = 0;
  engine::Handle<engine::Transform> blockParent;
  // The template block; not itself one of the bar's blocks.
  engine::Handle<A> barElement;

  std::int32_t elementCount() const { return _elementCount; }

  void fields(engine::FieldVisitor& v) override {
    v.field("_elementCount", _elementCount);
    v.field("blockParent", blockParent);
    v.field("barElement", barElement);
  }

  // The live bar. Blocks look like the template until the first setProgress or setEnabledCount.
  class Init : public ::IDisposable {
   public:
    // Clones the template `elementCount` times (none for a count of 0 or less, or without a template),
    // keeping the template's local placement and its own active state.
    Init(BlockBar& backing, SetBarState setState) : setState(std::move(setState)) {
      A* element = backing.barElement.get();
      if (element == nullptr) return;
      for (std::int32_t i = 0; i < backing.elementCount(); ++i) {
        A& copy = Extensions::ComponentExts::clone(*element, {}, {}, backing.blockParent.get());
        items.emplace_back(copy);
      }
    }

    // The first `count` blocks active, the others inactive, in index order.
    void setEnabledCount(std::int32_t count) {
      for (std::size_t i = 0; i < items.size(); ++i)
        if (A* block = items[i].get()) setState(*block, static_cast<std::int64_t>(i) < count);
    }

    // floor(block count x progress) blocks active; not clamped, so progress above 1 fills the bar and
    // below 0 empties it.
    void setProgress(float progress) {
      const float n = std::floor(static_cast<float>(items.size()) * progress);
      // Clamped before the conversion so that a huge or NaN progress cannot overflow the count.
      const std::int32_t count = !(n > 0) ? 0
                                 : n >= static_cast<float>(items.size())
                                     ? static_cast<std::int32_t>(items.size())
                                     : static_cast<std::int32_t>(n);
      setEnabledCount(count);
    }

    // Destroys every block's scene object, in index order. The bar is not used afterwards.
    void Dispose() override {
      for (auto& block : items)
        if (A* b = block.get()) b->sceneObject().destroy();
      items.clear();
    }

    // The cloned blocks in creation order (a destroyed block reads as absent and is skipped).
    std::vector<engine::Handle<A>> items;
    SetBarState setState;
  };
};

}  // namespace com::quillbeam::WrenLib::Components
