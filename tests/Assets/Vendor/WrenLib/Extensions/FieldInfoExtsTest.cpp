#include "Assets/Vendor/WrenLib/Extensions/FieldInfoExts.hpp"

#include <gtest/gtest.h>

namespace {

namespace X = com::quillbeam::WrenLib::Extensions;
namespace U = com::quillbeam::WrenLib::Utilities;
using X::FieldAccess;
using X::FieldInfo;

struct Base {
  static void markers(U::Markers<Base>& m) {
    m.on("cache", X::NonSerialized{});
    m.on("secret", X::SerializeField{});
  }
};

struct Engine : Base {
  static void markers(U::Markers<Engine>& m) {
    m.inherit<Base>();
    m.on("rpm", X::NonSerialized{});
    m.on("tuning", X::SerializeField{});
  }
};

TEST(FieldInfoExts, AccessAndTheFieldsOwnMarkersTellWhetherItIsStored) {
  struct Case {
    const char* what;
    FieldInfo field;
    bool stored;
  };
  const Case cases[] = {
      {"public, unmarked", FieldInfo::of<Engine>("power", FieldAccess::Public), true},
      {"public, not serialized", FieldInfo::of<Engine>("rpm", FieldAccess::Public), false},
      {"public, not serialized on the base only", FieldInfo::of<Engine>("cache", FieldAccess::Public), true},
      {"private, unmarked", FieldInfo::of<Engine>("power", FieldAccess::Private), false},
      {"private, serialize marker", FieldInfo::of<Engine>("tuning", FieldAccess::Private), true},
      {"protected, serialize marker", FieldInfo::of<Engine>("tuning", FieldAccess::Protected), true},
      {"private, serialize marker on the base only", FieldInfo::of<Engine>("secret", FieldAccess::Private),
       false},
      {"internal, serialize marker", FieldInfo::of<Engine>("tuning", FieldAccess::Internal), false},
      {"internal, unmarked", FieldInfo::of<Engine>("power", FieldAccess::Internal), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(X::FieldInfoExts::isSerializable(c.field), c.stored);
  }
}

}  // namespace
