#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Calls/CallValue.h"
#include "Engine/Objects/Object.h"

namespace Engine {

class NamedCalls;

// How a named call went. Exceptions thrown by the called method are not caught: they reach the caller.
struct CallOutcome {
    enum class Status { Called, NotFound, BadArguments };
    Status status = Status::Called;
    std::string message;

    bool Succeeded() const { return status == Status::Called; }
    static CallOutcome Called() { return {}; }
};

namespace Detail {
// Text and number conversions of call arguments; each gives nullopt and an explanation when it cannot.
std::optional<std::int64_t> ToInteger(const CallValue& value, std::int64_t min, std::int64_t max, std::string& error);
std::optional<double> ToReal(const CallValue& value, std::string& error);
std::optional<bool> ToBool(const CallValue& value, std::string& error);
std::string ToText(const CallValue& value);
} // namespace Detail

// The methods of one engine-object type that content may call by name (persistent calls of buttons, animation
// events, timeline calls). Parameters may be bool, integers, float, double, std::string and enumerations whose
// names are registered with NamedCalls::RegisterEnum. A name registered twice keeps its first method.
template <class T>
class MethodTable {
public:
    template <class R, class... P>
    MethodTable& Add(std::string name, R (T::*method)(P...))
    {
        return AddFunction<P...>(std::move(name), [method](T& self, P... args) { (self.*method)(args...); });
    }
    template <class R, class... P>
    MethodTable& Add(std::string name, R (T::*method)(P...) const)
    {
        return AddFunction<P...>(std::move(name), [method](T& self, P... args) { (self.*method)(args...); });
    }
    // A callable taking (T&, P...) under `name`; what it returns is dropped.
    template <class... P, class F>
    MethodTable& AddFunction(std::string name, F function);

private:
    friend class NamedCalls;
    struct Method {
        std::string name;
        std::size_t parameterCount;
        // With `call` false only the arguments are checked.
        std::function<CallOutcome(Object& self, std::span<const CallValue> args, const NamedCalls& calls, bool call)>
            invoke;
    };
    explicit MethodTable(const NamedCalls& calls) : calls(calls) {}

    const NamedCalls& calls;
    std::vector<Method> methods;
};

// The registry of callable methods by engine-object type, and of enumeration names, of one runtime.
//
// A call looks for the method first among those registered for the target's own type, then among those of
// the other registered types the target is one of (its bases), in registration order. Arguments are matched to
// parameters by position; extra arguments are ignored, missing ones fail the call.
class NamedCalls {
public:
    NamedCalls();
    NamedCalls(const NamedCalls&) = delete;
    NamedCalls& operator=(const NamedCalls&) = delete;
    ~NamedCalls();

    // The table of T, made on first use.
    template <class T>
    MethodTable<T>& For();

    template <class E>
    void RegisterEnum(std::vector<std::pair<std::string, E>> names)
    {
        auto& table = enums[std::type_index(typeid(E))];
        table.clear();
        for (auto& [name, value] : names) table.emplace_back(std::move(name), static_cast<std::int64_t>(value));
    }
    template <class E>
    std::optional<E> EnumValue(std::string_view name) const
    {
        const std::optional<std::int64_t> value = EnumValue(std::type_index(typeid(E)), name);
        return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
    }
    template <class E>
    bool HasEnum() const
    {
        return enums.find(std::type_index(typeid(E))) != enums.end();
    }

    bool Has(const Object& target, std::string_view method) const;
    // The number of parameters of the method a call would reach; nullopt when there is none.
    std::optional<std::size_t> ParameterCount(const Object& target, std::string_view method) const;
    CallOutcome Invoke(Object& target, std::string_view method, std::span<const CallValue> args = {}) const;
    // Whether the call would go through, arguments converted, without calling.
    CallOutcome Check(Object& target, std::string_view method, std::span<const CallValue> args = {}) const;

private:
    struct Entry {
        std::type_index type;
        std::function<bool(const Object&)> matches;
        std::shared_ptr<void> table;
        // The method of the table by name: its invoker, or null.
        std::function<const void*(std::string_view name)> find;
        std::function<CallOutcome(const void* method, Object& self, std::span<const CallValue> args, bool call)> invoke;
        std::function<std::size_t(const void* method)> parameterCount;
    };
    std::optional<std::int64_t> EnumValue(std::type_index type, std::string_view name) const;
    std::pair<const Entry*, const void*> Find(const Object& target, std::string_view method) const;
    CallOutcome Run(Object& target, std::string_view method, std::span<const CallValue> args, bool call) const;

