// MonadTransformers over reactive values of options; apart from MonadTransformers.hpp so that the plain
// option helpers do not pull in the reactive values.
// It lives beside the reactive values it maps.
#pragma once

#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

namespace com::quillbeam::WrenLib::Functional::MonadTransformers {

// The reactive value of rxMaybeA's option mapped by f: empty while rxMaybeA is empty.
template <Reactive::RxValOps::RxValPtr P, class Mapper>
auto mapT(const P& rxMaybeA, Mapper f) {
  return Reactive::RxValOps::map(rxMaybeA, [f = std::move(f)](const auto& maybeA) { return maybeA.map(f); });
}

}  // namespace com::quillbeam::WrenLib::Functional::MonadTransformers
