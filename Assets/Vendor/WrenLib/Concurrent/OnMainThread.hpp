// OnMainThread: which thread is the main thread, and the one queue through which other threads hand
// work to it.
//
// The first use of any member (on whatever thread it happens: it must be the main thread) records the
// calling thread as the main thread, once for the process; other threads that arrive meanwhile wait. When
// an engine is running then, the queue's drain is started as an every-frame routine on the scheduler's
// helper object. The drain takes one action at a time under the lock and runs it outside the lock; an
// action that throws is logged at error level and the drain goes on, until it finds the queue empty.
#pragma once

#include <cstddef>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class OnMainThread {
 public:
  // Safe from any thread.
  static bool isMainThread();
  // On the main thread with the flag set: runs action now (what it throws goes to the caller). Otherwise
  // appends it to the queue for the next drain. Safe from any thread.
  static void run(Act<> action, bool runNowIfOnMainThread = true);

  // The engine's start-up call: performs the set-up if it has not happened, and starts the drain when it
  // is not running (the set-up may have come before there was an engine).
  static void init();
  // The drain, once per frame on the main thread; always true (keep running).
  static bool onUpdate();

  // Actions waiting for the drain.
  static std::size_t queued();

  // For tests that make an engine per test: drops queued actions, records the calling thread as the main
  // thread again and starts a new drain in the current engine.
  static void resetForTests();
};

}  // namespace com::quillbeam::WrenLib::Concurrent
