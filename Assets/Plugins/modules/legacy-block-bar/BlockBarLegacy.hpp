#pragma once
// BlockBarLegacy: a UI row of equal blocks showing an amount out of a maximum (the number of blocks); a
// fractional amount partly fills the last lit block. Blocks are clones of one authored BlockBarElement
// and report clicks with their number, counting from 1.

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::modules::legacy_block_bar {

class BlockBarElement : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::Image> bar;
  engine::Handle<engine::Image> background;
  engine::Color inactiveColor{1, 1, 1, 0.3f};
  engine::Color activeColor{1, 1, 1, 1};
  float _value = -1;

  // Called when the block becomes full, and when it becomes empty; for animating variants.
  virtual void activate() {}
  virtual void deactivate() {}

  void setValue(float value);
  float value() const { return _value; }
  engine::Color backgroundColor() const;
  void setBackgroundColor(engine::Color c);
  void fields(engine::FieldVisitor& v) override;
};

class BlockBarLegacy final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<BlockBarElement> _firstBlock;
  engine::Color inactiveColor{1, 1, 1, 0.3f};
  bool activeOnlyLast = false;

  void awake() override;
  void start() override { refresh(); }
  void onDestroy() override { tracker_.Dispose(); }

  com::quillbeam::WrenLib::Reactive::IRxObservable<std::int32_t>& click() { return *click_; }
  float activeActions() const { return activeActions_; }
  void setActiveActions(float amount);
  std::int32_t maxActions() const { return static_cast<std::int32_t>(blockList.size()); }
  // At least one block: missing ones are cloned from the first, extra ones destroyed from the end.
  void setMaxActions(std::int32_t count);
  void setColors(engine::Color active, engine::Color inactive, engine::Color background);
  void setColors(engine::Color active);
  BlockBarElement* firstBlock();
  void refresh();
  void fields(engine::FieldVisitor& v) override;

  std::vector<engine::Handle<BlockBarElement>> blockList;
  engine::Color activeColor{1, 1, 1, 1};
  engine::Color backgroundColor{1, 1, 1, 1};

 private:
  void wire(BlockBarElement& block, std::int32_t number);
  void giveColors(BlockBarElement& block) const;
  bool prepared_ = false;
  float activeActions_ = 1;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<std::int32_t>> click_ =
      com::quillbeam::WrenLib::Reactive::Subject<std::int32_t>::a();
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};

void registerLegacyBlockBarTypes();

}  // namespace Assets::modules::legacy_block_bar
