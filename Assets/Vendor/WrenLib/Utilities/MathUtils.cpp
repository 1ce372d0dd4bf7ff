/*
 * Computes a remainder that follows the sign of the modulus.
 */
#include "Assets/Vendor/WrenLib/Utilities/MathUtils.hpp"

#include <stdexcept>

namespace com::quillbeam::WrenLib::Utilities::MathUtils {

std::int32_t modPositive(std::int32_t value, std::int32_t mod) {
  if (mod == 0) throw std::invalid_argument("modPositive: mod can't be 0");
  const std::int64_t m = mod;
  // For −1 and 5: −1 + 5 = 4, and 4 % 5 = 4.
  return static_cast<std::int32_t>((value % m + m) % m);
}

}  // namespace com::quillbeam::WrenLib::Utilities::MathUtils
