// Carousel: a paged strip of items along one axis. The selected page is a reactive int; every frame the
// position eases toward it (factor: scaled frame time x 5), items are placed by their distance in pages
// from the position, scaled and offset by that distance, optionally hidden when far, and, on a wrapping
// carousel with enough items, drawn on the side of the ring nearest to the selection window.
// `movementComplete` fires once per settling.
//
// Carousel<A> takes any item type that gives its scene object (ICarouselItem); Carousel<> is the plain
// form over scene objects set in the editor (registered as "Carousel").
//
// Scale names keep their editor meaning: an item one page away takes `OtherPagesItemsScale`, two or more
// pages away `AdjacentToSelectedPageItemsScale`.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/Swipe/SwipeDirection.hpp"
#include "Assets/Vendor/WrenLib/Data/units/StageMeters.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Utilities/MathUtils.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

// What a carousel item gives: the scene object that the carousel moves, scales and may deactivate
// (nullptr when it is gone; such an item is skipped).
template <class A>
concept ICarouselItem = requires(const A& a) {
  { a.sceneObject() } -> std::convertible_to<engine::SceneObject*>;
};

// One scene object as a carousel item; any scene object converts to it.
struct CarouselSceneObject {
  engine::Handle<engine::SceneObject> _sceneObject;

  CarouselSceneObject() = default;
  CarouselSceneObject(engine::SceneObject& o) : _sceneObject(o) {}  // NOLINT: items are written as objects
  engine::SceneObject* sceneObject() const { return _sceneObject.get(); }

  friend bool operator==(const CarouselSceneObject& a, const CarouselSceneObject& b) {
    return a._sceneObject == b._sceneObject;
  }
  void fields(engine::FieldVisitor& v) { v.field("sceneObject", _sceneObject); }
};
std::string toString(const CarouselSceneObject& item);

namespace carousel_detail {
// a + (b - a) * t with t clamped to [0, 1].
inline float lerp01(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// lo when v < lo, else hi when v > hi, else v: infinite or NaN bounds leave v as it is.
inline float clampKeepingNaN(float v, float lo, float hi) {
  return v < lo ? lo : v > hi ? hi : v;
}
std::span<const engine::EnumEntry> directionEntries();
}  // namespace carousel_detail

template <ICarouselItem A = CarouselSceneObject>
class Carousel : public engine::Component {
 public:
  enum class Direction : std::uint8_t { Horizontal = 0, Vertical = 1 };

  // A position measured in pages.
  struct Pages {
    float pages = 0;
    static Pages a(float pages) { return Pages{pages}; }
    Pages operator+(float p) const { return {pages + p}; }
    Pages operator-(float p) const { return {pages - p}; }
    explicit operator float() const { return pages; }
    WREN_RECORD(Pages, pages)
  };

  // Settings (editor data), with their defaults.
  float SpaceBetweenSelectedAndAdjacentPages = 0;
  float SpaceBetweenOtherPages = 0;
  float SelectedPageItemsScale = 1;
  float OtherPagesItemsScale = 1;
  float AdjacentToSelectedPageItemsScale = 1;
  // Distance in pages under which a movement counts as settled.
  float moveCompletedEventThreshold = 0.02f;
  bool wrapCarouselAround = false;
  std::int32_t _minElementsForWraparound = 5;
  stage_serialization::StageOptionInt maxElementsFromCenter;
  stage_serialization::StageOptionVector3 selectedPageOffset;
  Direction _direction = Direction::Horizontal;
  // Width (scene units) of the window in which the selection may drift before the strip scrolls; >= 0.
  float selectionWindowWidth = 0;
  std::vector<A> elements;
  bool freezeCarouselMovement = false;
  // Set by code: an item at least this far (scene units) from the selection is deactivated.
  Functional::Option<float> disableDistantElements;

  // The selected page.
  std::shared_ptr<Reactive::IRxVal<std::int32_t>> page() const { return _page; }
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> movementComplete() const {
    return _movementComplete;
  }
  bool isMoving() const { return isMoving_; }
  std::int32_t targetPageValue() const { return targetPageValue_; }
  Pages currentPosition() const { return currentPosition_; }
  Pages centerPointOffset() const { return centerPointOffset_; }

  // The item at the selected page (None outside the list), made on first use; it follows the page for
  // as long as the carousel's object lives.
  std::shared_ptr<Reactive::IRxVal<Functional::Option<A>>> currentElement() {
    if (!currentElement_) {
      currentElement_ = Reactive::RxRef<Functional::Option<A>>::a(elementAt(_page->value()));
      auto weak = std::weak_ptr<Reactive::RxRef<Functional::Option<A>>>(currentElement_);
      engine::Handle<Carousel> self(*this);
      _page->subscribe(SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject()),
                       [weak, self](const std::int32_t& p) {
                         auto ref = weak.lock();
                         const Carousel* c = self.get();
                         if (ref && c) ref->setValue(c->elementAt(p));
                       });
    }
    return currentElement_;
  }

