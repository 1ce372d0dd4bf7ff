// DConsoleRegistrar: adds commands to one group of the debug console. One family makes a plain command
// from an action, a function or a future (the `register_` forms, which return the command's handle); the
// others build whole pages for a boolean, an enumeration, a number or an optional value (they return
// nothing, and their commands stay for the rest of the run).
//
// Every command logs what it did on the engine log at its plain level, prefixed "[DC|group]> name", so
// the console's log view shows the result as a black line.
//
// `register` is a reserved word in C++, so the plain forms are `register_`.
#pragma once

#include <fmt/format.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Numeric.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

namespace registrar_detail {
template <class T>
struct OptionValue {};
template <class A>
struct OptionValue<Functional::Option<A>> {
  using type = A;
};
template <class T>
concept IsOptionType = requires {
  typename OptionValue<std::remove_cvref_t<T>>::type;
};

// A reference read and written through two functions.
template <class A>
class FnRef final : public Reactive::Ref<A> {
 public:
  FnRef(Fn<A> get, Act<A> set) : get_(std::move(get)), set_(std::move(set)) {}
  A value() const override { return get_(); }
  void setValue(A value) override { set_(std::move(value)); }

 private:
  Fn<A> get_;
  Act<A> set_;
};

// The future of what a command's function returns: its own future, an already completed one of a plain
// value, or of the unit value for an action.
template <class F, class... Args>
auto toFuture(F& f, Args&&... args) {
  using R = std::invoke_result_t<F&, Args...>;
  if constexpr (std::is_void_v<R>) {
    f(std::forward<Args>(args)...);
    return Concurrent::Future<Functional::Unit>::successful(Functional::Unit{});
  } else if constexpr (Concurrent::IsFuture<R>) {
    return f(std::forward<Args>(args)...);
  } else {
    return Concurrent::Future<std::decay_t<R>>::successful(f(std::forward<Args>(args)...));
  }
}
}  // namespace registrar_detail

class DConsoleRegistrar {
 public:
  // A function giving the object a command needs, when it is there at the moment of the press.
  template <class A>
  using HasObjFn = Fn<Functional::Option<A>>;

  DConsoleRegistrar(DConsole& console, std::string commandGroup)
      : console_(&console), commandGroup_(std::move(commandGroup)) {}

  DConsole& console() const { return *console_; }
  const std::string& commandGroup() const { return commandGroup_; }

  static const HasObjFn<Functional::Unit>& unitSomeFn();
  static constexpr std::array<bool, 2> BOOLS{true, false};
  static const std::array<Functional::Option<bool>, 3>& OPT_BOOLS();

  // "[DC|group]> name".
  std::string logPrefix(const std::string& name) const;

  // -- Plain commands -----------------------------------------------------------------------------------

  // The form every other one ends in: a press asks objOpt for the object; without one it logs
  // "<prefix> not running: <type> is None." and stops; otherwise it runs `run` and logs
  // "<prefix> done: <value>" when its future completes (after "<prefix> starting." when it has not
  // completed at once). Exceptions from objOpt or run leave the press unlogged.
  template <class Obj, class A>
  std::shared_ptr<Reactive::ISubscription> registerCore(std::string name, HasObjFn<Obj> objOpt,
                                                        Fn<Obj, Concurrent::Future<A>> run) const {
    auto prefix = logPrefix(name);
    auto action = [prefix, objOpt = std::move(objOpt), run = std::move(run)]() {
      auto obj = objOpt();
      if (obj.isNone()) {
        engine::Log::info(
            fmt::format("{0} not running: {1} is None.", prefix, Functional::typeFullName<Obj>()));
        return;
      }
      auto future = run(obj.get());
      if (auto done = future.value(); done.isSome()) {
        engine::Log::info(fmt::format("{0} done: {1}", prefix, Functional::text(done.get())));
        return;
      }
      engine::Log::info(fmt::format("{0} starting.", prefix));
      future.onComplete(
          [prefix](A a) { engine::Log::info(fmt::format("{0} done: {1}", prefix, Functional::text(a))); });
    };
    return console_->register_(DConsole::Command{commandGroup_, std::move(name), std::move(action)});
  }

