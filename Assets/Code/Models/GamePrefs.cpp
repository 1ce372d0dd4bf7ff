#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Models/SessionIds.hpp"

#include <optional>
#include <random>

#include "Assets/Vendor/WrenLib/System/Guid.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Models {

namespace {
std::optional<std::mt19937>& seededIds() {
  [[maybe_unused]] static const bool joined = engine::ResetRegistry::join([] { seededIds().reset(); });
  static std::optional<std::mt19937> generator;
  return generator;
}

// Whether the key was stored before this run made it: asked before the value is created, since
// creating it writes it.
bool hadKey(const Storage& storage, const char* key) {
  return storage->hasKey(key);
}
}  // namespace

GamePrefs::GamePrefs(const Storage& storage)
    : _normalModeRacesSinceInstallation(storage->integer("races-since-installation", 0)),
      sessionID_(newSessionId()),
      _firstSession([&] {
        const bool existed = hadKey(storage, "firstSession");
        auto v = storage->boolean("firstSession", true);
        v->setValue(!existed);
        return v;
      }()) {}

std::string GamePrefs::newSessionId() {
  static std::random_device device;
  auto& seeded = seededIds();
  com::quillbeam::WrenLib::system::Guid::Bytes bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t r = seeded ? static_cast<std::uint32_t>((*seeded)()) : device();
    for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(r >> (8 * j));
  }
  // Version 4 in the third group's high nibble (byte 7 of the byte form), variant 10 in byte 8.
  bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return com::quillbeam::WrenLib::system::Guid(bytes).toString();
}

void drawSessionIdsFrom(std::uint32_t seed) {
  seededIds().emplace(seed);
}

}  // namespace Assets::Code::Models
