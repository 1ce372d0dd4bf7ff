/*
 * Ties each gem to a stored flag. Initialisation looks the flag up by world, level and gem number,
 * hides the gem if it is set, and keeps the flag with the callback for the later collection.
 * Enabling and disabling a gem keeps the shared tracker current, and through it the level run
 * reaches the gems.
 */
#include "Assets/Code/Tumble/GemRewardBinding.hpp"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Tumble {

namespace F = com::quillbeam::WrenLib::Functional;

namespace {
std::unordered_map<std::string, Models::PrefValPtr<bool>>& flagCache() {
  static std::unordered_map<std::string, Models::PrefValPtr<bool>> cache;
  return cache;
}
}  // namespace

std::string GemRewardBinding::levelKey(const LevelIdEither& levelId) {
  return levelId.fold([](const Models::ExtraLevelId& extra) { return extra.prefKey(); },
                      [](const Models::LevelId& level) { return std::to_string(level.value()); });
}

std::string GemRewardBinding::gemsCollectedInLevelKey(const std::string& worldId, const std::string& levelKey,
                                                      std::uint32_t gemId) {
  // World "w1", level key "4" and gem 2 give "gem-collected|w1|4|2". Changing this format would
  // orphan flags players have already stored.
  return fmt::format("gem-collected|{0}|{1}|{2}", worldId, levelKey, gemId);
}

Models::PrefValPtr<bool> GemRewardBinding::gemWasCollectedInLevel(const std::string& worldId,
                                                                  const std::string& levelKey,
                                                                  std::uint32_t gemId) {
  const std::string key = gemsCollectedInLevelKey(worldId, levelKey, gemId);
  auto& cache = flagCache();
  auto it = cache.find(key);
  // Gems with the same world, level and number share one flag, so collecting one also stops the
  // other from paying.
  if (it != cache.end()) return it->second;
  auto flag = Models::StoredValues::player()->boolean(key, false);
  cache.emplace(key, flag);
  return flag;
}

void GemRewardBinding::init(const LevelIdEither& levelId, const std::string& worldId, Act<> onCollected) {
  auto flag = gemWasCollectedInLevel(worldId, levelKey(levelId), id);
  sceneObject().setActive(!flag->value());
  collectedData_ = CollectedData{std::move(flag), std::move(onCollected)};
}

void GemRewardBinding::collect() {
  if (!collectedData_) return;
  auto& data = *collectedData_;
  // Tests the shared flag rather than a mark on this gem, so a gem initialised as already
  // collected does not pay either.
  if (data.pref->value()) return;
  data.pref->setValue(true);
  // The flag is set and saved before the callback, so a callback that calls collect again finds it
  // set and is not run twice.
  data.pref->save();
  if (data.onCollected) data.onCollected();
}

com::quillbeam::WrenLib::Data::ActiveInstanceTracker<GemRewardBinding*>& GemRewardBinding::activeGems() {
  static com::quillbeam::WrenLib::Data::ActiveInstanceTracker<GemRewardBinding*> tracker;
  return tracker;
}

void GemRewardBinding::initEnabledGems(F::IDisposableTracker& tracker, const LevelIdEither& levelId,
                                       const std::string& worldId, Act<> onCollected) {
  // Captures copies because the tracker may call this for gems enabled after this function has
  // returned, when references to its arguments could dangle.
  Act<GemRewardBinding*> initOne = [levelId, worldId, onCollected](GemRewardBinding* const& gem) {
    gem->init(levelId, worldId, onCollected);
  };
  activeGems().track(tracker, F::Option<Act<GemRewardBinding*>>(initOne));
}

void GemRewardBinding::resetForTests() {
  // Drops only the cached pointers; nothing is erased from the stored values, and gems already
  // initialised keep their flag.
  flagCache().clear();
}

void GemRewardBinding::onEnable() {
  activeGems().onEnable(this);
}

void GemRewardBinding::onDisable() {
  activeGems().onDisable(this);
}

void GemRewardBinding::fields(engine::FieldVisitor& v) {
  // "id" is taken by the component's own reference id in scene files.
  v.field("gemId", id);
}

}  // namespace Assets::Code::Tumble
