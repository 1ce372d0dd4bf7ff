// FloatingWindow: a dialog binding borrowed from the dialog pool and sized; alone it shows only a text
// until its owner disposes it. A requested size of exactly (0, 0) means DEFAULT_SIZE.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Dialog/DialogBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "engine/core/Vector2.hpp"

namespace Assets::Code::Screens::Dialog {

using DialogPool = com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<DialogBinding>>;

class FloatingWindow : public IDisposable {
 public:
  static constexpr engine::Vector2 DEFAULT_SIZE{600, 350};  // UI units

  // A window showing only the text.
  static std::shared_ptr<FloatingWindow> a(const std::string& text, std::shared_ptr<DialogPool> pool,
                                           engine::Vector2 size = {0, 0});

  engine::SceneObject& sceneObject() const { return binding->sceneObject(); }
  // The rect size (the default for (0, 0)), anchored at (0, 0).
  void setSize(engine::Vector2 size);
  // Gives the binding back to the pool at once.
  void Dispose() override;

  const std::shared_ptr<DialogPool> pool;
  const engine::Handle<DialogBinding> binding;

 protected:
  FloatingWindow(std::shared_ptr<DialogPool> pool, engine::Vector2 size);
  bool released_ = false;
};

}  // namespace Assets::Code::Screens::Dialog
