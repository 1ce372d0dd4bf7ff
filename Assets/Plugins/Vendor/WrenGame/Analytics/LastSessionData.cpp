#include "Assets/Plugins/Vendor/WrenGame/Analytics/LastSessionData.hpp"

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenGame::Analytics {

namespace S = WrenLib::Data::serialization;

LastSessionData LastSessionData::now() {
  const auto t = DateTime::now();
  return {t, t};
}

const S::RW<LastSessionData>& LastSessionData::serializedRW() {
  static const auto* rw = new S::RW<LastSessionData>(S::SerializedRW::and_(
      S::SerializedRW::dateTime(), S::SerializedRW::dateTime(),
      [](const DateTime& boot, const DateTime& activity) {
        return LastSessionData{boot, activity};
      },
      [](const LastSessionData& d) { return d.lastBootup; },
      [](const LastSessionData& d) { return d.lastActivity; }));
  return *rw;
}

std::int32_t hashCode(const LastSessionData& d) {
  const auto a = static_cast<std::uint32_t>(d.lastBootup.hashCode());
  const auto b = static_cast<std::uint32_t>(d.lastActivity.hashCode());
  return static_cast<std::int32_t>((a * 397u) ^ b);
}

std::string toString(const LastSessionData& d) {
  namespace F = WrenLib::Functional;
  return "LastSessionData[lastBootup: " + F::text(d.lastBootup) +
         ", lastActivity: " + F::text(d.lastActivity) + "]";
}

}  // namespace com::quillbeam::WrenGame::Analytics
