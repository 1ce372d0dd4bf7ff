/*
 * Finds a car's assets by its identifier and checks the identifier and title for editing mistakes.
 * assetLoader turns the identifier into a resource path, loads the holder found there and follows
 * it to the assets, keeping the result for later calls.
 */
#include "Assets/Code/Cars/CarBinding.hpp"

#include <fmt/format.h>

#include <cctype>

#include "Assets/Code/Cars/CarAssetsReference.hpp"
#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::Cars {

namespace {
// The identifier becomes part of a path, so separators are refused: "red_car-2" passes, while
// "a/b" and "a..b" fail. The cast to unsigned char is needed because std::isalnum is undefined for
// negative char values.
bool plainName(const std::string& s) {
  if (s.empty() || s == "." || s == "..") return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '.'))
      return false;
  return s.find("..") == std::string::npos;
}

// The empty case must come first, since front and back need at least one character. Spaces inside
// the text are accepted.
void check(std::vector<std::string>& out, const char* field, const std::string& v) {
  if (v.empty()) {
    out.push_back(fmt::format("{0} is null or empty", field));
  } else if (std::isspace(static_cast<unsigned char>(v.front())) ||
             std::isspace(static_cast<unsigned char>(v.back()))) {
    out.push_back(fmt::format("{0} ({1}) needs trimming!", field, v));
  }
}
}  // namespace

CarAssetsSO* CarBinding::assetLoader() {
  if (!loaded_) {
    // Set before the attempt, so a failure is remembered too: later calls return nullptr without
    // logging or loading again.
    loaded_ = true;
    if (!plainName(_uniqueIdentifier)) {
      engine::Log::error("CarBinding: the identifier \"" + _uniqueIdentifier + "\" is not a plain name",
                         this);
    } else {
      auto holder = com::quillbeam::WrenLib::ResourceReference::ResourceLoader::load<CarAssetsReference>(
          com::quillbeam::WrenLib::Filesystem::PathStr("CarAssets/" + _uniqueIdentifier));
      if (holder.isRight())
        assets_ = com::quillbeam::WrenLib::ResourceReference::ResourceReference<>::getReferenceFromResource<
            CarAssetsSO>(*holder.unsafeGetRight());
    }
  }
  return assets_.get();
}

std::vector<std::string> CarBinding::onObjectValidate() const {
  std::vector<std::string> out;
  check(out, "_title", _title);
  check(out, "_uniqueIdentifier", _uniqueIdentifier);
  return out;
}

void CarBinding::fields(engine::FieldVisitor& v) {
  v.field("_title", _title);
  v.field("_uniqueIdentifier", _uniqueIdentifier);
  v.field("_sprites", _sprites);
  v.field("_carPrefabOverride", _carPrefabOverride);
}

}  // namespace Assets::Code::Cars
