/*
 * Defines the values behind the build constants that the header declares, so changing a literal
 * here recompiles this source and not its readers. The game's settings are written out as
 * literals, while the version, build number and directories come in as macros. Objects that need a
 * constructor call at start-up are initialised in the order written here, but that order is not
 * fixed against other source files, so a static initialiser elsewhere must not rely on them.
 */
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"

#include "BuildConstants.hpp"

namespace com::quillbeam::WrenGame {

using WrenLib::Functional::Option;

const std::string GeneratedBuildInfo::productName = "Tumble Race";
const std::string GeneratedBuildInfo::productShortName = "vox-tumble";
const std::string GeneratedBuildInfo::bundleIdentifier = "com.kelmar.tumbledashkart";
const std::string GeneratedBuildInfo::jsonName = "configs";
const std::array<std::string, 1> GeneratedBuildInfo::analyticsIds = {"UA-000000000-01"};
const WrenLib::Data::VersionNumber GeneratedBuildInfo::bundleVersion{WREN_VERSION_MAJOR, WREN_VERSION_MINOR,
                                                                     WREN_VERSION_PATCH, u'.'};
const std::uint32_t GeneratedBuildInfo::buildNumber = WREN_BUILD_NUMBER;
const Option<std::string> GeneratedBuildInfo::gameVariantName{};
const bool GeneratedBuildInfo::buildTargetAndroid = true;
const WrenLib::Data::scenes::SceneName GeneratedBuildInfo::emptyScene{"Empty"};

// Unit carries no data: a filled option only says that the part is there, while the two below also
// hold settings.
const Option<WrenLib::Functional::Unit> AppPartCodeGenerated::GooglePlayServices{WrenLib::Functional::Unit{}};
const Option<KitGpsBridgeBakedData> AppPartCodeGenerated::KitGpsBridge{
    KitGpsBridgeBakedData{.onGpsLaunchTryToSignInAutomatically = true, .firstTimeSignInInteractively = true}};
const Option<KelmarWithAdmobMediation::KelmarWithAdmobMediationBakedData>
    AppPartCodeGenerated::KelmarWithAdmobMediation{
        KelmarWithAdmobMediation::KelmarWithAdmobMediationBakedData{.isFeaturingBuild = true}};

const Option<SpritePackerBuildSettings::TextureFormat> SpritePackerBuildSettings::textureOverride{
    SpritePackerBuildSettings::TextureFormat::ASTC_RGBA_8x8};

const WrenLib::Filesystem::PathStr BuildPaths::GENERATED_DIR{WREN_GENERATED_DIR};
// Derived from GENERATED_DIR, so it must stay below it: within one source file, statics are
// initialised in order of definition.
const WrenLib::Filesystem::PathStr BuildPaths::GENERATED_RESOURCES_DIR =
    BuildPaths::GENERATED_DIR / "Resources";
const WrenLib::Filesystem::PathStr BuildPaths::STREAMING_ASSETS_DIR{WREN_STREAMING_ASSETS_DIR};

}  // namespace com::quillbeam::WrenGame
