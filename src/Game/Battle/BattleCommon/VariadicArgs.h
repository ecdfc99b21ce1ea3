#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game::BattleCommon {

// A JSON value that is none of the simple kinds (an object read from a document); kept as read.
struct OtherJsonValue {
    std::shared_ptr<const nlohmann::ordered_json> json;
    friend bool operator==(const OtherJsonValue& a, const OtherJsonValue& b);
};

// One stored value: null, a 32-bit int, a float, a bool, a text, an array of ints, floats or texts, or
// another JSON value.
using VariadicValue = std::variant<std::nullptr_t, std::int32_t, float, bool, std::string, std::vector<std::int32_t>,
                                   std::vector<float>, std::vector<std::string>, OtherJsonValue>;

// The named parameters of an ability, passive, state or special card ("damage", "damage_factor", ...):
// keys compared exactly, kept in the order they were added, which is also the order of the JSON form.
// The getters fail the way the content expects: a required key that is missing is a KeyNotFoundException
// naming it, a value of another type an InvalidCastException.
class VariadicArgs {
public:
    using Entry = std::pair<std::string, VariadicValue>;

    VariadicArgs() = default;
    // Fails on a key given twice, like Add.
    VariadicArgs(std::initializer_list<Entry> entries);

    // The shared empty bag.
    static const VariadicArgs& Empty();

    // Adds a key; an existing key is an ArgumentException.
    void Add(std::string key, VariadicValue value);
    // Adds the key or replaces its value.
    void Set(std::string key, VariadicValue value);
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // The stored value, or nullptr when the key is missing.
    const VariadicValue* Find(std::string_view key) const;

    std::size_t Count() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    int GetInt(std::string_view name) const;
    std::optional<int> TryGetInt(std::string_view name) const;
    // An int is converted; any other value fails with "Unexpected result type:{type}, result:'{value}', name:{name}".
    float GetFloat(std::string_view name) const;
    // An int is converted; any other value must be a float.
    std::optional<float> TryGetFloat(std::string_view name) const;
    float TryGetFloat(std::string_view name, float def) const;
    std::optional<bool> TryGetBool(std::string_view name) const;
    bool GetBool(std::string_view name, bool def = false) const;
    // Absent for a missing key and for a null value.
    std::optional<std::string> GetString(std::string_view name) const;
    // A missing key fails; a null or a value that is not an array gives none; otherwise an array of the
    // same length in which every element that is not a text is absent.
    std::optional<std::vector<std::optional<std::string>>> GetArrayString(std::string_view name) const;
    // The value when it holds a T, else T's default (also for a missing key).
    template <class T>
    T GetObject(std::string_view name) const
    {
        if (const auto* value = Find(name))
            if (const auto* typed = std::get_if<T>(value)) return *typed;
        return T{};
    }

    // The JSON text of the bag (its default written form).
    std::string ToString() const;

    friend bool operator==(const VariadicArgs& a, const VariadicArgs& b) = default;

    // Texts used by the error messages: "int", "float[]", ... and the value as text.
    static std::string_view TypeName(const VariadicValue& value);
    static std::string ValueText(const VariadicValue& value);

private:
    VariadicValue* FindMutable(std::string_view key);

    std::vector<Entry> entries;
};

// JSON form (VariadicArgsJsonConverter): read as the content's converter reads, written as a plain object.
void to_json(nlohmann::ordered_json& json, const VariadicArgs& args);
void from_json(const nlohmann::ordered_json& json, VariadicArgs& args);

} // namespace Game::BattleCommon
