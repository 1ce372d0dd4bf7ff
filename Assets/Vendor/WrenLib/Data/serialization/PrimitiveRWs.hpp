#pragma once

// The primitive reader-writers of the binary format. Every multi-byte number is little-endian:
//
//   intRW / uintRW       4 bytes (two's complement for int)
//   ushortRW             2 bytes
//   longRW / ulongRW     8 bytes
//   floatRW              4 bytes, IEEE 754 binary32
//   boolRW               1 byte, 1 or 0; any non-zero byte reads as true
//   byteRW               the byte
//   stringRW             int32 count n of UTF-8 bytes, then the n bytes (no byte-order mark, no
//                        terminator); malformed UTF-8 reads as U+FFFD
//   byteArrayRW          int32 count n, then the n bytes
//   GuidRW               the 16 bytes of the GUID's byte form
//   DateTimeRW           int64 binary form of the date-time
//   DateTimeMillisTimestampRW  int64 milliseconds since 1970-01-01T00:00:00 UTC; reads a UTC date-time
//
// A read fails (nothing) when too few bytes remain, a count is negative or larger than the bytes
// after it, or a date-time is outside its range.

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/BaseRW.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "Assets/Vendor/WrenLib/System/Guid.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

class stringRW final : public BaseRW<std::string> {
 public:
  // Texts are written and read as UTF-8; a text that holds malformed UTF-8 is written repaired
  // (U+FFFD in place of each malformed sequence), so the count always matches the bytes written.
  static constexpr const char* encoding = "UTF-8";
  ByteRope serialize(const std::string& a) const override;
  void serializeInto(const std::string& a, std::vector<byte>& out) const override;
  DeserializeInfo<std::string> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
  // The read without an exception for bytes that hold no value.
  Functional::Option<DeserializeInfo<std::string>> deserialize(ByteSpan serialized,
                                                               std::int32_t startIndex) const override;
};

class intRW final : public BaseRW<std::int32_t> {
 public:
  ByteRope serialize(const std::int32_t& a) const override;
  void serializeInto(const std::int32_t& a, std::vector<byte>& out) const override;
  DeserializeInfo<std::int32_t> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
  // The read without an exception for bytes that hold no value.
  Functional::Option<DeserializeInfo<std::int32_t>> deserialize(ByteSpan serialized,
                                                                std::int32_t startIndex) const override;
};

class uintRW final : public BaseRW<std::uint32_t> {
 public:
  ByteRope serialize(const std::uint32_t& a) const override;
  void serializeInto(const std::uint32_t& a, std::vector<byte>& out) const override;
  DeserializeInfo<std::uint32_t> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
  // The read without an exception for bytes that hold no value.
  Functional::Option<DeserializeInfo<std::uint32_t>> deserialize(ByteSpan serialized,
                                                                 std::int32_t startIndex) const override;
};

class ulongRW final : public BaseRW<std::uint64_t> {
 public:
  ByteRope serialize(const std::uint64_t& a) const override;
  void serializeInto(const std::uint64_t& a, std::vector<byte>& out) const override;
  DeserializeInfo<std::uint64_t> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
  // The read without an exception for bytes that hold no value.
  Functional::Option<DeserializeInfo<std::uint64_t>> deserialize(ByteSpan serialized,
                                                                 std::int32_t startIndex) const override;
};

class ushortRW final : public BaseRW<std::uint16_t> {
 public:
  ByteRope serialize(const std::uint16_t& a) const override;
  void serializeInto(const std::uint16_t& a, std::vector<byte>& out) const override;
  DeserializeInfo<std::uint16_t> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
  // The read without an exception for bytes that hold no value.
  Functional::Option<DeserializeInfo<std::uint16_t>> deserialize(ByteSpan serialized,
                                                                 std::int32_t startIndex) const override;
};

class boolRW final : public BaseRW<bool> {
 public:
  ByteRope serialize(const bool& a) const override;
  void serializeInto(const bool& a, std::vector<byte>& out) const override;
  DeserializeInfo<bool> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
  // The read without an exception for bytes that hold no value.
  Functional::Option<DeserializeInfo<bool>> deserialize(ByteSpan serialized,
                                                        std::int32_t startIndex) const override;
};

class floatRW final : public BaseRW<float> {
 public:
  ByteRope serialize(const float& a) const override;
  void serializeInto(const float& a, std::vector<byte>& out) const override;
  DeserializeInfo<float> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
  // The read without an exception for bytes that hold no value.
  Functional::Option<DeserializeInfo<float>> deserialize(ByteSpan serialized,
                                                         std::int32_t startIndex) const override;
};

class longRW final : public BaseRW<std::int64_t> {
 public:
  ByteRope serialize(const std::int64_t& a) const override;
  void serializeInto(const std::int64_t& a, std::vector<byte>& out) const override;
  DeserializeInfo<std::int64_t> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
  // The read without an exception for bytes that hold no value.
  Functional::Option<DeserializeInfo<std::int64_t>> deserialize(ByteSpan serialized,
                                                                std::int32_t startIndex) const override;
};

class DateTimeRW final : public BaseRW<system::DateTime> {
 public:
  ByteRope serialize(const system::DateTime& a) const override;
  DeserializeInfo<system::DateTime> tryDeserialize(ByteSpan serialized,
                                                   std::int32_t startIndex) const override;
};

class DateTimeMillisTimestampRW final : public BaseRW<system::DateTime> {
 public:
  // Throws RequirementFailedError for a date-time before 1970-01-01T00:00:00.
  ByteRope serialize(const system::DateTime& a) const override;
  DeserializeInfo<system::DateTime> tryDeserialize(ByteSpan serialized,
                                                   std::int32_t startIndex) const override;
};

class GuidRW final : public BaseRW<system::Guid> {
 public:
  ByteRope serialize(const system::Guid& a) const override;
  DeserializeInfo<system::Guid> tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const override;
};

class byteRW final : public ISerializedRW<byte> {
 public:
  ByteRope serialize(const byte& a) const override;
  void serializeInto(const byte& a, std::vector<byte>& out) const override;
  Functional::Option<DeserializeInfo<byte>> deserialize(ByteSpan serialized,
                                                        std::int32_t startIndex) const override;
};

class byteArrayRW final : public ISerializedRW<std::vector<byte>> {
 public:
  ByteRope serialize(const std::vector<byte>& a) const override;
  void serializeInto(const std::vector<byte>& a, std::vector<byte>& out) const override;
  Functional::Option<DeserializeInfo<std::vector<byte>>> deserialize(ByteSpan serialized,
                                                                     std::int32_t startIndex) const override;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
