/*
 * Checks making objects through constructors that are not public, picked at run time by the types
 * held in a list of std::any. Token lists its signatures and befriends PrivateConstructor, while
 * Wrapped is reached through a function registered beforehand. The callable that creator returns
 * either makes the object or throws std::invalid_argument when no signature fits.
 */
#include "Assets/Vendor/WrenLib/reflection/PrivateConstructor.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

using com::quillbeam::WrenLib::reflection::Constructors;
using com::quillbeam::WrenLib::reflection::PrivateConstructor;

// Opens its constructors by friendship.
class Token {
 public:
  const std::string& name() const { return name_; }
  int id() const { return id_; }

 private:
  friend class com::quillbeam::WrenLib::reflection::PrivateConstructor;
  using NonPublicConstructors = Constructors<Token(int), Token(const std::string&, int)>;
  explicit Token(int id) : name_("anonymous"), id_(id) {}
  Token(const std::string& name, int id) : name_(name), id_(id) {}
  std::string name_;
  int id_;
};

// Cannot name a friend: opens itself through a creator it registers.
class Wrapped {
 public:
  static Wrapped wrap(int* raw) { return Wrapped(raw); }
  int* raw() const { return raw_; }

 private:
  explicit Wrapped(int* raw) : raw_(raw) {}
  int* raw_;
};

TEST(PrivateConstructor, TheConstructorMatchingTheArgumentsMakesTheObjectOrItFails) {
  int cell = 0;
  // Wrapped lists no constructors, so this comes before its creator is requested and used. The
  // explicit std::function fixes the signature as Wrapped(int*).
  PrivateConstructor::registerCreator<Wrapped, int*>(std::function<Wrapped(int*)>(&Wrapped::wrap));
  const auto token = PrivateConstructor::creator<Token>();
  const auto wrapped = PrivateConstructor::creator<Wrapped>();

  struct Case {
    const char* what;
    PrivateConstructor::Arguments args;
    std::string name;  // empty: no constructor matches
    int id;
  };
  // Held types must match exactly, with no numeric conversion: 7L is held as a long, so Token(int)
  // is passed over. The text is wrapped in std::string because a bare literal would be held as a
  // const char*.
  const Case cases[] = {
      {"one int", {std::any(7)}, "anonymous", 7},
      {"text and int", {std::any(std::string("horn")), std::any(3)}, "horn", 3},
      {"arguments in the wrong order", {std::any(3), std::any(std::string("horn"))}, "", 0},
      {"a long is not an int", {std::any(7L)}, "", 0},
      {"no arguments", {}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.name.empty()) {
      try {
        token(c.args);
        ADD_FAILURE() << "made a Token";
      } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("does not have a non public constructor taking ("),
                  std::string::npos)
            << e.what();
      }
    } else {
      const Token t = token(c.args);
      EXPECT_EQ(t.name(), c.name);
      EXPECT_EQ(t.id(), c.id);
    }
  }

  EXPECT_EQ(wrapped({std::any(&cell)}).raw(), &cell);
  EXPECT_THROW(wrapped({std::any(1)}), std::invalid_argument);
}

}  // namespace