  // An action, a function returning a value, or a function returning a future.
  template <class F>
  requires std::invocable<F&> std::shared_ptr<Reactive::ISubscription> register_(std::string name, F run)
  const {
    using Fut = decltype(registrar_detail::toFuture(run));
    using A = typename Fut::value_type;
    return registerCore<Functional::Unit, A>(
        std::move(name), unitSomeFn(),
        [run = std::move(run)](Functional::Unit) mutable { return registrar_detail::toFuture(run); });
  }

  // A function of the object objOpt gives, returning a value or a future.
  template <class ObjFn, class F>
  requires std::invocable<ObjFn&> && registrar_detail::IsOptionType<std::invoke_result_t<ObjFn&>>
      std::shared_ptr<Reactive::ISubscription> register_(std::string name, ObjFn objOpt, F run)
  const {
    using Obj = typename registrar_detail::OptionValue<std::invoke_result_t<ObjFn&>>::type;
    using Fut = decltype(registrar_detail::toFuture(run, std::declval<Obj>()));
    using A = typename Fut::value_type;
    return registerCore<Obj, A>(
        std::move(name), HasObjFn<Obj>(std::move(objOpt)),
        [run = std::move(run)](Obj o) mutable { return registrar_detail::toFuture(run, std::move(o)); });
  }

  // -- Pages ----------------------------------------------------------------------------------------------

  // "{0}?" answers the value; "Toggle {0}" writes its negation and answers the new value (after
  // "<comment>: value=" when there is a comment).
  void registerToggle(const std::string& name, Fn<bool> getter, Act<bool> setter,
                      Functional::Option<std::string> comment = {}) const;
  void registerToggle(const std::string& name, std::shared_ptr<Reactive::Ref<bool>> reference,
                      Functional::Option<std::string> comment = {}) const;

  // Each press counts down from `count`; the press that finds 1 runs `act` and starts over. A count of 0
  // could never run the action and throws std::invalid_argument.
  void registerCountdown(const std::string& name, std::uint32_t count, Act<> act) const;

  // "{0}?" and then "{0}={1}" for each of `values`, in order.
  template <class A, class R>
  void registerEnum(const std::string& name, std::shared_ptr<Reactive::Ref<A>> reference, const R& values,
                    Functional::Option<std::string> comment = {}) const {
    registerEnumImpl<A>(
        name, [reference] { return reference->value(); }, [reference](A a) { reference->setValue(a); },
        values, comment);
  }
  template <class A>
  void registerEnum(const std::string& name, std::shared_ptr<Reactive::Ref<A>> reference,
                    std::initializer_list<A> values, Functional::Option<std::string> comment = {}) const {
    registerEnum(name, std::move(reference), std::vector<A>(values), std::move(comment));
  }

  void registerBools(const std::string& name, std::shared_ptr<Reactive::Ref<bool>> reference,
                     Functional::Option<std::string> comment = {}) const;
  void registerBools(const std::string& name,
                     std::shared_ptr<Reactive::Ref<Functional::Option<bool>>> reference,
                     Functional::Option<std::string> comment = {}) const;

  // "{0}?" answers the stored option; "{0}={1}" per value stores it as a present option and answers the
  // value (as registerEnum); "{0}=None" stores the empty option and answers its text.
  template <class A, class R>
  void registerEnumOpt(const std::string& name,
                       std::shared_ptr<Reactive::Ref<Functional::Option<A>>> reference, const R& values,
                       Functional::Option<std::string> comment = {}) const {
    register_(name + "?",
              [reference, comment] { return withComment(comment, Functional::text(reference->value())); });
    for (const auto& v : values) {
      A value = v;
      register_(fmt::format("{0}={1}", name, Functional::text(value)), [reference, value, comment] {
        reference->setValue(Functional::Option<A>(value));
        return withComment(comment, Functional::text(value));
      });
    }
    register_(name + "=None", [reference, comment] {
      reference->setValue(Functional::Option<A>());
      return withComment(comment, Functional::text(reference->value()));
    });
  }
  template <class A>
  void registerEnumOpt(const std::string& name,
                       std::shared_ptr<Reactive::Ref<Functional::Option<A>>> reference,
                       std::initializer_list<A> values, Functional::Option<std::string> comment = {}) const {
    registerEnumOpt(name, std::move(reference), std::vector<A>(values), std::move(comment));
  }

