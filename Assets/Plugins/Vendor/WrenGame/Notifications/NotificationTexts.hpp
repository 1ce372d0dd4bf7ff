#pragma once
// The title and body of a notification.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenGame::Notifications {

struct NotificationTexts {
  std::string title;
  std::string text;

  friend bool operator==(const NotificationTexts&, const NotificationTexts&) = default;
  // hash(title) * 397 ^ hash(text), in wrapping 32-bit arithmetic.
  std::int32_t hashCode() const;
};

// "NotificationTexts[title: 'a', text: 'b']".
std::string toString(const NotificationTexts& t);
inline std::ostream& operator<<(std::ostream& o, const NotificationTexts& t) {
  return o << toString(t);
}

}  // namespace com::quillbeam::WrenGame::Notifications

template <>
struct std::hash<com::quillbeam::WrenGame::Notifications::NotificationTexts> {
  std::size_t operator()(const com::quillbeam::WrenGame::Notifications::NotificationTexts& t) const {
    return static_cast<std::uint32_t>(t.hashCode());
  }
};
