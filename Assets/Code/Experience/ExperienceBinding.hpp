#pragma once

// ExperienceBinding: the experience view template (level number, the level badge that pops on a
// level-up, the block bar of the experience toward the next level). `Init` is the live view on a clone.

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Components/BlockBar/GradientSimpleBlockBar.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Experience {

class ExperienceBinding : public engine::Component {
 public:
  engine::Handle<engine::Text> _number;
  engine::Handle<engine::Transform> _levelTransform;
  engine::Handle<com::quillbeam::WrenLib::Components::GradientSimpleBlockBar> experienceBlockBar;

  void fields(engine::FieldVisitor& v) override {
    v.field("_number", _number);
    v.field("_levelTransform", _levelTransform);
    v.field("experienceBlockBar", experienceBlockBar);
  }

  class Init : public ::IDisposable {
   public:
    explicit Init(ExperienceBinding& backing);
    ~Init() override;
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    const engine::Handle<ExperienceBinding> backing;

    engine::Handle<engine::Text> number() const {
      return backing ? backing->_number : engine::Handle<engine::Text>();
    }
    engine::Handle<engine::Transform> levelTransform() const {
      return backing ? backing->_levelTransform : engine::Handle<engine::Transform>();
    }

    // Progress 0..1 of the bar; it lights floor(blocks x progress) blocks.
    void refreshExp(float progress);
    void setLevelText(const std::string& text);
    // Destroys the bar's cloned blocks.
    void Dispose() override;

   private:
    std::unique_ptr<com::quillbeam::WrenLib::Components::GradientSimpleBlockBar::Init> init;
  };
};

}  // namespace Assets::Code::Experience
