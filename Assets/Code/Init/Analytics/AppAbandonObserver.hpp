// AppAbandonObserver: one event stream, `onAppAbandoned`, for an application pause that lasted the whole
// timeout without a resume, and for quitting the application.
//
// Each pause starts its own Java thread (the frame loop does not run while the application is paused)
// that sleeps the timeout and then, when that pause's flag still says "not resumed", hands the event to
// the main thread, where it is pushed at the next drain of the main-thread queue. A resume clears only
// the flag of the latest pause. The flag is written by the main thread and read by the pause's thread,
// so it is atomic.
#pragma once

#include <atomic>
#include <memory>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"

namespace Assets::Code::Init::Analytics {

class AppAbandonObserver {
 public:
  AppAbandonObserver() = delete;

  static constexpr com::quillbeam::WrenLib::Data::Duration timeout{30000};

  // Sets the observer up on first use.
  static std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
  onAppAbandoned();

  // Forgets the set-up (the pause subscription and the latest flag); threads already started keep
  // their own flags.
  static void resetForTests();
};

}  // namespace Assets::Code::Init::Analytics
