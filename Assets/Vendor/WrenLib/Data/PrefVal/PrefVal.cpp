/*
 * Makes the shared preferences storage over the engine's store on the first call, and hands each
 * later caller the same object.
 */
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"

namespace com::quillbeam::WrenLib::Data {

const std::shared_ptr<PrefValStorage>& PrefVal<void>::player() {
  static const auto storage = std::make_shared<PrefValStorage>(StoredPrefsBackend::instance());
  return storage;
}

}  // namespace com::quillbeam::WrenLib::Data
