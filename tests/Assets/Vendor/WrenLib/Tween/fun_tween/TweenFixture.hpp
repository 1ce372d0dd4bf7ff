#pragma once
// The headless engine fixture with the tween runner at hand, and a few recording timeline elements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace tween_test {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;

class EngineTest : public wren_test::HeadlessEngineTest {
 protected:
  FT::TweenManagerRunner& runner() { return FT::TweenManagerRunner::instance(); }
};

// One move handed to an element.
struct Move {
  float from, to;
  bool forwards, applyRelative;
  bool operator==(const Move& o) const {
    return from == o.from && to == o.to && forwards == o.forwards && applyRelative == o.applyRelative;
  }
};
inline std::ostream& operator<<(std::ostream& os, const Move& m) {
  return os << "(" << m.from << " -> " << m.to << (m.forwards ? " fwd" : " back")
            << (m.applyRelative ? " rel" : "") << ")";
}

// An element of a given duration that records the moves and applied states it is given, and answers `ok`.
class Recorder final : public FT::TweenTimelineElement, public FT::IApplyStateAt {
 public:
  explicit Recorder(float duration, std::vector<std::string>* journal = nullptr, std::string name = "")
      : duration_(duration), journal_(journal), name_(std::move(name)) {}
  float duration() const override { return duration_; }
  bool setRelativeTimePassed(float from, float to, bool fwd, bool rel) override {
    moves.push_back({from, to, fwd, rel});
    if (journal_) journal_->push_back(name_ + (fwd ? "+" : "-"));
    return ok;
  }
  bool asApplyStateAt(FT::IApplyStateAt*& a) override {
    a = this;
    return true;
  }
  bool applyStateAt(float t) override {
    states.push_back(t);
    return ok;
  }
  std::vector<Move> moves;
  std::vector<float> states;
  bool ok = true;

 private:
  float duration_;
  std::vector<std::string>* journal_;
  std::string name_;
};

}  // namespace tween_test
