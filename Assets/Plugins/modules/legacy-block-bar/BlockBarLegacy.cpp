/*
 * Shows an amount as a row of blocks, each filled from 0 to 1, and reports clicks by block number.
 * The first block is the template: its colours are read once, and setMaxActions copies it or
 * removes blocks from the end to reach the wanted count. setActiveActions stores the amount and
 * refresh spreads it over the blocks through setValue. Preparation happens on the first call of
 * firstBlock, from awake or earlier from setMaxActions.
 */
#include "Assets/Plugins/modules/legacy-block-bar/BlockBarLegacy.hpp"

#include <cmath>
#include <sstream>

#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/Log.hpp"

namespace Assets::modules::legacy_block_bar {

namespace {
// Stream output keeps the log short: 2.5 prints as "2.5", where std::to_string would give
// "2.500000".
std::string number(float f) {
  std::ostringstream s;
  s << f;
  return s.str();
}
}  // namespace

void BlockBarElement::setValue(float value) {
  if (auto* b = bar.get()) {
    if (value == 0 && !background) {
      // An empty block without a frame stays visible in the inactive colour.
      b->setFillAmount(1);
      b->setColor(inactiveColor);
    } else {
      b->setFillAmount(value);
      b->setColor(activeColor);
    }
  }
  // The hooks run only on a change to exactly 1 or 0: going from 0.5 to 1 activates, a second 1
  // does nothing, and 0.5 calls neither. The new value is stored first, so the hooks already find
  // it in _value.
  const float last = _value;
  _value = value;
  if (value == 1 && last != 1) activate();
  if (value == 0 && last != 0) deactivate();
}

engine::Color BlockBarElement::backgroundColor() const {
  return background ? background->color() : engine::Color{1, 1, 1, 1};
}

void BlockBarElement::setBackgroundColor(engine::Color c) {
  if (auto* b = background.get()) b->setColor(c);
}

void BlockBarElement::fields(engine::FieldVisitor& v) {
  v.field("bar", bar);
  v.field("background", background);
  v.field("inactiveColor", inactiveColor);
  v.field("activeColor", activeColor);
}

void BlockBarLegacy::awake() {
  firstBlock();
}

// Returns null without a first block and prepares the bar only once. The colours must be read
// before giveColors writes them back to the block.
BlockBarElement* BlockBarLegacy::firstBlock() {
  auto* first = _firstBlock.get();
  if (first == nullptr || prepared_) return first;
  prepared_ = true;
  blockList = {_firstBlock};
  activeColor = first->bar ? first->bar->color() : engine::Color{1, 1, 1, 1};
  backgroundColor = first->backgroundColor();
  wire(*first, 1);
  giveColors(*first);
  return first;
}

// Block numbers start at 1 and are fixed here; they stay right because blocks are added and
// removed only at the end. The callback captures the subject and not the bar itself.
void BlockBarLegacy::wire(BlockBarElement& block, std::int32_t n) {
  auto subject = click_;
  com::quillbeam::WrenLib::Extensions::UIExts::uiClick(block.sceneObject())
      ->subscribe(tracker_,
                  [subject, n](const com::quillbeam::WrenLib::Functional::Unit&) { subject->push(n); });
}

// The background changes at once, but the bar's own colour changes only at the next setValue,
// which is why setColors ends with a refresh.
void BlockBarLegacy::giveColors(BlockBarElement& block) const {
  block.activeColor = activeColor;
  block.inactiveColor = inactiveColor;
  block.setBackgroundColor(backgroundColor);
}

void BlockBarLegacy::setActiveActions(float amount) {
  if (amount == activeActions_) return;
  activeActions_ = amount;
  refresh();
}

void BlockBarLegacy::setMaxActions(std::int32_t count) {
  auto* first = firstBlock();
  if (first == nullptr) return;
  // At least one block stays, since the first is the template for the copies; a count of 0 gives
  // 1.
  count = std::max(count, 1);
  while (static_cast<std::int32_t>(blockList.size()) < count) {
    auto* copy = engine::instantiate(*first, &transform());
    if (copy == nullptr) {
      engine::Log::error("BlockBarLegacy: could not copy the first block", this);
      return;
    }
    // The copy is a fresh block: the first block's run-time value does not carry over.
    copy->_value = -1;
    // Colours go in before setValue, which paints the bar with them. The step from -1 to 0 also
    // runs deactivate on the copy.
    giveColors(*copy);
    copy->setValue(0);
    blockList.emplace_back(copy);
    wire(*copy, static_cast<std::int32_t>(blockList.size()));
  }
  while (static_cast<std::int32_t>(blockList.size()) > count) {
    // A block that is already gone is still taken off the list, so the loop ends.
    if (auto* b = blockList.back().get()) b->sceneObject().destroy();
    blockList.pop_back();
  }
}

void BlockBarLegacy::setColors(engine::Color active, engine::Color inactive, engine::Color background) {
  activeColor = active;
  inactiveColor = inactive;
  backgroundColor = background;
  for (auto& b : blockList)
    if (b) giveColors(*b);
  refresh();
}

// Takes over only red, green and blue: an active colour of (1, 0, 0, 1) with an inactive alpha of
// 0.3 gives an inactive colour of (1, 0, 0, 0.3).
void BlockBarLegacy::setColors(engine::Color active) {
  setColors(active, {active.r, active.g, active.b, inactiveColor.a},
            {active.r, active.g, active.b, backgroundColor.a});
}

void BlockBarLegacy::refresh() {
  const auto count = static_cast<std::int64_t>(blockList.size());
  // Rounds up so that a partly used block counts: 2.5 of 5 gives a = 3 and fills of 1, 1, 0.5, 0,
  // 0. With activeOnlyLast the first two become 0.
  std::int64_t a = static_cast<std::int64_t>(std::ceil(activeActions_));
  if (a > count) {
    engine::Log::warning("BlockBarLegacy(" + sceneObject().name() + ") active=" + number(activeActions_) +
                             " when max=" + std::to_string(count) + "!",
                         this);
    a = count;
  }
  for (std::int64_t i = 0; i < count; ++i) {
    auto* b = blockList[static_cast<std::size_t>(i)].get();
    if (b == nullptr) continue;
    float fill;
    // The small offset makes whole amounts fill their last block: 3 - floor(2.99999) is 1, where 3
    // - floor(3) would be 0.
    if (i == a - 1)
      fill = activeActions_ - std::floor(activeActions_ - 0.00001f);
    else
      fill = (activeOnlyLast || i >= a) ? 0.0f : 1.0f;
    b->setValue(fill);
  }
}

// The active and background colours are not fields because they are taken from the first block.
void BlockBarLegacy::fields(engine::FieldVisitor& v) {
  v.field("_firstBlock", _firstBlock);
  v.field("inactiveColor", inactiveColor);
  v.field("activeOnlyLast", activeOnlyLast);
}

void registerLegacyBlockBarTypes() {
  engine::registerComponentType<BlockBarElement>("BlockBarElement");
  engine::registerComponentType<BlockBarLegacy>("BlockBarLegacy");
}

}  // namespace Assets::modules::legacy_block_bar
