// Writing and reading 10,000 small records through the binary reader-writer combinators, against
// the same bytes packed and unpacked by hand, in one run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"

namespace {

namespace ws = com::quillbeam::WrenLib::Data::serialization;
namespace wc = com::quillbeam::WrenLib::Collection;
using ws::SerializedRW;

// Compares a composed reader-writer with hand-written packing over one fixed set of records. Both
// sides must agree on the byte layout, because the combinator reading benchmark is fed bytes made
// by the hand packer. Input records, packed bytes and the reader-writer itself are prepared before
// each timed loop, while output vectors are created inside it, so their growth is part of the
// measured cost.
constexpr int RecordCount = 10'000;

struct Record {
  std::int32_t id;
  float speed;
  bool unlocked;
  std::string name;
};

// The data is the same on each call. Record 100, for example, has speed 25, is not unlocked and is
// named "car-3". Quarter steps are exact in a float.
std::vector<Record> records() {
  std::vector<Record> out;
  out.reserve(RecordCount);
  for (int i = 0; i < RecordCount; ++i)
    out.push_back(Record{i, static_cast<float>(i) * 0.25f, i % 3 == 0, "car-" + std::to_string(i % 97)});
  return out;
}

// The static is built on the first call and then shared, so composing it is not timed. The four
// part codecs, the constructor's parameters and the getters must keep one order, which is also the
// order of the bytes that pack writes.
const ws::RW<Record>& recordRW() {
  static const ws::RW<Record> rw = SerializedRW::and_(
      SerializedRW::integer(), SerializedRW::flt(), SerializedRW::boolean(), SerializedRW::str(),
      [](const std::int32_t& id, const float& speed, const bool& unlocked, const std::string& name) {
        return Record{id, speed, unlocked, name};
      },
      [](const Record& r) { return r.id; }, [](const Record& r) { return r.speed; },
      [](const Record& r) { return r.unlocked; }, [](const Record& r) { return r.name; });
  return rw;
}

// The same layout by hand: int32, float32, one byte, int32 count and the text's bytes.
void pack(const Record& r, std::vector<std::uint8_t>& out) {
  // Shifting puts the lowest byte first whatever the machine's own byte order: 258 becomes 2, 1,
  // 0, 0.
  const auto put32 = [&out](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  };
  put32(static_cast<std::uint32_t>(r.id));
  std::uint32_t bits;
  std::memcpy(&bits, &r.speed, 4);
  put32(bits);
  out.push_back(r.unlocked ? 1 : 0);
  put32(static_cast<std::uint32_t>(r.name.size()));
  out.insert(out.end(), r.name.begin(), r.name.end());
}

// Returns false on truncated input, leaving r untouched because its fields are set only after the
// last check, though pos may already have moved. On success pos stands at the next record.
bool unpack(const std::vector<std::uint8_t>& in, std::size_t& pos, Record& r) {
  const auto get32 = [&in, &pos](std::uint32_t& v) {
    // Subtracting avoids overflow in pos + 4, but needs pos to be no larger than the size, or the
    // unsigned result would wrap.
    if (in.size() - pos < 4) return false;
    v = 0;
    // The cast comes before the shift, since a plain byte would widen to a signed int and the top
    // byte could reach its sign bit.
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(in[pos + k]) << (8 * k);
    pos += 4;
    return true;
  };
  std::uint32_t id, bits, n;
  if (!get32(id) || !get32(bits) || pos >= in.size()) return false;
  const bool unlocked = in[pos++] != 0;
  // The length is checked against the bytes left before it is used; a length of 0 passes and gives
  // an empty name.
  if (!get32(n) || in.size() - pos < n) return false;
  r.id = static_cast<std::int32_t>(id);
  std::memcpy(&r.speed, &bits, 4);
  r.unlocked = unlocked;
  r.name.assign(reinterpret_cast<const char*>(in.data() + pos), n);
  pos += n;
  return true;
}

// Records lie end to end without separators or a total count, so a reader finds each start only by
// reading the one before.
std::vector<std::uint8_t> packedAll(const std::vector<Record>& rs) {
  std::vector<std::uint8_t> out;
  for (const auto& r : rs) pack(r, out);
  return out;
}

// Every record appended to one byte vector by the reader-writer, as the hand packing does.
void BM_SerializeCombinators(benchmark::State& state) {
  const auto rs = records();
  const auto& rw = recordRW();
  for (auto _ : state) {
    std::vector<std::uint8_t> out;
    for (const auto& r : rs) rw->serializeInto(r, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * RecordCount);
}

// The same through a rope per record, copied into the vector.
void BM_SerializeCombinatorsToRopes(benchmark::State& state) {
  const auto rs = records();
  const auto& rw = recordRW();
  for (auto _ : state) {
    std::vector<std::uint8_t> out;
    for (const auto& r : rs) {
      const auto rope = rw->serialize(r);
      // The first piece must go in before the rest, in order, to rebuild the record's bytes.
      out.insert(out.end(), rope.first.begin(), rope.first.end());
      for (const auto& arr : rope.rest) out.insert(out.end(), arr.begin(), arr.end());
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * RecordCount);
}

// Here the whole array passes through a single serialize call, and flattening its result with
// toArray is timed too.
void BM_SerializeCombinatorsAsOneCollection(benchmark::State& state) {
  const auto rs = wc::ImmutableArray<Record>(records());
  const auto rw = SerializedRW::immutableArray(recordRW());
  for (auto _ : state) {
    auto out = rw->serialize(rs).toArray();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * RecordCount);
}

void BM_SerializeByHand(benchmark::State& state) {
  const auto rs = records();
  for (auto _ : state) {
    std::vector<std::uint8_t> out;
    for (const auto& r : rs) pack(r, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * RecordCount);
}

void BM_DeserializeCombinators(benchmark::State& state) {
  const auto bytes = packedAll(records());
  const auto& rw = recordRW();
  for (auto _ : state) {
    std::int32_t pos = 0;
    std::int64_t sum = 0;
    while (static_cast<std::size_t>(pos) < bytes.size()) {
      const auto r = rw->deserialize(bytes, pos);
      if (r.isNone()) state.SkipWithError("unreadable record");
      sum += r.get().value.id;
      // Record sizes vary with the name: 13 fixed bytes plus the text, so 18 for "car-5" and 19
      // for "car-42".
      pos += r.get().bytesRead;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * RecordCount);
}

void BM_DeserializeByHand(benchmark::State& state) {
  const auto bytes = packedAll(records());
  for (auto _ : state) {
    std::size_t pos = 0;
    std::int64_t sum = 0;
    Record r;
    while (pos < bytes.size()) {
      if (!unpack(bytes, pos, r)) state.SkipWithError("unreadable record");
      // Summing the ids uses each decoded record, and unpack has already advanced pos through its
      // reference.
      sum += r.id;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * RecordCount);
}

BENCHMARK(BM_SerializeCombinators);
BENCHMARK(BM_SerializeCombinatorsToRopes);
BENCHMARK(BM_SerializeCombinatorsAsOneCollection);
BENCHMARK(BM_SerializeByHand);
BENCHMARK(BM_DeserializeCombinators);
BENCHMARK(BM_DeserializeByHand);

}  // namespace
