// The publisher API start on the three roads, as one table over the platform, the mediation switch, the
// build's data, the SDK's answers and the player's press; then the dialog's text and its failure.
#include <gtest/gtest.h>

#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarApi.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarApiWithAdmobMediation.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarHelpers.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmar.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarMediation.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarOfferWall.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "KelmarFixture.hpp"
#include "engine/platform/Platform.hpp"

namespace kelmar_test {
namespace {

namespace K = com::quillbeam::WrenGame::kelmar;
using W::Functional::Option;
using Baked = K::KelmarApi::BakedData;

// The casts run from top to bottom and the first match gives the name, so a class that derives
// from another one in this list has to be tested before it. A future without a value reads as
// "waiting", and a type not listed reads as "?", which no row of the table expects.
std::string kindOf(const K::KelmarApi::ApiFuture& f) {
  auto v = f.value();
  if (v.isNone()) return "waiting";
  const auto* api = v.get().get();
  if (dynamic_cast<const K::NoOpKelmar*>(api)) return "NoOpKelmar";
  if (dynamic_cast<const K::KelmarApiWithAdmobMediation*>(api)) return "WithAdmobMediation";
  if (dynamic_cast<const K::KelmarApiWithoutAds*>(api)) return "WithoutAds";
  return "?";
}

class ApiStartTest : public KelmarFixture {
 protected:
  // One answer can lead to the next call, as when a pressed dialog leads to the permission
  // request, so a single delivery may stop halfway along the chain. Six rounds carry it to its
  // end; a longer chain would show up in the tests as "waiting".
  void settle() {
    for (int i = 0; i < 6; ++i) deliver();
  }
  // The SDK answers yes to the age check and to the start; permissions are missing; no build data.
  K::KelmarApi::ApiFuture startWithoutBakedData() {
    sdk->script([](auto& a) {
      a.ageAnswer = true;
      a.apiInitAnswer = std::pair<bool, std::string>(true, "ok");
      a.allPermissionsGranted = false;
    });
    // The empty build data together with the missing permissions takes the road through the
    // explanation dialog. Nobody presses it here, so the future still waits on return unless the
    // dialog could not be shown.
    auto f = K::KelmarApi::init(mode, false, false, true, Option<Baked>());
    settle();
    return f;
  }
  bool popUpStored() {
    // A missing entry reads as true, so a fresh install counts as not yet having seen the
    // explanation. The value turns false once the player presses the dialog's button, not when the
    // dialog appears.
    return W::Data::PrefVal<>::player()
        ->boolean(K::KelmarApiWithAdmobMediation::kPopUpAvailableKey, true)
        ->value();
  }
};

TEST_F(ApiStartTest, EachRoadAsTheSdkAnswers) {
  // The defaults describe an Android featuring build whose age check and API start are answered
  // with yes while permissions are missing. A row names just what differs from that, plus its
  // expected outcome. Changing a default therefore changes the meaning of every row that leaves
  // the field out.
  struct Case {
    std::string what;
    bool android = true;
    bool turnOff = false;
    Option<Baked> baked = Option<Baked>(Baked{true});
    // An empty value means that the SDK stays silent, which is not the same as a refusal: false
    // still leads to a finished API, while no answer leaves the future waiting.
    std::optional<bool> age = true;
    bool apiAnswers = true;
    bool allGranted = false;
    bool popUpAvailable = true;
    bool pressOk = false;
    // expected
    std::string api;
    bool dialog = false;
    std::size_t askPermission = 0;
    // The desktop road and the road with mediation off never ask for the age, so those rows set
    // this to 0.
    std::size_t ageChecks = 1;
    // With a permission request under way the mediation waits for its answer. A player under the
    // age limit is not asked for permissions at all, so there the mediation starts without one.
    bool mediationStarted = false;
    bool popUpAfter = true;
  };
  // Designated initializers must follow the order in which the fields are declared, so a new field
  // has to be placed with the rows in mind. Missing build data and Baked{false} behave alike: both
  // show the dialog, unless all permissions are granted or the dialog was seen before.
  const std::vector<Case> cases = {
      {.what = "desktop", .android = false, .api = "NoOpKelmar", .ageChecks = 0},
      {.what = "mediation off", .turnOff = true, .api = "WithoutAds", .ageChecks = 0},
      {.what = "mediation off, no API answer",
       .turnOff = true,
       .apiAnswers = false,
       .api = "waiting",
       .ageChecks = 0},
      {.what = "featuring build", .api = "WithAdmobMediation", .askPermission = 1},
      {.what = "featuring build, permission answered",
       .api = "WithAdmobMediation",
       .askPermission = 1,
       .mediationStarted = true},
      {.what = "under the age limit", .age = false, .api = "WithAdmobMediation", .mediationStarted = true},
      {.what = "no age answer", .age = std::nullopt, .api = "waiting"},
      {.what = "no API answer", .apiAnswers = false, .api = "waiting"},
      {.what = "dialog waits for the press", .baked = Option<Baked>(), .api = "waiting", .dialog = true},
      {.what = "dialog pressed",
       .baked = Option<Baked>(),
       .pressOk = true,
       .api = "WithAdmobMediation",
       .dialog = true,
       .askPermission = 1,
       .popUpAfter = false},
      {.what = "not featuring, dialog pressed",
       .baked = Option<Baked>(Baked{false}),
       .pressOk = true,
       .api = "WithAdmobMediation",
       .dialog = true,
       .askPermission = 1,
       .popUpAfter = false},
      {.what = "all granted",
       .baked = Option<Baked>(),
       .allGranted = true,
       .api = "WithAdmobMediation",
       .askPermission = 1},
      {.what = "dialog seen before",
       .baked = Option<Baked>(),
       .popUpAvailable = false,
       .api = "WithAdmobMediation",
       .askPermission = 1,
       .popUpAfter = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh storage for each row keeps the flag cleared by a pressed dialog from hiding the dialog
    // in a later row.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    engine::Platform::set({.android = c.android, .editor = false});
    jvm().callLog().clear();
    // Dialogs pile up over the rows, so a new one is recognised by the list growing, not by the
    // list being non-empty.
    const std::size_t dialogsBefore = android->dialogs().size();
    W::Data::PrefVal<>::player()
        ->boolean(K::KelmarApiWithAdmobMediation::kPopUpAvailableKey, true)
        ->setValue(c.popUpAvailable);
    // The permission answer is taken from the row's label, so renaming "featuring build,
    // permission answered" would change what the row tests. In the other rows the SDK leaves the
    // request unanswered.
    const bool answerPermission = c.what.find("permission answered") != std::string::npos;
    sdk->script([&](auto& a) {
      a.ageAnswer = c.age;
      a.apiInitAnswer = c.apiAnswers ? std::optional(std::pair<bool, std::string>(true, "ok")) : std::nullopt;
      a.allPermissionsGranted = c.allGranted;
      a.permissionAnswer = answerPermission ? std::optional(true) : std::nullopt;
    });
    auto f = K::KelmarApi::init(mode, false, c.turnOff, true, c.baked);
    settle();
    const bool dialog = android->dialogs().size() > dialogsBefore;
    // `dialog` is read before the press, so it tells whether the start itself showed one, and
    // back() is then this row's dialog. Without the check, a missing dialog would press one left
    // by an earlier row, or read an empty list.
    if (c.pressOk && dialog) {
      android->dialogs().back()->pressPositive();
      settle();
    }
    EXPECT_EQ(kindOf(f), c.api);
    EXPECT_EQ(dialog, c.dialog);
    EXPECT_EQ(jvm().callLog().count("com.kelmar.admobksdk.KSDKAdMob$Util.askPermission"), c.askPermission);
    EXPECT_EQ(jvm().callLog().count("com.kelmar.admobksdk.KSDKAdMob$AdMobMediation.checkAgeEligibility"),
              c.ageChecks);
    EXPECT_EQ(jvm().callLog().count("com.kelmar.admobksdk.KSDKAdMob$AdMobMediation.init"),
              c.mediationStarted ? 1u : 0u);
    EXPECT_EQ(popUpStored(), c.popUpAfter);
    // The roads without ads must hand out the shared no-op objects, hence the comparison of
    // addresses. Their permission step is complete from the outset, so game code waiting on it is
    // not held up.
    if (c.api != "waiting" && c.api != "WithAdmobMediation") {
      auto& api = *f.value().get();
      EXPECT_EQ(&api.mediation(), &K::NoOpKelmarMediation::instance());
      EXPECT_EQ(&api.offerWall(), &K::NoOpKelmarOfferWall::instance());
      EXPECT_FALSE(api.isCrossPromoAvailable());
      EXPECT_TRUE(api.askForPermissions()->strict().isCompleted());
    }
    // The under-age row is left out of the thread check. For the others at(0) also demands that
    // the call was made, since it throws on an empty list.
    if (c.api == "WithAdmobMediation" && c.what != "under the age limit") {
      EXPECT_EQ(jvm().callLog().callsTo("lib.kelmar.ksdk.KELMARSDK.initializeKSDK").at(0).thread, "ui");
    }
  }
}

TEST_F(ApiStartTest, TheFirstAgeAnswerWinsAndThePermissionStepRunsOnce) {
  sdk->script([](auto& a) { a.apiInitAnswer = std::pair<bool, std::string>(false, "server down"); });
  auto f = K::KelmarApi::init(mode, true, false, false, Option<Baked>(Baked{true}));
  settle();
  // A failed start still gives the API: the game goes on with what the SDK offers.
  EXPECT_EQ(kindOf(f), "WithAdmobMediation");
  EXPECT_EQ(jvm().callLog().count("com.kelmar.admobksdk.KSDKAdMob$Util.askPermission"), 0u);
  sdk->fireAgeCheck(true);
  sdk->fireAgeCheck(false);
  settle();
  auto& api = *f.value().get();
  // The second request has to return a future equal to the first without reaching the SDK again,
  // which is why the count below stays at 1 after two calls.
  auto first = api.askForPermissions()->strict();
  EXPECT_TRUE(first.isCompleted());
  EXPECT_EQ(api.askForPermissions()->strict(), first);
  EXPECT_EQ(jvm().callLog().count("com.kelmar.admobksdk.KSDKAdMob$Util.askPermission"), 1u);
  // Not waiting for the permission step, the mediation started with the API; the later false pushes nothing.
  EXPECT_EQ(jvm().callLog().count("com.kelmar.admobksdk.KSDKAdMob$AdMobMediation.init"), 1u);
  // The second age answer is still logged, although it has no effect on the mediation.
  EXPECT_TRUE(log_.contains(engine::LogKind::Warning, "ageCheckObserver.onAgeCheckCalled fired-[False]"));
}

TEST_F(ApiStartTest, TheExplanationDialogSaysWhatThePublisherAsksFor) {
  auto f = startWithoutBakedData();
  ASSERT_EQ(android->dialogs().size(), 1u);
  const auto d = android->dialogs().back();
  EXPECT_EQ(d->title(), "Permissions Required");
  EXPECT_EQ(d->positiveText(), std::optional<std::string>("Ok"));
  EXPECT_EQ(d->cancelable(), std::optional<bool>(false));
  // The two escaped bytes are the UTF-8 form of a middle dot. Each stands in a literal of its own
  // because a hex escape takes in as many hex digits as follow: joined to "Device", the D and e
  // would be read as part of the number.
  EXPECT_EQ(
      d->message(),
      "This game is Ad Supported and Ad revenue helps us build and sustain good games for you!\n"
      "You can always enable permissions later by accessing device settings menu.\n\nList of permissions:\n\n"
      "\xC2\xB7"
      "Device Location - to serve you location specific orders/ads\n\n"
      "\xC2\xB7"
      "External Storage - to serve you rewarded ads to earn fuel/coins/boosters/life\n\n"
      "\xC2\xB7"
      "Record Audio : the app needs microphone access to analyze offline TV viewing habits, to "
      "serve fewer but more relevant advertising\n\nFor more information, please read the Play Store "
      "Description.");
  EXPECT_EQ(kindOf(f), "waiting");
}

TEST_F(ApiStartTest, ADialogThatCannotBeShownAsksWithoutUsingUpTheExplanation) {
  // Without the builder class the dialog cannot be created. The start then goes straight to the
  // permission request, and the stored flag stays true, so the explanation can still be shown at a
  // later start.
  jvm().removeClass("android.app.AlertDialog$Builder");
  auto f = startWithoutBakedData();
  EXPECT_EQ(kindOf(f), "WithAdmobMediation");
  EXPECT_EQ(jvm().callLog().count("com.kelmar.admobksdk.KSDKAdMob$Util.askPermission"), 1u);
  EXPECT_TRUE(popUpStored());
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Can't show the dialog 'Permissions Required'"));
}

}  // namespace
}  // namespace kelmar_test
