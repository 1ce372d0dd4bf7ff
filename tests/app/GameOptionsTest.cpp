/*
 * Hands command lines to app::parseGameOptions and checks the variant that comes back: a filled
 * app::GameOptions, or an int exit status in its place. Both tests go through parse, which turns a
 * list of strings into the argc and argv form the parser takes.
 */
#include "app/GameOptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::variant<app::GameOptions, int> parse(std::vector<std::string> args) {
  args.insert(args.begin(), "game");
  std::vector<const char*> argv;
  // The pointers refer to the strings in args, so they are taken after the insert, which may move
  // those strings, and hold only until parse returns. No null pointer ends the array; argc alone
  // gives its length.
  for (const auto& a : args) argv.push_back(a.c_str());
  return app::parseGameOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(GameOptions, TheDeveloperSettingsAreRead) {
  auto r = parse({"--headless", "--frames", "90",         "--size",          "640x480",  "--save-dir",
                  "/tmp/s",     "--input",  "in.json",    "--screenshot-at", "60:b.png", "--screenshot-at",
                  "30:a.png",   "--events", "ev.jsonl",   "--edition",       "Trucks",   "--validate-data",
                  "--data",     "d",        "--dev-tools"});
  ASSERT_TRUE(std::holds_alternative<app::GameOptions>(r));
  const auto& o = std::get<app::GameOptions>(r);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(o.saveDir, "/tmp/s");
  EXPECT_EQ(o.input, "in.json");
  EXPECT_EQ(o.events, "ev.jsonl");
  EXPECT_EQ(o.edition, "Trucks");
  EXPECT_EQ(o.data, "d");
  EXPECT_TRUE(o.validateData);
  EXPECT_TRUE(o.devTools);
  using Shot = std::pair<int, std::string>;
  // The shots were given as 60 then 30 and are expected in frame order.
  EXPECT_EQ(o.screenshotsAt, (std::vector<Shot>{{30, "a.png"}, {60, "b.png"}}));

  auto plain = std::get<app::GameOptions>(parse({}));
  EXPECT_FALSE(plain.headless);
  EXPECT_FALSE(plain.devTools);  // a player's run has no developer tools
  EXPECT_FALSE(plain.frames);
  EXPECT_EQ(plain.width, 1280);
  EXPECT_EQ(plain.height, 720);
}

TEST(GameOptions, BadOptionsGiveStatusTwo) {
  // In order: a missing value, a word for a number, zero frames, a size with no height, a zero
  // width, an unknown option, a shot with no frame, frame 0, and an empty file name.
  const std::vector<std::vector<std::string>> bad = {{"--frames"},
                                                     {"--frames", "many"},
                                                     {"--frames", "0"},
                                                     {"--size", "12"},
                                                     {"--size", "0x10"},
                                                     {"--bogus"},
                                                     {"--screenshot-at", "x.png"},
                                                     {"--screenshot-at", "0:x.png"},
                                                     {"--screenshot-at", "5:"}};
  for (const auto& args : bad) {
    auto r = parse(args);
    ASSERT_TRUE(std::holds_alternative<int>(r)) << args[0];
    EXPECT_EQ(std::get<int>(r), 2) << args[0];
  }
  // Help also gives a status instead of options, but 0, as it is no error.
  EXPECT_EQ(std::get<int>(parse({"--help"})), 0);
}

}  // namespace