  std::int32_t elementsCount() const { return static_cast<std::int32_t>(elements.size()); }
  std::int32_t indexOf(const A& item) const {
    const auto it = std::find(elements.begin(), elements.end(), item);
    return it == elements.end() ? -1 : static_cast<std::int32_t>(it - elements.begin());
  }
  bool wrapableAround() const { return wrapCarouselAround; }
  bool loopable() const { return wrapCarouselAround && elementsCount() >= _minElementsForWraparound; }

  void nextPage() { movePagesByAnimated(1); }
  void prevPage() { movePagesByAnimated(-1); }

  void movePagesByAnimated(std::int32_t offset) {
    const std::int32_t count = elementsCount();
    if (count == 0) return;
    const std::int32_t sum = targetPageValue_ + offset;
    if (loopable()) {
      targetPageValue_ = sum;
      _page->setValue(Utilities::MathUtils::modPositive(sum, count));
    } else if (wrapCarouselAround) {
      targetPageValue_ = Utilities::MathUtils::modPositive(sum, count);
      _page->setValue(targetPageValue_);
    } else {
      targetPageValue_ = std::clamp(sum, 0, count - 1);
      _page->setValue(targetPageValue_);
    }
  }

  // The shorter way to `targetPage`, across the ends of a wrapping list where that is shorter, seen from
  // where the selection window stands; a tie goes to the later candidate.
  void setPageAnimated(std::int32_t targetPage) {
    const std::int32_t count = elementsCount();
    if (count == 0) return;
    const std::int32_t o = targetPage - _page->value();
    if (!wrapCarouselAround) {
      movePagesByAnimated(o);
      return;
    }
    std::int32_t best = o;
    const float cpo = centerPointOffset_.pages;
    for (std::int32_t candidate : {o - count, o + count})
      if (std::abs(cpo + static_cast<float>(candidate)) <= std::abs(cpo + static_cast<float>(best)))
        best = candidate;
    movePagesByAnimated(best);
  }

  // Jumps without easing; the selection window keeps its offset.
  void setPageInstantly(std::int32_t index) {
    currentPosition_ = Pages::a(static_cast<float>(index));
    targetPageValue_ = index;
    _page->setValue(index);
  }

  // Lets the caller change the list, then keeps the page within it (-1 for an emptied list) and moves
  // there, animated or at once.
  void editElements(const Act<std::vector<A>&>& action, bool animate) {
    action(elements);
    const std::int32_t count = elementsCount();
    const std::int32_t clamped = std::min(std::max(_page->value(), 0), count - 1);
    if (animate)
      setPageAnimated(clamped);
    else
      setPageInstantly(clamped);
    if (currentElement_) currentElement_->setValue(elementAt(_page->value()));
  }

  // One placement step that lands on the target at once.
  void forceUpdate() { lerpPosition(1.0f); }

  // A horizontal carousel pages with Left (next) and Right (previous), a vertical one with Up and Down.
  void handleCarouselSwipe(SwipeDirection swipeDirection) {
    const auto d = static_cast<int>(swipeDirection);
    if (d < 0 || d > 3)
      throw Collection::ArgumentOutOfRangeException("swipeDirection",
                                                    fmt::format("swipeDirection: unknown value {0}", d));
    switch (_direction) {
      case Direction::Horizontal:
        if (swipeDirection == SwipeDirection::Left) nextPage();
        if (swipeDirection == SwipeDirection::Right) prevPage();
        return;
      case Direction::Vertical:
        if (swipeDirection == SwipeDirection::Up) nextPage();
        if (swipeDirection == SwipeDirection::Down) prevPage();
        return;
    }
    throwUnknownDirection();
  }

  void update() override { lerpPosition(engine().time().deltaTime() * 5.0f); }

