#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/log.h"

namespace mindloft {

void EventBase::AddCall(Ref<Object> owner, Call call) {
  std::erase_if(m_listeners, [](const auto& listener) { return !listener->owner; });
  m_listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
}

void EventBase::Remove(Ref<Object> owner) {
  for (const auto& listener : m_listeners) {
    if (listener->owner == owner) listener->owner = nullptr;
  }
}

void EventBase::Clear() {
  for (const auto& listener : m_listeners) listener->owner = nullptr;
}

void EventBase::Raise(const void* const* arguments) const {
  // A listener may add or remove others: those added wait for the next time, those removed are not called.
  for (const auto& listener : std::vector(m_listeners)) {
    if (listener->owner) Guarded([&] { listener->call(arguments); });
  }
}

}  // namespace mindloft
