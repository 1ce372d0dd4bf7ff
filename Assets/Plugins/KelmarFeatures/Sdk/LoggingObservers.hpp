/*
 * Stamps out a family of Java callback proxies from one macro, so adding an interface takes a
 * single entry instead of a handwritten class. An entry's strings travel through the generated
 * default constructor to LoggingObserver, which registers the interface with InterfaceProxy and
 * binds a handler to every listed method. After construction an object needs no further setup and
 * can be handed to Java as it is.
 */
#pragma once
// The SDK's callback interfaces the program only logs: each proxy writes one engine-log line when made
// and one per callback ("<Proxy>.<method>(<arguments>)"), and changes nothing else. They share one
// base; each named class only fixes its Java interface and methods.

#include <initializer_list>
#include <string>

#include "engine/platform/java/InterfaceProxy.hpp"

namespace KelmarStageWrapper {

// Holds all the behaviour, so the generated classes add no state or overrides. They differ in
// type, which lets C++ signatures ask for one particular observer.
class LoggingObserver : public ::engine::java::InterfaceProxy {
 public:
  // The name is used in log text only, while javaInterface and methods decide what the proxy
  // answers to. The list is read during construction and not stored, but the character pointers in
  // it are kept by the handlers, so pass string literals rather than temporary text.
  LoggingObserver(std::string name, std::string javaInterface, std::initializer_list<const char*> methods);