  // One placement step with easing factor `t` (clamped to [0, 1]). Nothing for an empty list.
  void lerpPosition(float t) {
    const std::int32_t count = elementsCount();
    if (count == 0) return;
    const auto countF = static_cast<float>(count);

    // Settling is judged on the position before this step's easing.
    const float delta = std::abs(currentPosition_.pages - static_cast<float>(targetPageValue_));
    if (delta < moveCompletedEventThreshold && isMoving_) {
      auto subject = _movementComplete;
      subject->push(Functional::Unit{});
    }
    isMoving_ = delta >= moveCompletedEventThreshold;

    const float old = currentPosition_.pages;
    currentPosition_.pages = carousel_detail::lerp01(old, static_cast<float>(targetPageValue_), t);
    const float change = currentPosition_.pages - old;

    // A position that is not finite would never come back into range.
    if (std::isfinite(currentPosition_.pages)) {
      while (currentPosition_.pages > countF) {
        currentPosition_.pages -= countF;
        targetPageValue_ -= count;
      }
      while (currentPosition_.pages < 0) {
        currentPosition_.pages += countF;
        targetPageValue_ += count;
      }
    }

    // With SpaceBetweenOtherPages 0 the bounds are infinite or NaN and the offset follows every move.
    const float window = selectionWindowWidth / SpaceBetweenOtherPages;
    centerPointOffset_.pages =
        carousel_detail::clampKeepingNaN(centerPointOffset_.pages + change, -0.5f * window, 0.5f * window);

    const float c =
        freezeCarouselMovement ? currentPosition_.pages - (countF - 1) * 0.5f : centerPointOffset_.pages;
    const Data::units::StageMeters centre = toStageMeters(c);
    const bool wraps = loopable();
    const float cpo = centerPointOffset_.pages;

    for (std::int32_t i = 0; i < count; ++i) {
      engine::SceneObject* o = elements[static_cast<std::size_t>(i)].sceneObject();
      if (o == nullptr) continue;
      const auto fi = static_cast<float>(i);
      float p = currentPosition_.pages;
      if (wraps) {
        for (float candidate : {currentPosition_.pages - countF, currentPosition_.pages + countF})
          if (std::abs(fi - candidate + cpo) < std::abs(fi - p + cpo)) p = candidate;
      }
      const float f = std::abs(fi - p);
      const float distance = std::min(f, 1.0f) * SpaceBetweenSelectedAndAdjacentPages +
                             std::max(0.0f, f - 1.0f) * SpaceBetweenOtherPages;
      if (disableDistantElements.isSome()) o->setActive(distance < disableDistantElements.get());
      const float signedDistance = distance * (fi - p >= 0 ? 1.0f : -1.0f);

      engine::Vector3 position;
      switch (_direction) {
        case Direction::Horizontal:
          position = {signedDistance + static_cast<float>(centre), 0, 0};
          break;
        case Direction::Vertical:
          position = {0, -signedDistance - static_cast<float>(centre), 0};
          break;
        default:
          throwUnknownDirection();
      }
      if (auto offset = selectedPageOffset.value(); offset.isSome())
        position = position + offset.get() * (1.0f - std::clamp(f, 0.0f, 1.0f));
      o->transform().setLocalPosition(position);

      float scale;
      if (f < 1.0f) {
        scale = carousel_detail::lerp01(SelectedPageItemsScale, OtherPagesItemsScale, f);
      } else if (auto m = maxElementsFromCenter.value(); m.isNone()) {
        scale = carousel_detail::lerp01(OtherPagesItemsScale, AdjacentToSelectedPageItemsScale, f - 1.0f);
      } else {
        scale =
            carousel_detail::lerp01(AdjacentToSelectedPageItemsScale, 0.0f, f - static_cast<float>(m.get()));
      }
      o->transform().setLocalScale({scale, scale, scale});
    }
  }

  void fields(engine::FieldVisitor& v) override {
    v.field("SpaceBetweenSelectedAndAdjacentPages", SpaceBetweenSelectedAndAdjacentPages);
    v.field("SpaceBetweenOtherPages", SpaceBetweenOtherPages);
    v.field("SelectedPageItemsScale", SelectedPageItemsScale);
    v.field("OtherPagesItemsScale", OtherPagesItemsScale);
    v.field("AdjacentToSelectedPageItemsScale", AdjacentToSelectedPageItemsScale);
    v.field("moveCompletedEventThreshold", moveCompletedEventThreshold);
    v.field("wrapCarouselAround", wrapCarouselAround);
    v.field("_minElementsForWraparound", _minElementsForWraparound);
    v.field("maxElementsFromCenter", maxElementsFromCenter);
    v.field("selectedPageOffset", selectedPageOffset);
    v.field("_direction", _direction, carousel_detail::directionEntries());
    v.field("selectionWindowWidth", selectionWindowWidth);
    if constexpr (engine::HasFields<A>) v.field("elements", elements);
    v.field("freezeCarouselMovement", freezeCarouselMovement);
    // The editor keeps the window from going negative.
    if (v.reading()) selectionWindowWidth = std::max(0.0f, selectionWindowWidth);
  }

 private:
  Functional::Option<A> elementAt(std::int32_t index) const {
    if (index < 0 || index >= elementsCount()) return {};
    return Functional::Option<A>(elements[static_cast<std::size_t>(index)]);
  }
  Data::units::StageMeters toStageMeters(float pages) const {
    return Data::units::StageMeters::a(SpaceBetweenSelectedAndAdjacentPages) * pages;
  }
  [[noreturn]] void throwUnknownDirection() const {
    throw Collection::ArgumentOutOfRangeException(
        "_direction", fmt::format("_direction: unknown value {0}", static_cast<int>(_direction)));
  }

  std::shared_ptr<Reactive::RxRef<std::int32_t>> _page = Reactive::RxRef<std::int32_t>::a(0);
  std::int32_t targetPageValue_ = 0;
  Pages currentPosition_;
  Pages centerPointOffset_;
  bool isMoving_ = false;
  std::shared_ptr<Reactive::Subject<Functional::Unit>> _movementComplete =
      Reactive::Subject<Functional::Unit>::a();
  std::shared_ptr<Reactive::RxRef<Functional::Option<A>>> currentElement_;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
