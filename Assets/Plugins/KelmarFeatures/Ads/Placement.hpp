// Placement: the named spot of an ad request; `value` is sent to the ad SDK with each request and must be
// spelled exactly as the publisher expects. RewardedPlacement and InterstitialPlacement only say which
// kind of ad a spot asks for: two placements of either kind with the same name are equal.
//
// Text "Placement(value: Revive)" for both kinds; the hash is the name's.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenGame::AdNetworks {

class Placement {
 public:
  virtual ~Placement() = default;

  const std::string& value() const { return value_; }

  // Ordinal comparison of the names, whatever the kinds.
  friend bool operator==(const Placement& a, const Placement& b) { return &a == &b || a.value_ == b.value_; }
  friend std::int32_t hashCode(const Placement& p);
  friend std::string toString(const Placement& p) { return "Placement(value: " + p.value_ + ")"; }
  friend std::ostream& operator<<(std::ostream& o, const Placement& p) { return o << toString(p); }

 protected:
  explicit Placement(std::string value) : value_(std::move(value)) {}
  Placement(const Placement&) = default;
  Placement& operator=(const Placement&) = default;

 private:
  std::string value_;
};

class RewardedPlacement final : public Placement {
 public:
  explicit RewardedPlacement(std::string value) : Placement(std::move(value)) {}
};

class InterstitialPlacement final : public Placement {
 public:
  explicit InterstitialPlacement(std::string value) : Placement(std::move(value)) {}
};

}  // namespace com::quillbeam::WrenGame::AdNetworks

template <>
struct std::hash<com::quillbeam::WrenGame::AdNetworks::RewardedPlacement> {
  std::size_t operator()(const com::quillbeam::WrenGame::AdNetworks::Placement& p) const {
    return static_cast<std::uint32_t>(hashCode(p));
  }
};
template <>
struct std::hash<com::quillbeam::WrenGame::AdNetworks::InterstitialPlacement> {
  std::size_t operator()(const com::quillbeam::WrenGame::AdNetworks::Placement& p) const {
    return static_cast<std::uint32_t>(hashCode(p));
  }
};
