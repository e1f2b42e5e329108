#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace mindloft {

/// The part of `Event` that does not depend on its argument types.
class EventBase {
 public:
  /// Takes the address of each argument.
  using Call = std::function<void(const void* const* arguments)>;

  void AddCall(Ref<Object> owner, Call call);
  /// Ends every subscription of `owner`.
  void Remove(Ref<Object> owner);
  void Clear();

 protected:
  void Raise(const void* const* arguments) const;

 private:
  struct Listener {
    Ref<Object> owner;
    Call call;
  };
  std::vector<std::shared_ptr<Listener>> m_listeners;
};

/// A list of listeners, each ending with its owner. As a field, a template can bind handlers or steps to
/// it. A listener that throws is reported, and the others still run.
template <class... Args>
class Event : public EventBase {
 public:
  /// `listener` takes all of the event's arguments, or none.
  template <class Listener>
  void Add(Ref<Object> owner, Listener listener) {
    AddCall(owner, [listener = std::move(listener)]([[maybe_unused]] const void* const* arguments) mutable {
      if constexpr (std::is_invocable_v<Listener&, const Args&...>) {
        [&]<size_t... I>(std::index_sequence<I...>) { listener(*static_cast<const Args*>(arguments[I])...); }
        (std::index_sequence_for<Args...>{});
      } else {
        listener();
      }
    });
  }

  /// Subscribes a member function: `changed.Add(this, &Panel::Refresh)`.
  template <class Owner, class Class, class... Params>
  void Add(Owner* owner, void (Class::*method)(Params...)) {
    Add(Ref<Object>(owner), [owner, method](Params... params) { (owner->*method)(params...); });
  }

  void operator()(const Args&... args) const {
    const void* arguments[] = {&args..., nullptr};
    Raise(arguments);
  }
};

}  // namespace mindloft