  // Read by the handlers on every callback. Being const, it can be read from several threads
  // without a lock.
  const std::string name;
};

// #Name turns the class name into its log prefix, so renaming a class also changes its log lines:
// WebViewListener logs "===== WebViewListener created". javaInterfaceName exposes the Java name
// without needing an instance. The variadic part becomes the braced method list, which lets one
// entry bind a single callback and another bind seven. The macro is undefined after the last entry
// so that it does not leak into including files.
#define KELMAR_LOGGING_OBSERVER(Name, javaInterface, ...)            \
  class Name : public LoggingObserver {                              \
   public:                                                           \
    static constexpr const char* javaInterfaceName = javaInterface;  \
    Name() : LoggingObserver(#Name, javaInterface, {__VA_ARGS__}) {} \
  };

// The strings must match the Java interface and method names letter for letter, including unusual
// spellings, because Java callbacks are matched by name. A "$" marks an interface nested in
// another class, as in GCMUtil$GCMIdObserver. Several interfaces share onSuccess and onFailure,
// and the class name in the log line tells them apart.
KELMAR_LOGGING_OBSERVER(AppAttributeObserver, "lib.kelmar.ksdk.network.observers.AppAttributeObserver",
                        "onAppAttributeFetched")
KELMAR_LOGGING_OBSERVER(CheckIfWinnerObserver, "com.kelmar.rewardsmodule.CheckIfWinnerObserver", "onSuccess",
                        "onFailure")
KELMAR_LOGGING_OBSERVER(CheckWinnerDetailsSubmitted, "com.kelmar.rewardsmodule.CheckWinnerDetailsSubmitted",
                        "onWinnerDetailsSubmitted")
KELMAR_LOGGING_OBSERVER(DeleteAppObserver, "lib.kelmar.ksdk.network.observers.DeleteAppObserver",
                        "onAppDeleted")
KELMAR_LOGGING_OBSERVER(GCMIdObserver, "lib.kelmar.ksdk.utils.GCMUtil$GCMIdObserver", "onGCMIdObtained")
KELMAR_LOGGING_OBSERVER(GCMListener, "lib.kelmar.ksdk.gcm.GCMListener", "onNotificationRecieved")
KELMAR_LOGGING_OBSERVER(GetNotificaitonObserver, "lib.kelmar.ksdk.network.observers.GetNotificaitonObserver",
                        "onNotificationFetched")
KELMAR_LOGGING_OBSERVER(GoogleTokenValidObserver,
                        "lib.kelmar.ksdk.network.observers.GoogleTokenValidObserver", "onTokenVerified")
KELMAR_LOGGING_OBSERVER(IncrementObserver, "lib.kelmar.ksdk.network.observers.achievemnts.IncrementObserver",
                        "onIncremented")
KELMAR_LOGGING_OBSERVER(IsWinnerObserver, "com.kelmar.rewardsmodule.IsWinnerObserver", "onSuccess",
                        "onFailure")
KELMAR_LOGGING_OBSERVER(LeaderboardRewardsObserver, "com.kelmar.rewardsmodule.LeaderboardRewardsObserver",
                        "onSuccess", "onFailure")
KELMAR_LOGGING_OBSERVER(LevelBaseRewardsObserver, "com.kelmar.rewardsmodule.LevelBaseRewardsObserver",
                        "onSuccess", "onFailure")
KELMAR_LOGGING_OBSERVER(LevelBaseWinnerObserver, "com.kelmar.rewardsmodule.LevelBaseWinnerObserver",
                        "onSuccess", "onFailure")
KELMAR_LOGGING_OBSERVER(KelmarPokktCallBacks, "lib.kelmar.ksdk.ad.pokkt.KelmarPokktCallBacks",
                        "onDownloadCompleted", "onDownloadFailed", "onVideoClosed", "onVideoCompleted",
                        "onVideoDisplayed", "onVideoGratified", "onVideoSkipped")
KELMAR_LOGGING_OBSERVER(NearByObserver, "lib.kelmar.ksdk.network.observers.NearByObserver", "onNearByFetched")
KELMAR_LOGGING_OBSERVER(NotificationSubscribeObserver,
                        "lib.kelmar.ksdk.network.observers.NotificationSubscribeObserver",
                        "onTopicSubscribed")
KELMAR_LOGGING_OBSERVER(NotificationToggleListener,
                        "lib.kelmar.ksdk.network.observers.NotificationToggleListener",
                        "onNotificationToggle")
KELMAR_LOGGING_OBSERVER(NotificationUnSubscribeObserver,
                        "lib.kelmar.ksdk.network.observers.NotificationUnSubscribeObserver",
                        "onTopicUnSubscribed")
KELMAR_LOGGING_OBSERVER(PostNotificationObserver,
                        "lib.kelmar.ksdk.network.observers.PostNotificationObserver", "onNotificationPushed")
KELMAR_LOGGING_OBSERVER(TerminateObserver, "lib.kelmar.ksdk.network.observers.TerminateObserver",
                        "onTerminated")
KELMAR_LOGGING_OBSERVER(UnlockObserver, "lib.kelmar.ksdk.network.observers.achievemnts.UnlockObserver",
                        "onUnlocked")
KELMAR_LOGGING_OBSERVER(UpdateAppObserver, "lib.kelmar.ksdk.network.observers.UpdateAppObserver",
                        "onAppUpdated")
KELMAR_LOGGING_OBSERVER(UpdateUserProfileObserver,
                        "lib.kelmar.ksdk.network.observers.UpdateUserProfileObserver", "onUserUpdated")
KELMAR_LOGGING_OBSERVER(UploadPhoneContactsObserver,
                        "lib.kelmar.ksdk.network.observers.UploadPhoneContactsObserver",
                        "onPhoneContactsUploaded")
KELMAR_LOGGING_OBSERVER(UserLeaderBoardObserver, "lib.kelmar.ksdk.network.observers.UserLeaderBoardObserver",
                        "onUserLeaderBoardFetched")
KELMAR_LOGGING_OBSERVER(UserProfileObserver, "lib.kelmar.ksdk.network.observers.UserProfileObserver",
                        "onUserFetched")
KELMAR_LOGGING_OBSERVER(WebViewListener, "lib.kelmar.ksdk.reward.WebViewListener", "onWebViewClosed")

#undef KELMAR_LOGGING_OBSERVER

}  // namespace KelmarStageWrapper
