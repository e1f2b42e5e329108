#pragma once

// How a class tells templates what it offers:
//
//   class Door : public Component {
//     COMPONENT(Door, Component)
//     FIELDS(key, onOpened)
//     HANDLERS(Open)
//    public:
//     Ref<Node> key;
//     Event<> onOpened;
//     void Open(float seconds);
//   };
//   REGISTER(Door)  // once, in a .cpp

#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/content/binder.h"
#include "engine/core/routine.h"

namespace mindloft {

struct FieldInfo {
  std::string_view name;
  void (*read)(void* owner, const Data& data, Binder& binder);
};

struct HandlerInfo {
  using BoundCall = std::function<void(Object& target)>;

  std::string_view name;
  std::vector<std::type_index> parameters;
  /// Calls with the address of one value per parameter.
  void (*invoke)(Object& target, const void* const* arguments);
  /// Reads one value per parameter for later calls; null when a template cannot write such values.
  BoundCall (*bind)(const Data* arguments, Binder& binder);
};

struct Members {
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

  /// A leading "m_" is not part of the name that templates use.
  void AddField(std::string_view name, decltype(FieldInfo::read) read);
  void AddHandler(HandlerInfo handler);
  /// Reads a map into a record, whose fields these are.
  void ReadRecord(const Data& data, void* record, Binder& binder) const;
};

struct TypeInfo : Members {
  std::string_view name;
  const TypeInfo* base = nullptr;
  /// Null for an abstract class.
  Component* (*create)() = nullptr;

  /// These two also search the base classes.
  const FieldInfo* FindField(std::string_view fieldName) const;
  const HandlerInfo* FindHandler(std::string_view handlerName) const;

  static const TypeInfo* Find(std::string_view className);
  static std::vector<std::string_view> AllNames();
  static bool Publish(const TypeInfo& type);
};

/// A type that templates can write.
/// Builds the descriptions above; a friend of every class that lists members.
struct Reflect {
  template <class T>
  static TypeInfo Describe(std::string_view name) {
    TypeInfo type;
    type.name = name;
    if constexpr (requires { T::Super::StaticType(); }) type.base = &T::Super::StaticType();
    if constexpr (std::is_base_of_v<Component, T> && requires { new T(); }) {
      type.create = []() -> Component* { return new T(); };
    }
    List<T>(type);
    return type;
  }

  template <class T>
  static void List(Members& members) {
    constexpr std::type_identity<T> own;
    if constexpr (requires { T::template ListFields<T>(members, own); })
      T::template ListFields<T>(members, own);
    if constexpr (requires { T::template ListHandlers<T>(members, own); }) {
      T::template ListHandlers<T>(members, own);
    }
  }

  template <class T, auto Field>
  static void ReadField(void* owner, const Data& data, Binder& binder) {
    using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
    Read(data, static_cast<T*>(static_cast<Stored*>(owner))->*Field, binder);
  }

  template <class T, auto Method, class Class, class Result, class... Params>
  static HandlerInfo Handler(std::string_view name, Result (Class::*)(Params...)) {
    return Caller<T, Method, std::decay_t<Params>...>::Describe(name, std::index_sequence_for<Params...>{});
  }
  template <class T, auto Method, class Class, class Result, class... Params>
  static HandlerInfo Handler(std::string_view name, Result (Class::*)(Params...) const) {
    return Caller<T, Method, std::decay_t<Params>...>::Describe(name, std::index_sequence_for<Params...>{});
  }

 private:
  template <class T, auto Method, class... Values>
  struct Caller {
    /// A handler that is a routine is run on its object.
    static void Call(Object& target, const Values&... values) {
      T& self = static_cast<T&>(target);
      if constexpr (std::is_same_v<decltype((self.*Method)(values...)), Routine>) {
        RunRoutine(target, (self.*Method)(values...));
      } else {
        (self.*Method)(values...);
      }
    }

