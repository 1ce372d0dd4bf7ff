#include "Assets/Vendor/WrenLib/Concurrent/ASyncHelperBehaviour.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

ASyncHelperBehaviour::ASyncHelperBehaviour() = default;
ASyncHelperBehaviour::~ASyncHelperBehaviour() = default;

void ASyncHelperBehaviour::onApplicationPause(bool) {}
void ASyncHelperBehaviour::onApplicationQuit() {}
void ASyncHelperBehaviour::lateUpdate() {}

}  // namespace com::quillbeam::WrenLib::Concurrent
