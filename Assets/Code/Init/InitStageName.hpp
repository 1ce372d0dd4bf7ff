#pragma once

// InitStageName: the named stages of start-up, in the order of their values. The first three are
// never entered (the game configuration is always the built-in one). The stages run, in time, as:
// MiscInit, InitWrenGame, WrenAdsInit, ModelsInit, MainInitAds, MainInitScreens, MainInitPurchases,
// MainInitRest, GC.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace Assets::Code::Init {

enum class InitStageName : std::int32_t {
  StartFetchConfigs = 0,
  WaitingForConfigs = 1,
  ParsingGameConfig = 2,
  InitWrenGame = 3,
  MiscInit = 4,
  ModelsInit = 5,
  WrenAdsInit = 6,
  MainInitAds = 7,
  MainInitScreens = 8,
  MainInitPurchases = 9,
  MainInitRest = 10,
  GC = 11,
};

inline constexpr std::array<InitStageName, 12> kInitStageNames{
    InitStageName::StartFetchConfigs, InitStageName::WaitingForConfigs, InitStageName::ParsingGameConfig,
    InitStageName::InitWrenGame,      InitStageName::MiscInit,          InitStageName::ModelsInit,
    InitStageName::WrenAdsInit,       InitStageName::MainInitAds,       InitStageName::MainInitScreens,
    InitStageName::MainInitPurchases, InitStageName::MainInitRest,      InitStageName::GC};

// The enumerator's name; a value outside the enumeration as its number.
std::string toString(InitStageName s);
inline std::ostream& operator<<(std::ostream& o, InitStageName s) {
  return o << toString(s);
}

}  // namespace Assets::Code::Init
