/*
 * Finds a method by its name and the target's type, converts loosely typed arguments to what the
 * method takes, and runs it or only tests that it could run. Invoke and Check both go through Run,
 * which uses Find to pick a table entry and then calls that entry's stored invoker. The invoker
 * converts the arguments with the Detail functions, which explain a refusal through their error
 * text. Failed lookups and conversions come back as a CallOutcome instead of an exception.
 */
#include "Engine/Calls/NamedCalls.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"

namespace Engine {

namespace Detail {

namespace {
// The result is a view into the caller's text, valid only as long as that text; blank input gives
// an empty view. The casts matter because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Halves go to the even neighbour, as durations handed to whole-number parameters do.
double RoundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5) return floor + 1.0;
    if (rest < 0.5) return floor;
    // 2.5 gives 2 and 3.5 gives 4. Negative values work as well: -2.5 has floor -3, which is odd,
    // so the result is -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}
} // namespace

std::optional<std::int64_t> ToInteger(const CallValue& value, std::int64_t min, std::int64_t max, std::string& error)
{
    std::int64_t number = 0;
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string_view digits = Trim(*text);
        // from_chars accepts a minus sign but no plus, so a leading plus is removed first.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole text must be used up: "12px" stops at the p and fails. "2.5" fails too,
        // although the number 2.5 is accepted and rounded to 2.
        if (digits.empty() || code != std::errc() || end != digits.data() + digits.size()) {
            error = "'" + *text + "' is not a whole number";
            return std::nullopt;
        }
    } else if (const auto* real = std::get_if<double>(&value)) {
        // 2^63: the first double past the 64-bit range.
        constexpr double limit = 9223372036854775808.0;
        const double rounded = std::isfinite(*real) ? RoundHalfToEven(*real) : *real;
        // This must come before the cast, which is undefined for values outside the 64-bit range.
        // The lower bound -2^63 is itself valid, hence the strict comparison there.
        if (!std::isfinite(rounded) || rounded >= limit || rounded < -limit) {
            error = fmt::format("{} does not fit a whole number", *real);
            return std::nullopt;
        }
        number = static_cast<std::int64_t>(rounded);
    } else {
        number = std::get<bool>(value) ? 1 : 0;
    }
    // The bounds are those of the parameter's type: 300 for an unsigned 8-bit parameter is refused
    // here instead of wrapping to 44.
    if (number < min || number > max) {
        error = std::to_string(number) + " is out of the parameter's range";
        return std::nullopt;
    }
    return number;
}

std::optional<double> ToReal(const CallValue& value, std::string& error)
{
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* truth = std::get_if<bool>(&value)) return *truth ? 1.0 : 0.0;
    const std::string& text = std::get<std::string>(value);
    std::string_view digits = Trim(text);
    // The plus stays in front of a minus, so "+-5" is refused, as is a lone "+".
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    double number = 0.0;
    const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || code != std::errc() || end != digits.data() + digits.size()) {
        error = "'" + text + "' is not a number";
        return std::nullopt;
    }
    return number;
}

std::optional<bool> ToBool(const CallValue& value, std::string& error)
{
    if (const auto* truth = std::get_if<bool>(&value)) return *truth;
    // A number counts as true unless it is zero, but the text "1" is refused: text must spell out
    // true or false, in either case.
    if (const auto* real = std::get_if<double>(&value)) return *real != 0.0;
    const std::string& text = std::get<std::string>(value);
    const std::string_view word = Trim(text);
    if (EqualsIgnoringCase(word, "true")) return true;
    if (EqualsIgnoringCase(word, "false")) return false;
    error = "'" + text + "' is neither true nor false";
    return std::nullopt;
}

std::string ToText(const CallValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    return std::get<bool>(value) ? "true" : "false";
}

} // namespace Detail

// Each table holds a reference back to this registry for enumeration names, so the registry must
// stay where it was built; that is why it cannot be copied.
NamedCalls::NamedCalls()
{
    // Content switches objects on and off more than anything else.
    For<GameObject>().Add("SetActive", &GameObject::SetActive);
}

NamedCalls::~NamedCalls() = default;

std::optional<std::int64_t> NamedCalls::EnumValue(std::type_index type, std::string_view name) const
{
    auto table = enums.find(type);
    if (table == enums.end()) return std::nullopt;
    // Names must match exactly, including case, unlike true and false in ToBool. If a name is
    // listed twice, the first value wins.
    for (const auto& [each, value] : table->second)
        if (each == name) return value;
    return std::nullopt;
}

// The returned pointers lead into the vectors of entries and methods, which a later registration
// may reallocate, so they are for immediate use and not for keeping.
std::pair<const NamedCalls::Entry*, const void*> NamedCalls::Find(const Object& target, std::string_view method) const
{
    // typeid gives the object's dynamic type, so a method registered for the derived type wins
    // even if a base type was registered earlier.
    const std::type_index own(typeid(target));
    for (const Entry& entry : entries) {
        if (entry.type != own) continue;
        if (const void* found = entry.find(method)) return {&entry, found};
    }
    // Among bases the order of registration decides, not how close the base is to the target's
    // type.
    for (const Entry& entry : entries) {
        if (entry.type == own || !entry.matches(target)) continue;
        if (const void* found = entry.find(method)) return {&entry, found};
    }
    return {nullptr, nullptr};
}

bool NamedCalls::Has(const Object& target, std::string_view method) const
{
    return Find(target, method).first != nullptr;
}

std::optional<std::size_t> NamedCalls::ParameterCount(const Object& target, std::string_view method) const
{
    const auto [entry, found] = Find(target, method);
    if (!entry) return std::nullopt;
    return entry->parameterCount(found);
}

CallOutcome NamedCalls::Run(Object& target, std::string_view method, std::span<const CallValue> args, bool call) const
{
    const auto [entry, found] = Find(target, method);
    if (!entry)
        return {CallOutcome::Status::NotFound,
                "no method '" + std::string(method) + "' on '" + std::string(target.Name()) + "'"};
    // The method pointer has lost its type, and only the entry that found it can cast it back
    // correctly, so the two must stay paired.
    return entry->invoke(found, target, args, call);
}

CallOutcome NamedCalls::Invoke(Object& target, std::string_view method, std::span<const CallValue> args) const
{
    return Run(target, method, args, true);
}

CallOutcome NamedCalls::Check(Object& target, std::string_view method, std::span<const CallValue> args) const
{
    // Success is reported with the status Called here too, although the method does not run.
    return Run(target, method, args, false);
}

} // namespace Engine
