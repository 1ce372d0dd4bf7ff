/*
 * Drives a live view: the block bar through its own Init, the level number through a handle
 * checked at each use.
 */
#include "Assets/Code/Experience/ExperienceBinding.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Experience {

namespace {
[[maybe_unused]] const auto& registered =
    engine::registerComponentType<ExperienceBinding>("ExperienceBinding");
}

ExperienceBinding::Init::Init(ExperienceBinding& backing_) : backing(backing_) {
  // The bar is optional; without it init stays null and refreshExp does nothing.
  if (auto* bar = backing_.experienceBlockBar.get())
    init = std::make_unique<com::quillbeam::WrenLib::Components::GradientSimpleBlockBar::Init>(*bar);
}

ExperienceBinding::Init::~Init() {
  Dispose();
}

void ExperienceBinding::Init::refreshExp(float progress) {
  if (init) init->setProgress(progress);
}

void ExperienceBinding::Init::setLevelText(const std::string& text) {
  if (auto* n = number().get()) n->setText(text);
}

void ExperienceBinding::Init::Dispose() {
  if (init) {
    init->Dispose();
    // Turns a second Dispose into a no-op, which matters because the destructor calls it too.
    init.reset();
  }
}

}  // namespace Assets::Code::Experience
