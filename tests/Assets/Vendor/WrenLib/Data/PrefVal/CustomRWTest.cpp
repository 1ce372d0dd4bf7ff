/*
 * Checks how a custom reader and writer pair treats the text stored under a key, using an int
 * codec small enough to follow by hand. A table of reads seeds a counting backend, reads with the
 * default 7, then compares the value or exception, the warnings and the backup key. The two
 * closing tests cover the written form and which logger is used when none is given.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValRW.hpp"
#include "tests/Assets/Vendor/WrenLib/Data/PrefVal/PrefValFixtures.hpp"

namespace {

using namespace prefval_test;
using Data::OnDeserializeFailure;
using Data::PrefValRW;
namespace F = com::quillbeam::WrenLib::Functional;
using Level = Logger::Log::Level;

// Text of an int, read back only when the whole text is a number.
auto intRW(OnDeserializeFailure policy, std::shared_ptr<CaptureLog> log) {
  // The reader accepts a number only if parsing consumed the whole text: for "12ab" from_chars
  // stops after 12, end falls short of the end of the text, and the result is None.
  return PrefValRW::custom<int>([](int v) { return std::to_string(v); },
                                [](std::string s) {
                                  int v = 0;
                                  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
                                  return ec == std::errc() && end == s.data() + s.size() && !s.empty()
                                             ? F::Option<int>(v)
                                             : F::Option<int>();
                                },
                                policy, log);
}

struct ReadCase {
  const char* name;
  // Without a value the key is absent, which is a different case from an empty text.
  std::optional<std::string> stored;
  OnDeserializeFailure policy;
  // The logger's threshold. It decides which warnings are recorded but has no say in whether the
  // backup is kept.
  Level logLevel;
  int expected;                       // the value read (when nothing is thrown)
  std::string error;                  // the exception's message, or empty when the read returns
  std::vector<std::string> warnings;  // in order
  std::optional<std::string> backup;  // what the backup key holds afterwards
};

class CustomRead : public testing::TestWithParam<ReadCase> {};

TEST_P(CustomRead, FollowsTheSentinelAndTheFailurePolicy) {
  const auto& c = GetParam();
  CountingBackend backend;
  // Seeded through the store itself and not through the backend, so the write count still starts
  // at 0.
  if (c.stored) backend.prefs().setString("k", *c.stored);
  auto log = std::make_shared<CaptureLog>();
  log->lvl = c.logLevel;
  auto rw = intRW(c.policy, log);

  if (!c.error.empty()) {
    try {
      rw->read(backend, "k", 7);
      // Reached only if the read returned, since a throw jumps to the handler below.
      FAIL() << "no exception";
    } catch (const Data::SerializationException& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  } else {
    EXPECT_EQ(rw->read(backend, "k", 7), c.expected);
  }
  std::vector<std::string> warnings;
  for (const auto& [level, message] : log->entries) {
    EXPECT_EQ(level, Level::WARN);
    warnings.push_back(message);
  }
  EXPECT_EQ(warnings, c.warnings);
  const std::string backupKey = PrefValRW::unreadableBackupKey("k");
  // Checked in both directions: a row without a backup requires the key to be absent.
  EXPECT_EQ(backend.prefs().hasKey(backupKey), c.backup.has_value());
  if (c.backup) {
    EXPECT_EQ(backend.prefs().getString(backupKey), *c.backup);
  }
  // Reading never writes the key itself.
  EXPECT_EQ(backend.writes("k"), 0);
  EXPECT_EQ(backend.prefs().hasKey("k"), c.stored.has_value());
}

const auto R = OnDeserializeFailure::ReturnDefault;
const auto T = OnDeserializeFailure::ThrowException;
// Has no ending because the policies finish it differently: ", returning default." in the warning
// and "." in the exception.
const std::string kBadInt = "Can't deserialize int from '_zz' for PrefVal 'k'";
const std::string kKept = "Kept the unreadable value of PrefVal 'k' under 'k.unreadable'.";

// A leading "d" means nothing was stored, so the default comes back even under the throwing
// policy. Otherwise the first character is dropped whatever it is: "x-3" reads as -3. An empty
// text is a failure but leaves no backup, while "_zz" is backed up when the default is returned,
// even if the logger is too quiet to say so. When the read throws, no backup is made.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomRead,
    testing::Values(
        ReadCase{"missing", std::nullopt, R, Level::VERBOSE, 7, "", {}, std::nullopt},
        ReadCase{"sentinel", "d", R, Level::VERBOSE, 7, "", {}, std::nullopt},
        ReadCase{"sentinelWhenThrowing", "d", T, Level::VERBOSE, 7, "", {}, std::nullopt},
        ReadCase{"stored", "_42", R, Level::VERBOSE, 42, "", {}, std::nullopt},
        ReadCase{"firstCharacterSkipped", "x-3", R, Level::VERBOSE, -3, "", {}, std::nullopt},
        ReadCase{"empty",
                 "",
                 R,
                 Level::VERBOSE,
                 7,
                 "",
                 {"Can't deserialize int from '' for PrefVal 'k', returning default."},
                 std::nullopt},
        ReadCase{"emptyWhenThrowing",
                 "",
                 T,
                 Level::VERBOSE,
                 0,
                 "Can't deserialize int from '' for PrefVal 'k'.",
                 {},
                 std::nullopt},
        ReadCase{
            "unreadable", "_zz", R, Level::WARN, 7, "", {kBadInt + ", returning default.", kKept}, "_zz"},
        ReadCase{"unreadableSilentAboveWarn", "_zz", R, Level::ERROR, 7, "", {}, "_zz"},
        ReadCase{"unreadableWhenThrowing", "_zz", T, Level::VERBOSE, 0, kBadInt + ".", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomRW, WritesAnUnderscoreBeforeTheText) {
  CountingBackend backend;
  intRW(R, std::make_shared<CaptureLog>())->write(backend, "k", -12);
  // The prefix keeps a written value from being taken for the "d" sentinel.
  EXPECT_EQ(backend.prefs().getString("k"), "_-12");
}

TEST(CustomRW, WithoutALoggerUsesTheDefaultLoggerOfThatMoment) {
  auto before = std::make_shared<CaptureLog>();
  Logger::Log::setDefault(before);
  // Neither policy nor logger is passed. The reader refuses everything, so the read below is sure
  // to warn, and the warning must reach the logger that was the default when this object was made,
  // not its replacement.
  auto rw = PrefValRW::custom<int>([](int v) { return std::to_string(v); },
                                   [](std::string) { return F::Option<int>(); });
  Logger::Log::setDefault(std::make_shared<CaptureLog>());
  CountingBackend backend;
  backend.prefs().setString("k", "_1");
  EXPECT_EQ(rw->read(backend, "k", 5), 5);
  EXPECT_FALSE(before->entries.empty());
  // The default logger is process-wide, so it is put back for the tests that follow.
  Logger::Log::resetForTests();
}

}  // namespace
