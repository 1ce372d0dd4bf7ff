/*
 * Turns a JSON data file into a Template or a registered DataAsset. loadJsonAsset() parses the
 * file, branches on its "kind", and for a data asset creates the object by type name and lets a
 * field reader fill it. References to other assets are resolved during that read by loading them
 * through Resources, so one load can trigger others. Problems go to the caller's report, and a
 * failed load returns null.
 */
#include "engine/data/DataFiles.hpp"

#include <fstream>
#include <sstream>

#include "engine/data/DataAsset.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/ObjectTreeReader.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/json/JsonText.hpp"

namespace engine {

using nlohmann::json;

namespace {

// References from a data asset: only to other files; a data asset has no ids.
class AssetRefs final : public RefResolver {
 public:
  explicit AssetRefs(DataReport& report) : report_(report) {}
  bool resolve(const json& value, ObjectRefField& field, std::string& error) override {
    // find() on a JSON value that is not an object returns end(), so a bare string or number gets
    // the same error.
    auto asset = value.find("asset");
    if (asset == value.end() || !asset->is_string()) {
      error = "expected null or {\"asset\": \"path\"}";
      return false;
    }
    // The nested load has its own report, so that its first issue can become part of this field's
    // error text; the remaining ones are passed on unchanged.
    DataReport inner;
    AssetType type{&field.type(), [&field](const Object& o) { return field.accepts(o); }};
    Object* target = Resources::instance().loadAsset(asset->get<std::string>(), type, inner);
    if (target == nullptr) {
      error = "asset \"" + asset->get<std::string>() +
              "\": " + (inner.ok() ? "not found" : inner.issues()[0].message);
      for (std::size_t i = 1; i < inner.issues().size(); ++i) report_.add(inner.issues()[i]);
      return false;
    }
    return field.set(target);
  }

 private:
  DataReport& report_;
};

}  // namespace

namespace DataFiles {

std::optional<json> readJson(const std::filesystem::path& file, const std::string& dataPath,
                             DataReport& report) {
  // Binary mode hands the parser the file's bytes without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    report.add({dataPath, "", "", "cannot be opened"});
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto parsed = JsonText::parse(text.str(), error);
  if (!parsed) report.add({dataPath, "", "", error});
  return parsed;
}

bool expectKind(const json& root, const char* kind, const std::string& dataPath, DataReport& report) {
  if (!root.is_object()) {
    report.add({dataPath, "", "", "expected an object at the top"});
    return false;
  }
  auto k = root.find("kind");
  if (k == root.end() || !k->is_string()) {
    report.add({dataPath, "", "kind", std::string("missing (expected \"") + kind + "\")"});
    return false;
  }
  if (*k != kind) {
    // dump() keeps the JSON quotes, so the message reads: is "scene", expected "asset".
    report.add({dataPath, "", "kind", "is " + k->dump() + ", expected \"" + kind + "\""});
    return false;
  }
  return true;
}

std::unique_ptr<Object> loadJsonAsset(const AssetLoadContext& ctx) {
  auto root = readJson(ctx.file, ctx.dataPath, ctx.report);
  if (!root) return nullptr;
  const std::string name = ctx.file.stem().string();
  // A root that is not an object yields end() here and falls through to expectKind(), which
  // reports it.
  const auto kind = root->is_object() ? root->find("kind") : root->end();
  if (kind != root->end() && *kind == "template") {
    // Unknown keys are all reported before the load gives up, so one attempt lists every one of
    // them.
    for (auto it = root->begin(); it != root->end(); ++it) {
      if (it.key() != "kind" && it.key() != "root")
        ctx.report.add({ctx.dataPath, "", it.key(), "unknown field"});
    }
    auto r = root->find("root");
    if (r == root->end() || !r->is_object()) {
      ctx.report.add({ctx.dataPath, "", "root", "missing (expected the template's root object)"});
      return nullptr;
    }
    // Looks at the whole report, so issues that were there before this call also stop the
    // template.
    if (!ctx.report.ok()) return nullptr;
    return std::make_unique<Template>(name, ctx.dataPath, *r);
  }
  if (!expectKind(*root, "asset", ctx.dataPath, ctx.report)) return nullptr;
  auto type = root->find("type");
  if (type == root->end() || !type->is_string()) {
    ctx.report.add({ctx.dataPath, "", "type", "missing (expected the data asset's type name)"});
    return nullptr;
  }
  const DataAssetType* t = DataAssetRegistry::instance().find(type->get<std::string>());
  if (t == nullptr) {
    ctx.report.add(
        {ctx.dataPath, "", "type", "unknown data asset type \"" + type->get<std::string>() + "\""});
    return nullptr;
  }
  std::unique_ptr<DataAsset> asset = t->create();
  asset->setName(name);
  // Only issues added from here on count against the asset, including those AssetRefs passes on
  // from nested loads.
  std::size_t before = ctx.report.issues().size();
  AssetRefs refs(ctx.report);
  JsonFieldReader::Options options;
  // These two keys belong to the file format and are not fields of the asset.
  options.reservedKeys = {"kind", "type"};
  JsonFieldReader reader(*root, ctx.report, ctx.dataPath, "", &refs, options);
  reader.read(*asset);
  // A partly filled asset is dropped rather than returned.
  if (ctx.report.issues().size() != before) return nullptr;
  return asset;
}

}  // namespace DataFiles

}  // namespace engine
