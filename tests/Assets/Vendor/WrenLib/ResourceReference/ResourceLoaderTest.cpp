/*
 * Checks how assets are loaded by path: directly, in the background, through loader objects, and
 * through an asset that merely points at another. The tests share a resource registry that the
 * fixture fills before a test and empties after it. A failed lookup is the left side of an Either,
 * which an AssetLoader turns into an exception when loading synchronously and into a log entry
 * when loading asynchronously. Background loads progress as a test runs frames, so a future is
 * still open right after the load has started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/AssetLoader.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/LoaderMapped.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/ResourceReference.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/SingleItemLoader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace rr_test {

// Two unrelated asset types, so that a path can exist and still hold an asset of the wrong type.
struct Part : engine::DataAsset {};
struct OtherAsset : engine::DataAsset {};

// A holder whose reference a test can set, as the editor would.
class PartReference final : public com::quillbeam::WrenLib::ResourceReference::ResourceReference<Part> {
 public:
  void set(engine::Handle<Part> p) { _reference = p; }
};

}  // namespace rr_test

namespace {

namespace W = com::quillbeam::WrenLib;
namespace RR = W::ResourceReference;
namespace F = W::Functional;
using engine::Handle;
using rr_test::Part;
using W::Filesystem::PathStr;

class ResourceLoaders : public wren_test::HeadlessEngineTest {
 protected:
  // The registry is a singleton that outlives a test, so it is emptied before filling. It owns the
  // added assets, which leaves part as a plain pointer, valid until the next clear.
  void SetUp() override {
    engine::Resources::instance().clear();
    part = &static_cast<Part&>(engine::Resources::instance().add("CarParts/Parts", std::make_unique<Part>()));
    engine::Resources::instance().add("CarParts/Other", std::make_unique<rr_test::OtherAsset>());
  }
  void TearDown() override { engine::Resources::instance().clear(); }
  // One frame in which the engine finishes at most one background load.
  void frame() {
    engine_->tick(0.02f);
    engine::Resources::instance().advance();
  }
  // Four frames cover the one or two loads a test starts, even at one finished load per frame.
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  Part* part = nullptr;
  const std::string partType = F::typeFullName<Part>();
};

TEST_F(ResourceLoaders, LoadFindsTheTypeAtTheForwardSlashPath) {
  struct Case {
    std::string path;
    bool found;
    std::string error;
  };
  // The first two rows name one asset with either separator. A missing path and a path holding
  // another type give the same error text, so the message does not tell them apart.
  const std::vector<Case> cases = {
      {"CarParts\\Parts", true, ""},
      {"CarParts/Parts", true, ""},
      {"CarParts/Missing", false, "Resource of type " + partType + " not found at: CarParts/Missing"},
      {"CarParts/Other", false, "Resource of type " + partType + " not found at: CarParts/Other"},
  };
  for (const auto& c : cases) {
    auto r = RR::ResourceLoader::load<Part>(PathStr(c.path));
    ASSERT_EQ(r.isRight(), c.found) << c.path;
    if (c.found) {
      EXPECT_EQ(r.unsafeGetRight().get(), part);
    } else {
      EXPECT_EQ(r.leftOrThrow().s, c.error);
      EXPECT_TRUE(r.leftOrThrow().reportToErrorTracking);
      EXPECT_TRUE(r.leftOrThrow().context.isNone());
    }
  }
}

TEST_F(ResourceLoaders, LoadAsyncCompletesAfterTheEngineLoad) {
  auto [op, future] = RR::ResourceLoader::loadAsync<Part>(PathStr("CarParts\\Parts"));
  auto [missingOp, missing] = RR::ResourceLoader::loadAsync<Part>(PathStr("CarParts/Other"));
  EXPECT_FALSE(future.isCompleted());
  frames(4);
  ASSERT_TRUE(future.isCompleted());
  // Two layers are unwrapped: the option says whether the future has completed, the Either whether
  // the asset was found.
  EXPECT_EQ(future.value().get().unsafeGetRight().get(), part);
  ASSERT_TRUE(missing.isCompleted());
  EXPECT_EQ(missing.value().get().leftOrThrow().s,
            "Resource of type " + partType + " not found at: CarParts/Other");
}

TEST_F(ResourceLoaders, AssetLoaderPathsTextAndFailures) {
  // The runtime path is built from the second argument and the name; the third argument shows up
  // in the text form, with the .asset extension.
  RR::AssetLoader<Part> loader("Parts", "CarParts", PathStr("Assets/Resources/CarParts"));
  EXPECT_EQ(loader.assetRuntimeResourcePath(), PathStr("CarParts/Parts"));
  EXPECT_EQ(loader.ToString(), "AssetLoader(" + partType + " @ Assets/Resources/CarParts/Parts.asset)");
  EXPECT_EQ(loader.loadSync().get(), part);

  RR::AssetLoader<Part> missing("Nope", "CarParts", PathStr("Assets/Resources/CarParts"));
  EXPECT_THROW(missing.loadSync(), F::WrongEitherSideException);
  // This future carries the handle itself and has no place for an error, so a failed load leaves
  // it incomplete for good.
  auto [op, future] = missing.loadASync();
  frames(4);
  EXPECT_FALSE(future.isCompleted());  // logged, never completes
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "not found at: CarParts/Nope"));
}

TEST_F(ResourceLoaders, MappedLoadersAreEqualOverTheSameLoaderAndFunctionObject) {
  auto inner = std::make_shared<const RR::AssetLoader<Part>>("Parts", "CarParts",
                                                             PathStr("Assets/Resources/CarParts"));
  using Fn = std::function<int(const Handle<Part>&)>;
  auto f = std::make_shared<const Fn>([](const Handle<Part>& h) { return h.alive() ? 1 : 0; });
  // g behaves like f but is a separate object. Mapped loaders compare the function by identity,
  // since two std::function values cannot be compared with each other.
  auto g = std::make_shared<const Fn>(*f);
  auto a = RR::AssetLoaderExts::map<Handle<Part>, int>(inner, f);
  auto b = RR::AssetLoaderExts::map<Handle<Part>, int>(inner, f);
  auto c = RR::AssetLoaderExts::map<Handle<Part>, int>(inner, g);
  EXPECT_TRUE(*a == *b);
  EXPECT_EQ(a->hashCode(), b->hashCode());
  EXPECT_FALSE(*a == *c);
  EXPECT_EQ(a->loadSync(), 1);
  EXPECT_EQ(a->assetRuntimeResourcePath(), PathStr("CarParts/Parts"));
  auto [op, future] = a->loadASync();
  frames(4);
  EXPECT_EQ(future.value(), F::Option<int>(1));
}

TEST_F(ResourceLoaders, SingleItemLoaderShowsOneItemAndSteersTheRequestPriority) {
  using Loader = RR::SingleItemLoader<Handle<Part>>;
  using IsLoading = Loader::IsLoading;
  Loader l;
  std::vector<std::string> states;
  F::DisposableTracker tracker;
  l.itemState->subscribe(tracker, [&](const Loader::State& s) {
    states.push_back(s.isLeft() ? toString(s.leftOrThrow()) : "item");
  });
  // Subscribing delivers the current state at once, so there is an entry before a loader is set.
  EXPECT_EQ(states, (std::vector<std::string>{"IsLoading(value: False)"}));

  auto loader = std::make_shared<const RR::AssetLoader<Part>>("Parts", "CarParts",
                                                              PathStr("Assets/Resources/CarParts"));
  l.currentLoader->setValue(F::Option<Loader::Loader>(loader));
  ASSERT_TRUE(l.request->value().isSome());
  // The priority is read from the wrapped engine request, hence the downcast. op also keeps the
  // request reachable after the loader has dropped it, which the PRIORITY_OFF check below needs.
  auto op = std::dynamic_pointer_cast<W::Concurrent::WrappedResourceRequest>(l.request->value().get());
  ASSERT_TRUE(op);
  EXPECT_EQ(op->request()->priority(), Loader::PRIORITY_HIGH);
  l.priority->setValue(RR::LoadPriority::Low);
  EXPECT_EQ(op->request()->priority(), Loader::PRIORITY_LOW);
  // The same loader again changes nothing.
  l.currentLoader->setValue(F::Option<Loader::Loader>(loader));
  EXPECT_EQ(l.request->value().get(), op);

  frames(4);
  // Setting the loader moved the state to loading and the finished load replaced it with the item.
  // Setting the same loader twice added no entry.
  EXPECT_EQ(states, (std::vector<std::string>{"IsLoading(value: False)", "IsLoading(value: True)", "item"}));
  EXPECT_EQ(l.itemState->value().unsafeGetRight().get(), part);
  EXPECT_EQ(op->request()->priority(), Loader::PRIORITY_OFF);
  EXPECT_TRUE(l.request->value().isNone());

  l.currentLoader->setValue(F::None{});
  EXPECT_EQ(states.back(), "IsLoading(value: False)");
  EXPECT_EQ(toString(IsLoading{true}), "IsLoading(value: True)");
  EXPECT_EQ(IsLoading{true}.hashCode(), 1);
  l.Dispose();
  tracker.Dispose();
}

TEST_F(ResourceLoaders, SwitchingLoadersDropsTheRunningRequest) {
  using Loader = RR::SingleItemLoader<Handle<Part>>;
  Loader l;
  auto first = std::make_shared<const RR::AssetLoader<Part>>("Parts", "CarParts", PathStr("P/CarParts"));
  auto second = std::make_shared<const RR::AssetLoader<Part>>("Nope", "CarParts", PathStr("P/CarParts"));
  l.currentLoader->setValue(F::Option<Loader::Loader>(first));
  auto op1 = std::dynamic_pointer_cast<W::Concurrent::WrappedResourceRequest>(l.request->value().get());
  l.currentLoader->setValue(F::Option<Loader::Loader>(second));
  // Replacing the loader lowers the abandoned request to PRIORITY_OFF. Whatever it still delivers
  // must not appear as the item of the second loader.
  EXPECT_EQ(op1->request()->priority(), Loader::PRIORITY_OFF);
  EXPECT_NE(l.request->value().get(), op1);
  frames(4);
  // The first item arrived unobserved; the missing second keeps the loader loading.
  EXPECT_TRUE(l.itemState->value().isLeft());
  EXPECT_TRUE(l.itemState->value().leftOrThrow().value);
  l.Dispose();
}

TEST_F(ResourceLoaders, ResourceReferenceLoadsTheReferenceAndUnloadsTheHolder) {
  auto holder = std::make_unique<rr_test::PartReference>();
  holder->set(part);
  // The handle is taken before the move, because afterwards the registry owns the holder and the
  // local pointer is empty. It shows that loading destroyed the holder but still returned the Part
  // it referred to.
  Handle<engine::Object> holderHandle(*holder);
  engine::Resources::instance().add("Refs/Holder", std::move(holder));
  auto r = RR::ResourceReference<>::load<Part>(PathStr("Refs/Holder"));
  ASSERT_TRUE(r.isRight());
  EXPECT_EQ(r.unsafeGetRight().get(), part);
  EXPECT_FALSE(holderHandle.alive());
  EXPECT_TRUE(RR::ResourceReference<>::load<Part>(PathStr("Refs/Missing")).isLeft());
}

}  // namespace
