#pragma once
// What the offerwall answers: the SDK's error message (left) or the coins it granted (right).

#include <cstdint>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenGame::kelmar {

struct FyberCoins {
  std::int32_t amount = 0;
  WREN_RECORD(FyberCoins, amount)
};

struct FyberResult {
  ::com::quillbeam::WrenLib::Functional::Either<std::string, FyberCoins> value;

  explicit FyberResult(std::string error)
      : value(
            ::com::quillbeam::WrenLib::Functional::Either<std::string, FyberCoins>::Left(std::move(error))) {}
  explicit FyberResult(FyberCoins coins)
      : value(::com::quillbeam::WrenLib::Functional::Either<std::string, FyberCoins>::Right(coins)) {}
  WREN_RECORD(FyberResult, value)
};

}  // namespace com::quillbeam::WrenGame::kelmar
