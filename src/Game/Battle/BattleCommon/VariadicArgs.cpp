/*
 * Keeps named parameters in a flat vector of key and value pairs. Lookups scan it in order through
 * Find or FindMutable, and Add and Set keep the keys unique, so the first match is the only one.
 * The typed getters build on Find and differ in what a missing key does: it throws, gives an empty
 * optional or gives the caller's default. A stored value of the wrong type throws even in the Try
 * getters, while GetArrayString answers it with an empty optional.
 */
#include "Game/Battle/BattleCommon/VariadicArgs.h"

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game::BattleCommon {

namespace {

std::string MissingKey(std::string_view name)
{
    return "can't find " + std::string(name) + " in variadicArgs";
}

// Being [[noreturn]], it can end a getter that has no return statement on that path. A text under
// "damage" asked for as an int gives "Unable to cast object of type 'string' to type 'int' (key
// 'damage')".
[[noreturn]] void ThrowCast(const VariadicValue& value, std::string_view wanted, std::string_view name)
{
    throw InvalidCastException("Unable to cast object of type '" + std::string(VariadicArgs::TypeName(value)) +
                               "' to type '" + std::string(wanted) + "' (key '" + std::string(name) + "')");
}

// Gives "[1, 2, 3]" for three ints and "[]" for none. Texts are joined without quotes or escapes,
// so the result suits messages but can't be parsed back reliably.
template <class T>
std::string JoinArray(const std::vector<T>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) text += ", ";
        if constexpr (std::is_same_v<T, float>)
            text += NumberText::Format(values[i]);
        else if constexpr (std::is_same_v<T, std::string>)
            text += values[i];
        else
            text += std::to_string(values[i]);
    }
    return text + "]";
}

} // namespace

bool operator==(const OtherJsonValue& a, const OtherJsonValue& b)
{
    // Equal pointers, two nulls included, settle it without walking the documents. Past this line
    // at most one side is null, and then the values differ.
    if (a.json == b.json) return true;
    return a.json && b.json && *a.json == *b.json;
}

VariadicArgs::VariadicArgs(std::initializer_list<Entry> list)
{
    for (const auto& entry : list) Add(entry.first, entry.second);
}

const VariadicArgs& VariadicArgs::Empty()
{
    static const VariadicArgs empty;
    return empty;
}

void VariadicArgs::Add(std::string key, VariadicValue value)
{
    // The check runs before key and value are moved, so a refused key leaves the bag as it was.
    if (ContainsKey(key)) throw ArgumentException("An item with the same key has already been added. Key: " + key);
    entries.emplace_back(std::move(key), std::move(value));
}

void VariadicArgs::Set(std::string key, VariadicValue value)
{
    // A replaced value keeps its place in the vector, so Set changes the order of the JSON form
    // only by appending a key that wasn't there.
    if (auto* existing = FindMutable(key))
        *existing = std::move(value);
    else
        entries.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into the vector, so adding a key afterwards may reallocate the entries and
// leave it dangling. Use it before the bag changes.
const VariadicValue* VariadicArgs::Find(std::string_view key) const
{
    for (const auto& entry : entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

VariadicValue* VariadicArgs::FindMutable(std::string_view key)
{
    for (auto& entry : entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

int VariadicArgs::GetInt(std::string_view name) const
{
    // TryGetInt has already thrown for a value of another type, so an empty result here can only
    // mean a missing key.
    if (auto value = TryGetInt(name)) return *value;
    throw KeyNotFoundException(MissingKey(name));
}

std::optional<int> VariadicArgs::TryGetInt(std::string_view name) const
{
    const auto* value = Find(name);
    if (!value) return std::nullopt;
    // No conversion is made: a stored float 3.0 throws here, although GetFloat accepts a stored
    // int.
    if (const auto* number = std::get_if<std::int32_t>(value)) return *number;
    ThrowCast(*value, "int", name);
}

float VariadicArgs::GetFloat(std::string_view name) const
{
    const auto* value = Find(name);
    if (!value) throw KeyNotFoundException(MissingKey(name));
    // Ints beyond 2^24 may lose their last digits in a float: 16777217 becomes 16777216.
    if (const auto* number = std::get_if<std::int32_t>(value)) return static_cast<float>(*number);
    if (const auto* number = std::get_if<float>(value)) return *number;
    throw InvalidCastException("Unexpected result type:" + std::string(TypeName(*value)) + ", result:'" +
                               ValueText(*value) + "', name:" + std::string(name));
}

std::optional<float> VariadicArgs::TryGetFloat(std::string_view name) const
{
    const auto* value = Find(name);
    if (!value) return std::nullopt;
    if (const auto* number = std::get_if<std::int32_t>(value)) return static_cast<float>(*number);
    if (const auto* number = std::get_if<float>(value)) return *number;
    ThrowCast(*value, "float", name);
}

float VariadicArgs::TryGetFloat(std::string_view name, float def) const
{
    // The default stands in only for a missing key; a stored null or text still throws from the
    // inner call.
    return TryGetFloat(name).value_or(def);
}

std::optional<bool> VariadicArgs::TryGetBool(std::string_view name) const
{
    const auto* value = Find(name);
    if (!value) return std::nullopt;
    if (const auto* flag = std::get_if<bool>(value)) return *flag;
    ThrowCast(*value, "bool", name);
}

bool VariadicArgs::GetBool(std::string_view name, bool def) const
{
    return TryGetBool(name).value_or(def);
}

std::optional<std::string> VariadicArgs::GetString(std::string_view name) const
{
    const auto* value = Find(name);
    if (!value || std::holds_alternative<std::nullptr_t>(*value)) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    ThrowCast(*value, "string", name);
}

std::optional<std::vector<std::optional<std::string>>> VariadicArgs::GetArrayString(std::string_view name) const
{
    const auto* value = Find(name);
    if (!value) throw KeyNotFoundException(MissingKey(name));
    return std::visit(
        [](const auto& v) -> std::optional<std::vector<std::optional<std::string>>> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::vector<std::string>>) {
                return std::vector<std::optional<std::string>>(v.begin(), v.end());
            } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>> ||
                                 std::is_same_v<V, std::vector<float>>) {
                // This constructor makes v.size() empty optionals, so the ints {4, 5} give two
                // absent texts.
                return std::vector<std::optional<std::string>>(v.size());
            } else {
                return std::nullopt;
            }
        },
        *value);
}

std::string VariadicArgs::ToString() const
{
    return VariadicArgsJsonConverter::Write(*this).dump();
}

std::string_view VariadicArgs::TypeName(const VariadicValue& value)
{
    // The names follow the order of the alternatives in VariadicValue, because index() selects
    // them: int[] is the sixth alternative, so it has index 5. A type added or moved in the
    // variant needs the same change here, or messages name the wrong type.
    static constexpr std::string_view names[] = {"null",  "int",     "float",    "bool",  "string",
                                                 "int[]", "float[]", "string[]", "object"};
    return names[value.index()];
}

std::string VariadicArgs::ValueText(const VariadicValue& value)
{
    // The last branch takes what the others leave, the three array types. A further alternative in
    // the variant would fall into it too and fail to compile in JoinArray unless it is a vector.
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>)
                return "";
            else if constexpr (std::is_same_v<V, std::int32_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<V, float>)
                return NumberText::Format(v);
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, OtherJsonValue>)
                return v.json ? v.json->dump() : "";
            else
                return JoinArray(v);
        },
        value);
}

} // namespace Game::BattleCommon
