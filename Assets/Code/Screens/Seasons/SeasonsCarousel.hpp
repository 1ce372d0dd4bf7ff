// SeasonsCarousel: the season select screen's carousel of season panels, with the swipe detector that
// pages it. Its items are set by code, one per season; the editor sets the spacing, scales and swipe.
#pragma once

#include <memory>

#include "Assets/Code/Screens/Seasons/SeasonBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/Swipe/SwipeBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/Carousel.hpp"

namespace Assets::Code::Screens::Seasons {

// One season panel as a carousel item; equal when it is the same panel.
struct SeasonItem {
  std::shared_ptr<SeasonBinding::Init> season;
  engine::SceneObject* sceneObject() const { return season ? season->sceneObject() : nullptr; }
  friend bool operator==(const SeasonItem& a, const SeasonItem& b) { return a.season == b.season; }
};

class SeasonsCarousel : public com::quillbeam::WrenLib::Components::ui::Carousel<SeasonItem> {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::SwipeBehaviour> _swipeBehaviour;

  com::quillbeam::WrenLib::Components::SwipeBehaviour* swipeBehaviour() const {
    return _swipeBehaviour.get();
  }
  void fields(engine::FieldVisitor& v) override {
    Carousel::fields(v);
    v.field("_swipeBehaviour", _swipeBehaviour);
  }
};

}  // namespace Assets::Code::Screens::Seasons
