/*
 * Gives URL text a type of its own: making one from a string must be explicit, while reading it
 * back as a string is implicit.
 */
#pragma once

// A URL as its text, unchanged.

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Data {

class Url final {
 public:
  Url() = default;
  explicit Url(std::string url) : _url(std::move(url)) {}

  // The reference points into this object, so it must not outlive the Url.
  const std::string& url() const { return _url; }
  const std::string& asString() const { return _url; }
  operator const std::string&() const { return _url; }

  friend bool operator==(const Url&, const Url&) = default;
  std::int32_t hashCode() const { return Functional::defaultHash(_url); }

 private:
  std::string _url;
};

/// "Url(https://example.org)".
std::string toString(const Url& u);
std::ostream& operator<<(std::ostream& os, const Url& u);

}  // namespace com::quillbeam::WrenLib::Data
