// SerializedTweener: an authored tween of one property on a list of targets, placed on a timeline.
//
//   SerializedTweener<>         the abstract base of every member; owns `Mode`
//   SerializedTweener<S, V, T>  stores values of S, tweens values of V, drives targets of T; the member
//                               says how to write a value (`mutator`) and how S becomes V (`convert`)
//   SerializedTweener<V, T>     S is V: the mutator is given to the constructor, `convert` is the identity
//
// Building the elements reads every target's current value. Absolute and Relative tweens go from the
// authored start to the authored end (Relative ones hand the target only the change since the last
// step, so other changes of the property combine with them); all targets share one tween. In
// RelativeFromCreation the authored values are offsets from each target's value at build time, and each
// target gets its own absolute tween. Every target slot must be set: an empty or destroyed one fails the
// build with std::logic_error.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tween.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutator.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedEase.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenTimelineElement.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerOps.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

template <class S = void, class V = void, class T = void>
class SerializedTweener;

template <>
class SerializedTweener<void, void, void> : public SerializedTweenTimelineElement {
 public:
  enum class Mode : std::int32_t { Absolute = 0, Relative = 1, RelativeFromCreation = 2 };

  static std::span<const engine::EnumEntry> modeEntries() {
    static constexpr std::array<engine::EnumEntry, 3> kEntries{
        {{"Absolute", 0}, {"Relative", 1}, {"RelativeFromCreation", 2}}};
    return kEntries;
  }
};

inline std::span<const engine::EnumEntry> enumEntries(SerializedTweener<>::Mode) {
  return SerializedTweener<>::modeEntries();
}

template <class S, class V, class T>
class SerializedTweener : public SerializedTweener<> {
 public:
  using Ops = typename Tween<V>::Ops;
  using AddFn = SerializedTweenerOps::AddFn<V>;
  using ExtractFn = SerializedTweenerOps::ExtractFn<V, T>;

  Mode _mode = Mode::Absolute;
  S _start;
  S _end;
  // Seconds.
  float _duration = 10.0f;
  SerializedEase _ease;
  std::vector<T> _targets{T{}};

  const Ops ops;
  const AddFn add;
  const ExtractFn extract;

  virtual TweenMutator<V, T> mutator() = 0;
  virtual V convert(const S& value) = 0;

  float duration() override { return _duration; }

  std::vector<std::shared_ptr<TweenTimelineElement>> elements() override {
    std::vector<std::shared_ptr<TweenTimelineElement>> out;
    out.reserve(_targets.size());
    std::shared_ptr<const Tween<V>> shared;
    const auto write = mutator();
    for (std::size_t i = 0; i < _targets.size(); ++i) {
      const T& target = _targets[i];
      if (!TweenTarget<T>::alive(target)) {
        throw std::logic_error(fmt::format("{0}: target {1} is not set", toString(), i));
      }
      const V current = extract(target);
      std::shared_ptr<const Tween<V>> tween;
      switch (_mode) {
        case Mode::Absolute:
        case Mode::Relative:
          if (!shared) {
            shared = TweenOps::tween<V>(ops, convert(_start), convert(_end), _mode == Mode::Relative,
                                        _ease.ease(), _duration);
          }
          tween = shared;
          break;
        case Mode::RelativeFromCreation:
          tween = TweenOps::tween<V>(ops, add(current, convert(_start)), add(current, convert(_end)), false,
                                     _ease.ease(), _duration);
          break;
        default:
          throw std::invalid_argument(
              fmt::format("{0}: unknown mode {1}", toString(), static_cast<std::int32_t>(_mode)));
      }
      out.push_back(Tweener<>::a<V, T>(std::move(tween), target, write));
    }
    return out;
  }

  void invalidate() override { _ease.invalidate(); }

  void fields(engine::FieldVisitor& v) override {
    v.field("_mode", _mode, modeEntries());
    v.field("_start", _start);
    v.field("_end", _end);
    v.field("_duration", _duration);
    v.field("_ease", _ease);
    v.field("_targets", _targets);
  }

 protected:
  SerializedTweener(S start, S end, Ops ops, AddFn add, ExtractFn extract)
      : _start(std::move(start)),
        _end(std::move(end)),
        ops(std::move(ops)),
        add(std::move(add)),
        extract(std::move(extract)) {}
};

// The two-parameter form: stored and tweened values are one type.
template <class V, class T>
class SerializedTweener<V, T, void> : public SerializedTweener<V, V, T> {
  using Base = SerializedTweener<V, V, T>;

 public:
  TweenMutator<V, T> mutator() override { return mutator_; }
  V convert(const V& value) override { return value; }

 protected:
  SerializedTweener(V start, V end, typename Base::Ops ops, typename Base::AddFn add,
                    typename Base::ExtractFn extract, TweenMutator<V, T> mutator)
      : Base(std::move(start), std::move(end), std::move(ops), std::move(add), std::move(extract)),
        mutator_(std::move(mutator)) {}

 private:
  TweenMutator<V, T> mutator_;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
