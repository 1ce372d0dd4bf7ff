/*
 * Places the elements in rows and keeps a view only for those whose cell overlaps the mask.
 * Scrolling, clearing and updating appends run a layout pass, which ends by writing the total
 * height to containerHeight_. A changed height comes back through onHeight, which resizes the
 * container, drops the views and runs a nested pass; that one finds the same total, so the chain
 * stops.
 */
#include "Assets/Vendor/WrenLib/Components/ui/DynamicVerticalLayout.hpp"

#include <algorithm>

#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"
#include "Assets/Vendor/WrenLib/Utilities/RectUtils.hpp"
#include "engine/core/Transform.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

using Init = DynamicVerticalLayout::Init;

Init::Init(DynamicVerticalLayout& backing, std::vector<ElementPtr> layoutData, bool renderLatestItemsFirst)
    : backing(backing), layoutData_(std::move(layoutData)), renderLatestItemsFirst_(renderLatestItemsFirst) {
  // Fires at once with the height 0: the constructor ends with the container sized and the views made.
  containerHeight_->subscribe(dt, [this](const float& height) { onHeight(height); });
  // `backing` is the constructor's parameter here, hiding the handle member of the same name.
  if (engine::ScrollRect* scroll = backing.scrollRect()) {
    const int token = scroll->onValueChanged.addListener([this](engine::Vector2) { updateLayout(); });
    // The cleanup captures a handle, not the pointer, so disposing the list after the scroll view
    // is gone skips the removal.
    engine::Handle<engine::ScrollRect> handle(*scroll);
    dt.track(std::make_shared<Reactive::Subscription>([handle, token] {
      if (engine::ScrollRect* s = handle.get()) s->onValueChanged.removeListener(token);
    }));
  }
}

Init::~Init() {
  Dispose();
}

// A pass does not move views already in sight, so they are dropped here and made again at their
// new cells.
void Init::onHeight(float height) {
  const DynamicVerticalLayout* b = backing.get();
  engine::RectTransform* container = b ? b->container() : nullptr;
  if (container == nullptr) return;
  container->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  clearLayout();
  updateLayout();
}

Functional::Option<Functional::Option<DynamicVerticalLayout::ViewPtr>> Init::get(
    const ElementPtr& element) const {
  for (const auto& [e, view] : _items)
    if (e == element) return Functional::Option<Functional::Option<ViewPtr>>(view);
  return {};
}

void Init::appendDataIntoLayoutData(ElementPtr element, bool update) {
  if (disposed_) return;
  layoutData_.push_back(std::move(element));
  if (update) updateLayout();
}

void Init::clearLayoutData() {
  if (disposed_) return;
  layoutData_.clear();
  // The pass below disposes the views only when the height changes; cleared elements are never visited
  // again, so their views go now.
  clearLayout();
  updateLayout();
}

void Init::Dispose() {
  if (disposed_) return;
  clearLayout();
  dt.Dispose();
  disposed_ = true;
}

void Init::clearLayout() {
  // Taken out first: a view's disposal may reach back into the list.
  auto items = std::move(_items);
  _items.clear();
  for (auto& [element, view] : items)
    if (view.isSome() && view.get()) view.get()->Dispose();
}

void Init::updateLayout() {
  if (disposed_) return;
  const DynamicVerticalLayout* b = backing.get();
  engine::RectTransform* container = b ? b->container() : nullptr;
  engine::RectTransform* mask = b ? b->maskRect() : nullptr;
  if (container == nullptr || mask == nullptr) return;

  const engine::Rect visible = Utilities::RectUtils::convertCoordinateSystem(
      mask->rect(),
      Functional::Option<engine::Handle<engine::Transform>>(engine::Handle<engine::Transform>(*mask)),
      *container);
  const float containerWidth = container->rect().width;

  float completedRows = 0, rowHeight = 0, rowShare = 0;
  const std::size_t n = layoutData_.size();
  // n is fixed for the whole pass, so an element appended meanwhile waits for a later one.
  for (std::size_t k = 0; k < n; ++k) {
    // A copy: a view's creation or disposal may append to the list.
    const ElementPtr element = layoutData_[renderLatestItemsFirst_ ? n - 1 - k : k];
    if (!element) continue;
    const float w = element->width().value(), h = element->height();
    float start;
    // With shares 0.5, 0.5, 0.5 and heights 40, 60, 30, the first two fill a row 60 high and the
    // third opens a new one at completedRows = 60, for a total of 90.
    if (rowShare + w > 1.0f) {
      completedRows += rowHeight;
      rowHeight = h;
      start = 0;
      rowShare = w;
    } else {
      start = rowShare;
      rowHeight = std::max(rowHeight, h);
      rowShare += w;
    }
    // The rectangle starts at its lower edge: in a container 200 wide, that third element gets x
    // 0, y -90, width 100, height 30.
    const engine::Rect cell(start * containerWidth, -completedRows - h, w * containerWidth, h);
    // Rect::overlaps is strict (touching is out) and reads negative sizes as flipped.
    const bool inSight = cell.overlaps(visible);
    const auto it =
        std::find_if(_items.begin(), _items.end(), [&](const auto& p) { return p.first == element; });
    const bool known = it != _items.end();
    if (inSight && !known) {
      Functional::Option<ViewPtr> view;
      if (auto withView = element->asElementWithView(); withView.isSome() && withView.get() != nullptr) {
        ViewPtr made = withView.get()->createItem(*container);
        if (made) {
          engine::RectTransform& rt = made->rectTransform();
          rt.setLocalPosition({});
          rt.setAnchorMin({0, 1});
          rt.setAnchorMax({0, 1});
          // With both anchors at the container's top-left corner, this offset counts from the
          // cells' own origin and puts the view's pivot at the cell's centre.
          rt.setAnchoredPosition(cell.center());
          rt.setSizeDelta(cell.size());
          view = Functional::Option<ViewPtr>(std::move(made));
        }
      }
      // Recorded even without a view, so a spacer counts as in sight and creation is not tried
      // again on each pass.
      _items.emplace_back(element, std::move(view));
    } else if (!inSight && known) {
      // Taken out of the list before disposal, which may change _items and invalidate the
      // iterator.
      Functional::Option<ViewPtr> view = std::move(it->second);
      _items.erase(it);
      if (view.isSome() && view.get()) view.get()->Dispose();
    }
  }
  // Done last, because it may run a nested pass that replaces _items; rowHeight adds the row still
  // open.
  containerHeight_->setValue(completedRows + rowHeight);
}

}  // namespace com::quillbeam::WrenLib::Components::ui
