// DynamicVerticalLayout: a virtualised list on a scroll view. Element records of varying height and width
// share are laid out in rows from the top of the container down; only the elements whose cell overlaps
// the visible mask rectangle have a live view, made by the element when its cell comes into sight and
// disposed when it leaves.
//
// Cells are measured from the container's pivot, which is its top-left corner: x to the right, y upward,
// so rows have negative y. An element opens a new row when it does not fit in the rest of the current one
// (a width share above 1 always sits alone); the elements of a row hang from its top edge.
//
// The component only holds the three references; DynamicVerticalLayout::Init is the live list. Any change
// of the content height rebuilds every view in sight at its new cell; a scroll only makes and disposes the
// views of cells that came into or left sight. A change of the mask's size alone does not lay out again.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/Percentage.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class DynamicVerticalLayout : public engine::Component {
 public:
  engine::Handle<engine::ScrollRect> _scrollRect;
  // The scroll view's content, parent of every view; the list sets its height. Pivot at its top-left.
  engine::Handle<engine::RectTransform> _container;
  // The visible viewport.
  engine::Handle<engine::RectTransform> _maskRect;

  engine::ScrollRect* scrollRect() const { return _scrollRect.get(); }
  engine::RectTransform* maskRect() const { return _maskRect.get(); }
  engine::RectTransform* container() const { return _container.get(); }

  void fields(engine::FieldVisitor& v) override {
    v.field("_scrollRect", _scrollRect);
    v.field("_container", _container);
    v.field("_maskRect", _maskRect);
  }

  // A live view of one element. Disposing it removes the view.
  class IElementView : public ::IDisposable {
   public:
    virtual engine::RectTransform& rectTransform() = 0;
  };

  // The view-making side of an element.
  class IElementWithViewData {
   public:
    virtual ~IElementWithViewData() = default;
    // Creates the element's view as a child of `parent` (the container).
    virtual std::shared_ptr<IElementView> createItem(engine::RectTransform& parent) = 0;
    virtual bool isSpecial() const = 0;
  };

  // One entry of the list.
  class IElementData {
   public:
    virtual ~IElementData() = default;
    // In canvas units.
    virtual float height() const = 0;
    // The share of the container's width the element takes; 1 is the full width.
    virtual Data::Percentage width() const = 0;
    // None for an element that only takes space. Valid while the element lives.
    virtual Functional::Option<IElementWithViewData*> asElementWithView() = 0;
  };

  // A spacer.
  class EmptyElement final : public IElementData {
   public:
    EmptyElement(float height, Data::Percentage width) : height_(height), width_(width) {}
    float height() const override { return height_; }
    Data::Percentage width() const override { return width_; }
    Functional::Option<IElementWithViewData*> asElementWithView() override { return {}; }

   private:
    float height_;
    Data::Percentage width_;
  };

  using ElementPtr = std::shared_ptr<IElementData>;
  using ViewPtr = std::shared_ptr<IElementView>;

  // The live list. It refers to the component, its container and its scroll view by handle: once they are
  // gone the list does nothing. Not copyable or movable: its reactions refer to it.
  class Init : public ::IDisposable {
   public:
    // Copies the data, then sizes the container and makes the views in sight.
    Init(DynamicVerticalLayout& backing, std::vector<ElementPtr> layoutData, bool renderLatestItemsFirst);
    ~Init() override;
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    // None when the element is not in sight; a present option holding None for an element in sight
    // without a view; the view otherwise.
    Functional::Option<Functional::Option<ViewPtr>> get(const ElementPtr& element) const;

    void appendDataIntoLayoutData(ElementPtr element, bool updateLayout);
    // Empties the list: no view is left and the container's height becomes 0.
    void clearLayoutData();
    // Disposes every view and ends both reactions; the list does nothing afterwards.
    void Dispose() override;

    const std::vector<ElementPtr>& layoutData() const { return layoutData_; }
    // The total height of the laid-out rows.
    std::shared_ptr<Reactive::IRxVal<float>> containerHeight() const { return containerHeight_; }
    bool renderLatestItemsFirst() const { return renderLatestItemsFirst_; }
    // The number of elements in sight (with or without a view).
    std::size_t itemsInSight() const { return _items.size(); }

    // One layout pass.
    void updateLayout();

   private:
    // Disposes every view in `_items`, in the order the elements came into sight, then empties it.
    void clearLayout();
    void onHeight(float height);

    Functional::DisposableTracker dt;
    engine::Handle<DynamicVerticalLayout> backing;
    std::vector<ElementPtr> layoutData_;
    std::shared_ptr<Reactive::RxRef<float>> containerHeight_ = Reactive::RxRef<float>::a(0.0f);
    bool renderLatestItemsFirst_;
    // The elements in sight at the last pass that visited them, in the order they came into sight.
    std::vector<std::pair<ElementPtr, Functional::Option<ViewPtr>>> _items;
    bool disposed_ = false;
  };
};

}  // namespace com::quillbeam::WrenLib::Components::ui