    template <class P>
    std::optional<std::remove_cvref_t<P>> Convert(const CallValue& value, std::size_t index, std::string& error) const;
    template <class>
    friend class MethodTable;

    std::vector<Entry> entries;
    std::map<std::type_index, std::vector<std::pair<std::string, std::int64_t>>> enums;
};

template <class P>
std::optional<std::remove_cvref_t<P>> NamedCalls::Convert(const CallValue& value, std::size_t index,
                                                          std::string& error) const
{
    using V = std::remove_cvref_t<P>;
    std::optional<V> result;
    if constexpr (std::is_same_v<V, bool>) {
        result = Detail::ToBool(value, error);
    } else if constexpr (std::is_enum_v<V>) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text) {
            error = "an enumeration value is given by its name";
        } else if (!HasEnum<V>()) {
            error = "no names are registered for the enumeration of this parameter";
        } else if (auto named = EnumValue<V>(*text)) {
            result = *named;
        } else {
            error = "'" + *text + "' names no value of the enumeration";
        }
    } else if constexpr (std::is_integral_v<V>) {
        constexpr std::int64_t min = std::is_signed_v<V> ? static_cast<std::int64_t>(std::numeric_limits<V>::min()) : 0;
        constexpr std::int64_t max = sizeof(V) >= sizeof(std::int64_t) && !std::is_signed_v<V>
                                         ? std::numeric_limits<std::int64_t>::max()
                                         : static_cast<std::int64_t>(std::numeric_limits<V>::max());
        if (auto number = Detail::ToInteger(value, min, max, error)) result = static_cast<V>(*number);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (auto number = Detail::ToReal(value, error)) result = static_cast<V>(*number);
    } else if constexpr (std::is_same_v<V, std::string>) {
        result = Detail::ToText(value);
    } else {
        static_assert(sizeof(V) == 0, "named calls take bool, integers, floating point, std::string and enumerations");
    }
    if (!result) error = "argument " + std::to_string(index + 1) + ": " + error;
    return result;
}

template <class T>
template <class... P, class F>
MethodTable<T>& MethodTable<T>::AddFunction(std::string name, F function)
{
    for (const Method& method : methods)
        if (method.name == name) return *this;
    Method method;
    method.name = name;
    method.parameterCount = sizeof...(P);
    method.invoke = [function = std::move(function), name](Object& self, std::span<const CallValue> args,
                                                           const NamedCalls& calls, bool call) -> CallOutcome {
        if (args.size() < sizeof...(P))
            return {CallOutcome::Status::BadArguments, "'" + name + "' takes " + std::to_string(sizeof...(P)) +
                                                           " arguments, the call gives " + std::to_string(args.size())};
        std::string error;
        bool ok = true;
        std::tuple<std::optional<std::remove_cvref_t<P>>...> converted;
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            ((ok = ok && (std::get<I>(converted) = calls.template Convert<P>(args[I], I, error)).has_value()), ...);
        }
        (std::index_sequence_for<P...>{});
        if (!ok) return {CallOutcome::Status::BadArguments, "'" + name + "', " + error};
        if (call) {
            T& target = dynamic_cast<T&>(self);
            std::apply([&](auto&... values) { function(target, std::move(*values)...); }, converted);
        }
        return CallOutcome::Called();
    };
    methods.push_back(std::move(method));
    return *this;
}

template <class T>
MethodTable<T>& NamedCalls::For()
{
    static_assert(std::is_base_of_v<Object, T>, "named calls are registered for engine objects");
    const std::type_index type(typeid(T));
    for (Entry& entry : entries)
        if (entry.type == type) return *static_cast<MethodTable<T>*>(entry.table.get());
    auto table = std::shared_ptr<MethodTable<T>>(new MethodTable<T>(*this));
    MethodTable<T>* raw = table.get();
    Entry entry{
        type,
        [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
        table,
        [raw](std::string_view name) -> const void* {
            for (const auto& method : raw->methods)
                if (method.name == name) return &method;
            return nullptr;
        },
        [raw](const void* method, Object& self, std::span<const CallValue> args, bool call) {
            return static_cast<const typename MethodTable<T>::Method*>(method)->invoke(self, args, raw->calls, call);
        },
        [](const void* method) { return static_cast<const typename MethodTable<T>::Method*>(method)->parameterCount; }};
    entries.push_back(std::move(entry));
    return *raw;
}

} // namespace Engine
