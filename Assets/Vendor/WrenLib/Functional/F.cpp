#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace com::quillbeam::WrenLib::Functional::F {

const std::shared_ptr<IDisposable>& emptyDisposable() {
  // Leaked on purpose: it must outlive every static that might still dispose it at exit.
  static const auto* instance = new std::shared_ptr<IDisposable>(std::make_shared<EmptyDisposable>());
  return *instance;
}

}  // namespace com::quillbeam::WrenLib::Functional::F
