/*
 * Logs failures from RxVal's teardown, keeping the logger headers out of the template header.
 */
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace com::quillbeam::WrenLib::Reactive::rx_val_detail {

// Must not throw: it runs in the catch block of RxVal's destructor, where nothing further catches.
void logDisposeFailure(std::exception_ptr error) {
  Logger::ILogExts::error(*Logger::Log::d(), "RxVal: ending the source subscription failed", error);
}

}  // namespace com::quillbeam::WrenLib::Reactive::rx_val_detail