  // "{0}?", "{0} += step", "{0} -= step", then "{0} = v" for each quick-set value.
  template <class A>
  void registerNumeric(const std::string& name, std::shared_ptr<Reactive::Ref<A>> reference,
                       std::shared_ptr<const Functional::Numeric<A>> num, A step,
                       std::vector<A> quickSetValues = {}) const {
    if (!num) throw std::invalid_argument("num");
    register_(name + "?", [reference] { return reference->value(); });
    register_(fmt::format("{0} += {1}", name, Functional::text(step)), [reference, num, step] {
      A v = num->add(reference->value(), step);
      reference->setValue(v);
      return v;
    });
    register_(fmt::format("{0} -= {1}", name, Functional::text(step)), [reference, num, step] {
      A v = num->subtract(reference->value(), step);
      reference->setValue(v);
      return v;
    });
    for (const A& value : quickSetValues) {
      register_(fmt::format("{0} = {1}", name, Functional::text(value)), [reference, value] {
        reference->setValue(value);
        return value;
      });
    }
  }
  // The same with the step 1 (as `num` makes it from an integer).
  template <class A>
  void registerNumeric(const std::string& name, std::shared_ptr<Reactive::Ref<A>> reference,
                       std::shared_ptr<const Functional::Numeric<A>> num,
                       std::vector<A> quickSetValues) const {
    if (!num) throw std::invalid_argument("num");
    A one = num->fromInt(1);
    registerNumeric<A>(name, std::move(reference), num, one, std::move(quickSetValues));
  }

  // "Clear {0}", "{0} opt?", then the numeric page with step 1 over the option's value (`showOnNone` while
  // it is empty), every write stored as a present option.
  template <class A>
  void registerNumericOpt(const std::string& name, std::shared_ptr<Reactive::Ref<Functional::Option<A>>> aOpt,
                          A showOnNone, std::shared_ptr<const Functional::Numeric<A>> num,
                          std::vector<A> quickSetValues = {}) const {
    register_("Clear " + name, [aOpt] {
      aOpt->setValue(Functional::Option<A>());
      return aOpt->value();
    });
    register_(name + " opt?", [aOpt] { return aOpt->value(); });
    auto inner = std::make_shared<registrar_detail::FnRef<A>>(
        [aOpt, showOnNone] { return aOpt->value().getOrElse(showOnNone); },
        [aOpt](A a) { aOpt->setValue(Functional::Option<A>(std::move(a))); });
    registerNumeric<A>(name, inner, std::move(num), std::move(quickSetValues));
  }

 private:
  static std::string withComment(const Functional::Option<std::string>& comment, const std::string& value) {
    return comment.isSome() ? fmt::format("{0}: value={1}", comment.get(), value) : value;
  }

  template <class A, class R>
  void registerEnumImpl(const std::string& name, Fn<A> get, Act<A> set, const R& values,
                        const Functional::Option<std::string>& comment) const {
    register_(name + "?", [get, comment] { return withComment(comment, Functional::text(get())); });
    for (const auto& v : values) {
      A value = v;
      register_(fmt::format("{0}={1}", name, Functional::text(value)), [set, value, comment] {
        set(value);
        return withComment(comment, Functional::text(value));
      });
    }
  }

  DConsole* console_;
  std::string commandGroup_;
};

// The console's page for a set-valued setting, in its own group named `name`: "List", "Clear", then per
// option "{0}?" and "Toggle {0}". `pv` is a shared reference to an ImmutableHashSet.
template <class RefPtr, class R>
void registerHashSet(DConsole& console, const std::string& name, RefPtr pv, const R& options) {
  using Set = std::decay_t<decltype(pv->value())>;
  using A = typename Set::value_type;
  auto r = console.registrarFor(name);
  auto debugText = [](const Set& s) { return Extensions::AnyExts::asDebugString(s); };
  r.register_("List", [pv, debugText] { return debugText(pv->value()); });
  r.register_("Clear", [pv, debugText] {
    pv->setValue(Set());
    return debugText(pv->value());
  });
  for (const auto& o : options) {
    A option = o;
    r.register_(Functional::text(option) + "?", [pv, option] { return pv->value().Contains(option); });
    r.register_("Toggle " + Functional::text(option), [pv, option] {
      Set current = pv->value();
      bool inSet = !current.Contains(option);
      pv->setValue(inSet ? current.Add(option) : current.Remove(option));
      return fmt::format("in set={0}", Functional::text(inSet));
    });
  }
}

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