    template <size_t... I>
    static HandlerInfo Describe(std::string_view name, std::index_sequence<I...>) {
      HandlerInfo info{name, {typeid(Values)...}, nullptr, nullptr};
      info.invoke = [](Object& target, [[maybe_unused]] const void* const* arguments) {
        Call(target, *static_cast<const Values*>(arguments[I])...);
      };
      if constexpr (sizeof...(I) > 0 && (Readable<Values> && ...)) {
        info.bind = [](const Data* arguments, Binder& binder) -> HandlerInfo::BoundCall {
          return [... values = ReadAs<Values>(arguments[I], binder)](Object& target) {
            Call(target, values...);
          };
        };
      }
      return info;
    }
  };
};

template <class T>
requires T::isRecord void Read(const Data& data, T& record, Binder& binder) {
  Members members;
  Reflect::List<T>(members);
  members.ReadRecord(data, &record, binder);
}

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E>
requires requires { EnumNames(E{}); }
void Read(const Data& data, E& value, Binder&) {
  std::vector<std::string_view> expected;
  for (const EnumName<E>& entry : EnumNames(E{})) {
    if (entry.name == data.Text()) {
      value = entry.value;
      return;
    }
    expected.push_back(entry.name);
  }
  data.FailUnknown("choice", data.Text(), expected);
}

/// The name of an enumerator listed with `ENUM_NAMES`.
template <class E>
std::string_view NameOf(E value) {
  for (const EnumName<E>& entry : EnumNames(value)) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace mindloft

#define MINDLOFT_PARENS ()
#define MINDLOFT_SCAN(...) MINDLOFT_SCAN16(MINDLOFT_SCAN16(MINDLOFT_SCAN16(MINDLOFT_SCAN16(__VA_ARGS__))))
#define MINDLOFT_SCAN16(...) MINDLOFT_SCAN4(MINDLOFT_SCAN4(MINDLOFT_SCAN4(MINDLOFT_SCAN4(__VA_ARGS__))))
#define MINDLOFT_SCAN4(...) MINDLOFT_SCAN1(MINDLOFT_SCAN1(MINDLOFT_SCAN1(MINDLOFT_SCAN1(__VA_ARGS__))))
#define MINDLOFT_SCAN1(...) __VA_ARGS__
#define MINDLOFT_EACH(macro, ...) MINDLOFT_SCAN(MINDLOFT_EACH_STEP(macro, __VA_ARGS__))
#define MINDLOFT_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(MINDLOFT_EACH_AGAIN MINDLOFT_PARENS(macro, __VA_ARGS__))
#define MINDLOFT_EACH_AGAIN() MINDLOFT_EACH_STEP
#define MINDLOFT_JOIN(a, b) MINDLOFT_JOIN_NOW(a, b)
#define MINDLOFT_JOIN_NOW(a, b) a##b
#define MINDLOFT_FIELD(name) members.AddField(#name, &::mindloft::Reflect::ReadField<S, &S::name>);
#define MINDLOFT_HANDLER(name) members.AddHandler(::mindloft::Reflect::Handler<S, &S::name>(#name, &S::name));
#define MINDLOFT_ENUMERATOR(name) {#name, Enum::name},

/// Opens a component class; what follows is private. `Super` names the base class.
#define COMPONENT(Class, ...)                                                \
 public:                                                                     \
  using Self = Class;                                                        \
  using Super = __VA_ARGS__;                                                 \
  static const ::mindloft::TypeInfo& StaticType();                           \
  const ::mindloft::TypeInfo& Type() const override { return StaticType(); } \
                                                                             \
 private:                                                                    \
  friend struct ::mindloft::Reflect;

/// Opens a plain struct that templates write as a map of its `FIELDS`.
#define RECORD(Struct) \
  using Self = Struct; \
  static constexpr bool isRecord = true;

/// The data members that templates may set.
#define FIELDS(...)                                                                \
  template <class S>                                                               \
  static void ListFields(::mindloft::Members& members, std::type_identity<Self>) { \
    MINDLOFT_EACH(MINDLOFT_FIELD, __VA_ARGS__)                                     \
  }

/// The member functions that templates and messages may call by name; they cannot be overloaded.
#define HANDLERS(...)                                                                \
  template <class S>                                                                 \
  static void ListHandlers(::mindloft::Members& members, std::type_identity<Self>) { \
    MINDLOFT_EACH(MINDLOFT_HANDLER, __VA_ARGS__)                                     \
  }

/// Makes a component class known to templates by its name.
#define REGISTER(Class)                                                                    \
  const ::mindloft::TypeInfo& Class::StaticType() {                                        \
    static const ::mindloft::TypeInfo type = ::mindloft::Reflect::Describe<Class>(#Class); \
    return type;                                                                           \
  }                                                                                        \
  static const bool MINDLOFT_JOIN(registered, __LINE__) = ::mindloft::TypeInfo::Publish(Class::StaticType());

/// Lets templates write these enumerators by name. Stands at namespace scope, after the enumeration.
#define ENUM_NAMES(Type, ...)                                                                                \
  inline const auto& EnumNames(Type) {                                                                       \
    using Enum = Type;                                                                                       \
    static constexpr ::mindloft::EnumName<Enum> names[] = {MINDLOFT_EACH(MINDLOFT_ENUMERATOR, __VA_ARGS__)}; \
    return names;                                                                                            \
  }
