#pragma once

// The base of most primitive reader-writers: a subclass reads in `tryDeserialize`, throwing on bad
// input, and `deserialize` turns every such failure into nothing.

#include <utility>

#include "Assets/Vendor/WrenLib/Data/serialization/ISerializedRW.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

template <class A>
class BaseRW : public ISerializedRW<A> {
 public:
  Functional::Option<DeserializeInfo<A>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    try {
      return Functional::Option<DeserializeInfo<A>>(std::in_place, tryDeserialize(serialized, startIndex));
    } catch (...) {
      return Functional::Option<DeserializeInfo<A>>();
    }
  }
  ByteRope serialize(const A& a) const override = 0;
  virtual DeserializeInfo<A> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const = 0;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
