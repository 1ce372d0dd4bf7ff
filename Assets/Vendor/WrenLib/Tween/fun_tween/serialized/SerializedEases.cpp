/*
 * Resolves authored ease settings into callable eases and gives them names for display and for
 * field visitors. A simple ease is looked up in one table that ties value, name and function
 * together, while a complex one is asked of its component. SerializedEase keeps the result, so
 * changed settings have no effect until invalidate is called. The punch and animation curve
 * components at the end supply two complex eases.
 */
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Ease_AnimationCurve.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Ease_Punch.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedEase.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

namespace {

using E = SimpleSerializedEase;

struct SimpleEntry {
  E value;
  const char* name;
  const Ease* ease;
};

// Entries hold the addresses of the eases, so an ease is read when it is looked up and not when
// the table is built. A new simple ease needs a row here and the count of 31 raised, both here and
// in enumEntries.
const std::array<SimpleEntry, 31>& simpleTable() {
  static const std::array<SimpleEntry, 31> kTable{{
      {E::Linear, "Linear", &Eases::linear},
      {E::QuadIn, "QuadIn", &Eases::quadIn},
      {E::QuadOut, "QuadOut", &Eases::quadOut},
      {E::QuadInOut, "QuadInOut", &Eases::quadInOut},
      {E::CubicIn, "CubicIn", &Eases::cubicIn},
      {E::CubicOut, "CubicOut", &Eases::cubicOut},
      {E::CubicInOut, "CubicInOut", &Eases::cubicInOut},
      {E::QuartIn, "QuartIn", &Eases::quartIn},
      {E::QuartOut, "QuartOut", &Eases::quartOut},
      {E::QuartInOut, "QuartInOut", &Eases::quartInOut},
      {E::QuintIn, "QuintIn", &Eases::quintIn},
      {E::QuintOut, "QuintOut", &Eases::quintOut},
      {E::QuintInOut, "QuintInOut", &Eases::quintInOut},
      {E::SineIn, "SineIn", &Eases::sineIn},
      {E::SineOut, "SineOut", &Eases::sineOut},
      {E::SineInOut, "SineInOut", &Eases::sineInOut},
      {E::CircularIn, "CircularIn", &Eases::circularIn},
      {E::CircularOut, "CircularOut", &Eases::circularOut},
      {E::CircularInOut, "CircularInOut", &Eases::circularInOut},
      {E::ExpoIn, "ExpoIn", &Eases::expoIn},
      {E::ExpoOut, "ExpoOut", &Eases::expoOut},
      {E::ExpoInOut, "ExpoInOut", &Eases::expoInOut},
      {E::ElasticIn, "ElasticIn", &Eases::elasticIn},
      {E::ElasticOut, "ElasticOut", &Eases::elasticOut},
      {E::ElasticInOut, "ElasticInOut", &Eases::elasticInOut},
      {E::BackIn, "BackIn", &Eases::backIn},
      {E::BackOut, "BackOut", &Eases::backOut},
      {E::BackInOut, "BackInOut", &Eases::backInOut},
      {E::BounceIn, "BounceIn", &Eases::bounceIn},
      {E::BounceOut, "BounceOut", &Eases::bounceOut},
      {E::BounceInOut, "BounceInOut", &Eases::bounceInOut},
  }};
  return kTable;
}

const SimpleEntry* findSimple(E e) {
  for (const auto& s : simpleTable()) {
    if (s.value == e) return &s;
  }
  return nullptr;
}

}  // namespace

// Lists the table's names first and the aliases after them, so index 31 is InQuad and index 34,
// the last, is InOutBounce. The aliases serve name lookups only: toString searches the table alone
// and never returns one.
std::span<const engine::EnumEntry> enumEntries(SimpleSerializedEase) {
  static constexpr std::array<engine::EnumEntry, 4> kAliases{{
      {"InQuad", static_cast<std::int64_t>(E::InQuad)},
      {"InCubic", static_cast<std::int64_t>(E::InCubic)},
      {"InSine", static_cast<std::int64_t>(E::InSine)},
      {"InOutBounce", static_cast<std::int64_t>(E::InOutBounce)},
  }};
  // Static because the returned span only points at the array, which must outlive the call.
  static const auto kEntries = [] {
    std::array<engine::EnumEntry, 31 + kAliases.size()> out{};
    for (std::size_t i = 0; i < 31; ++i) {
      out[i] = {simpleTable()[i].name, static_cast<std::int64_t>(simpleTable()[i].value)};
    }
    for (std::size_t i = 0; i < kAliases.size(); ++i) out[31 + i] = kAliases[i];
    return out;
  }();
  return kEntries;
}

// Falls back to the number for a value outside the table, where toEase throws instead, so a bad
// value can still be shown in a message.
std::string toString(SimpleSerializedEase e) {
  const auto* s = findSimple(e);
  return s ? std::string(s->name) : std::to_string(static_cast<unsigned>(e));
}

const Ease& toEase(SimpleSerializedEase e) {
  const auto* s = findSimple(e);
  if (!s)
    throw std::invalid_argument(
        fmt::format("Unknown value for SimpleSerializedEase: {0}", static_cast<unsigned>(e)));
  return *s->ease;
}

// A failed lookup leaves _ease empty, so the next call tries again. The returned reference is to
// the kept member, which invalidate empties; copy the ease if it must last longer.
const Ease& SerializedEase::ease() {
  if (_ease) return _ease;
  if (_isComplex) {
    auto* c = _complex.get();
    if (!c) throw std::logic_error("SerializedEase: a complex ease is chosen but none is set");
    _ease = c->ease();
  } else {
    _ease = toEase(_simple);
  }
  return _ease;
}

// The component is invalidated even while a simple ease is chosen, so it holds no stale ease if
// _isComplex is switched on later.
void SerializedEase::invalidate() {
  _ease = nullptr;
  if (auto* c = _complex.get()) c->invalidate();
}

// Describes the authored fields and not the kept ease, so it builds nothing and does not throw for
// an unset component.
std::string toString(const SerializedEase& e) {
  if (!e._isComplex) return toString(e._simple);
  const auto* c = e._complex.get();
  return c ? c->easeName() : std::string("not set");
}

std::ostream& operator<<(std::ostream& os, const SerializedEase& e) {
  return os << toString(e);
}

std::string Ease_Punch::easeName() const {
  return fmt::format("Punch(v: {0}, e: {1})", _vibrato, _elasticity);
}

Ease Ease_Punch::createEase() {
  return Eases::punch(_vibrato, _elasticity);
}

Ease Ease_AnimationCurve::createEase() {
  // Captures its own copy of _curve and not the component, so the ease does not depend on how long
  // the component lives.
  return [curve = _curve](float p) { return curve.evaluate(p); };
}

ENGINE_COMPONENT(Ease_Punch);
ENGINE_COMPONENT(Ease_AnimationCurve);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
