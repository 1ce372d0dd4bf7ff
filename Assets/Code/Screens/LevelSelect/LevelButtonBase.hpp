// The level button family: one button per level of a world, showing its number and, per kind, its lock and
// whether it is the next level to play. The level-select panels clone a button template per level and call
// `setWorld` with the world and the button's 0-based position on every refresh.
#pragma once

#include <memory>

#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::LevelSelect {

class LevelButtonBase : public engine::Component {
 public:
  engine::Handle<engine::Text> label;

  // The button's level on every click of the button's own object (the level at the moment of the click).
  // Made on first use; the same stream afterwards.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Models::LevelId>> onClick();
  Models::LevelId levelId() const { return *levelId_; }

  // setLevelId, then the world's level-number style on the label.
  virtual void setWorld(const Models::WorldModel& world, Models::LevelId id);
  // Stores the level and writes its number (index + 1, plain decimal) into the label.
  virtual void setLevelId(Models::LevelId id);
  // The label's sibling index among its parent's children (-1 without a label).
  int getLabelSiblingIndex() const;

  void awake() override { onClick(); }
  void fields(engine::FieldVisitor& v) override { v.field("label", label); }

 private:
  std::shared_ptr<Models::LevelId> levelId_ = std::make_shared<Models::LevelId>();
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Models::LevelId>> onClick_;
};

}  // namespace Assets::Code::Screens::LevelSelect
