// The binary reader: the first byte picks a reader-writer (primitive or combinator), the rest is read from
// the offset the second byte gives. Whatever is read must stay inside the bytes, and what it writes back
// must read back whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <span>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"

namespace {

namespace ws = com::quillbeam::WrenLib::Data::serialization;
using ws::SerializedRW;

template <class A>
void readBack(const ws::RW<A>& rw, ws::ByteSpan bytes, std::int32_t start) {
  auto got = rw->deserialize(bytes, start);
  if (got.isNone()) return;
  const auto& info = got.get();
  if (info.bytesRead < 0 ||
      static_cast<std::size_t>(start) + static_cast<std::size_t>(info.bytesRead) > bytes.size()) {
    std::abort();  // read past the end
  }
  std::vector<std::uint8_t> again;
  try {
    again = rw->serialize(info.value).toArray();
  } catch (const std::exception&) {
    // A writer may refuse what its reader takes (a millisecond timestamp before 1970): a precondition of
    // the writer, reported as its exception, not a fault of the reader.
    return;
  }
  auto second = rw->deserialize(again, 0);
  if (second.isNone() || second.get().bytesRead != static_cast<std::int32_t>(again.size())) std::abort();
}

using Reader = std::function<void(ws::ByteSpan, std::int32_t)>;

template <class A>
Reader reader(ws::RW<A> rw) {
  return [rw](ws::ByteSpan b, std::int32_t s) { readBack(rw, b, s); };
}

const std::vector<Reader>& readers() {
  static const std::vector<Reader> all = [] {
    std::vector<Reader> r;
    r.push_back(reader(SerializedRW::str()));
    r.push_back(reader(SerializedRW::integer()));
    r.push_back(reader(SerializedRW::byte_()));
    r.push_back(reader(SerializedRW::byteArray()));
    r.push_back(reader(SerializedRW::uInteger()));
    r.push_back(reader(SerializedRW::uLong()));
    r.push_back(reader(SerializedRW::uShort()));
    r.push_back(reader(SerializedRW::boolean()));
    r.push_back(reader(SerializedRW::flt()));
    r.push_back(reader(SerializedRW::lng()));
    r.push_back(reader(SerializedRW::dateTime()));
    r.push_back(reader(SerializedRW::dateTimeMillisTimestamp()));
    r.push_back(reader(SerializedRW::vector2()));
    r.push_back(reader(SerializedRW::vector3()));
    r.push_back(reader(SerializedRW::url()));
    r.push_back(reader(SerializedRW::uri()));
    r.push_back(reader(SerializedRW::guid()));
    r.push_back(reader(SerializedRW::textureFormat()));
    r.push_back(reader(SerializedRW::color32()));
    r.push_back(reader(SerializedRW::opt(SerializedRW::str())));
    r.push_back(reader(SerializedRW::either(SerializedRW::integer(), SerializedRW::str())));
    r.push_back(reader(SerializedRW::tpl(SerializedRW::boolean(), SerializedRW::vector2())));
    r.push_back(reader(SerializedRW::array(SerializedRW::str())));
    r.push_back(reader(SerializedRW::immutableList(SerializedRW::opt(SerializedRW::integer()))));
    r.push_back(reader(SerializedRW::immutableArray(SerializedRW::array(SerializedRW::byte_()))));
    r.push_back(reader(SerializedRW::immutableHashSet(SerializedRW::str())));
    return r;
  }();
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto& all = readers();
  const Reader& read = all[data[0] % all.size()];
  const ws::ByteSpan bytes(data + 2, size - 2);
  // Mostly from the start; sometimes from inside, or just past the end.
  const auto start = static_cast<std::int32_t>(data[1] % 8 == 0 ? (data[1] >> 3) % (bytes.size() + 1) : 0);
  read(bytes, start);
  return 0;
}
