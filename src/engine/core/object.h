#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace mindloft {

/// Names an object for as long as it lives; no later object gets the same id.
struct ObjectId {
  uint32_t slot = 0, generation = 0;

  bool IsAlive() const;
  bool operator==(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point at, and that can own routines and subscriptions.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return m_id; }
  /// How many objects exist now, for leak checks.
  static size_t LiveCount();

 protected:
  /// Empties every `Ref` to this object ahead of its destructor.
  void Expire();

 private:
  ObjectId m_id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak reference: it reads as empty once its target is gone, and throws when used while empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : m_target(target), m_id(target ? target->Id() : ObjectId{}) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
      : m_target(other.Get()), m_id(other.Id()) {}

  /// The target, or null. Do not keep the pointer beyond the frame.
  T* Get() const { return m_id.IsAlive() ? m_target : nullptr; }
  ObjectId Id() const { return m_id; }
  explicit operator bool() const { return m_id.IsAlive(); }
  T& operator*() const {
    if (!m_id.IsAlive()) ThrowEmptyRef(typeid(Ref));
    return *m_target;
  }
  T* operator->() const { return &**this; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* m_target = nullptr;
  ObjectId m_id;
};

}  // namespace mindloft
