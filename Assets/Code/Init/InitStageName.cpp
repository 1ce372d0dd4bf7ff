/*
 * Turns a start-up stage into text, so that the stream operator in the header can print any value:
 * a listed stage as its name, anything else as its number.
 */
#include "Assets/Code/Init/InitStageName.hpp"

namespace Assets::Code::Init {

std::string toString(InitStageName s) {
  switch (s) {
    case InitStageName::StartFetchConfigs:
      return "StartFetchConfigs";
    case InitStageName::WaitingForConfigs:
      return "WaitingForConfigs";
    case InitStageName::ParsingGameConfig:
      return "ParsingGameConfig";
    case InitStageName::InitWrenGame:
      return "InitWrenGame";
    case InitStageName::MiscInit:
      return "MiscInit";
    case InitStageName::ModelsInit:
      return "ModelsInit";
    case InitStageName::WrenAdsInit:
      return "WrenAdsInit";
    case InitStageName::MainInitAds:
      return "MainInitAds";
    case InitStageName::MainInitScreens:
      return "MainInitScreens";
    case InitStageName::MainInitPurchases:
      return "MainInitPurchases";
    case InitStageName::MainInitRest:
      return "MainInitRest";
    case InitStageName::GC:
      return "GC";
  }
  // Reached when no case matches, so a new enumerator without a case prints as its number. The
  // cast is needed because a scoped enum does not convert by itself: a value of 42 gives "42".
  return std::to_string(static_cast<int>(s));
}

}  // namespace Assets::Code::Init
