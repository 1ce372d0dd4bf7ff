#pragma once

// A reader-writer from two hand-written functions; each call is forwarded, and what the functions
// answer (or throw) is what the reader-writer answers.

#include <utility>

#include "Assets/Vendor/WrenLib/Data/serialization/ISerializedRW.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

template <class A>
class Lambda final : public ISerializedRW<A> {
 public:
  Lambda(Serialize<A> serialize_, Deserialize<DeserializeInfo<A>> deserialize_)
      : _serialize(std::move(serialize_)), _deserialize(std::move(deserialize_)) {}

  ByteRope serialize(const A& a) const override { return _serialize(a); }
  Functional::Option<DeserializeInfo<A>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    return _deserialize(serialized, startIndex);
  }

  const Serialize<A> _serialize;
  const Deserialize<DeserializeInfo<A>> _deserialize;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
