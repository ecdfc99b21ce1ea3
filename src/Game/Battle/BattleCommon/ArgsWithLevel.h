#pragma once

#include <cctype>
#include <climits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game::BattleCommon {

// One (level, value) step in the JSON form {"level": ..., "value": ...}.
template <class T>
struct SimpleValue {
    int level = 0;
    T value{};
};

// A value that changes with a level, kept as (level, value) steps in the order given (expected ascending;
// never re-sorted). A level takes its own step, else the nearest lower one; below the first step the first
// value and above the last the last value.
template <class T>
class ArgsWithLevel {
public:
    using Pair = std::pair<int, T>;

    // An empty table: Value fails, ValueOrDefault gives T's default.
    ArgsWithLevel() = default;
    explicit ArgsWithLevel(std::vector<Pair> data) : data(std::move(data)) {}
    explicit ArgsWithLevel(std::span<const SimpleValue<T>> values)
    {
        data.reserve(values.size());
        for (const auto& v : values) data.emplace_back(v.level, v.value);
    }
    // The single step (0, value), which answers every level.
    explicit ArgsWithLevel(T value) { data.emplace_back(0, std::move(value)); }
    ArgsWithLevel(int level, T value) { data.emplace_back(level, std::move(value)); }

    const std::vector<Pair>& Data() const { return data; }

    const T& Value(int level) const
    {
        if (data.empty())
            throw IndexOutOfRangeException("ArgsWithLevel has no levels (asked for level " + std::to_string(level) +
                                           ")");
        return Lookup(level);
    }

    const T& ValueOrDefault(int level) const
    {
        static const T defaultValue{};
        return data.empty() ? defaultValue : Lookup(level);
    }

    // The JSON text of the steps: [{"Item1": level, "Item2": value}, ...].
    std::string ToString() const;

    friend bool operator==(const ArgsWithLevel& a, const ArgsWithLevel& b) = default;

private:
    const T& Lookup(int level) const
    {
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i].first < level) continue;
            if (data[i].first == level || i == 0) return data[i].second;
            return data[i - 1].second;
        }
        return data.back().second;
    }

    std::vector<Pair> data;
};

// The JSON form of a levelled table.
// Reading: an array of {"level", "value"} objects (member names in any letter case), or, for bags, an array
// of bags each holding its own "level"; any other value is one value for every level (step (0, value)). A
// JSON text holding the written form below is read back as well.
// Writing: the table's text form (ToString) as one JSON string.
template <class T>
class ArgsWithLevelJsonConverter {
public:
    using Json = nlohmann::ordered_json;

    static ArgsWithLevel<T> Read(const Json& json)
    {
        if constexpr (!std::is_same_v<T, std::string>) {
            if (json.is_string()) return ReadTextForm(json.get<std::string>());
        }
        if (!json.is_array()) return ArgsWithLevel<T>(ReadValue(json));
        std::vector<typename ArgsWithLevel<T>::Pair> pairs;
        pairs.reserve(json.size());
        for (const auto& element : json) {
            if constexpr (std::is_same_v<T, VariadicArgs>) {
                VariadicArgs bag = VariadicArgsJsonConverter::Read(element);
                const int level = bag.GetInt("level");
                pairs.emplace_back(level, std::move(bag));
            } else {
                if (!element.is_object())
                    throw ArgumentException("A levelled value must be {\"level\", \"value\"}, not " + element.dump());
                const Json* level = Member(element, "level");
                const Json* value = Member(element, "value");
                if (!level || !value)
                    throw ArgumentException("A levelled value needs \"level\" and \"value\": " + element.dump());
                pairs.emplace_back(ReadLevel(*level), ReadValue(*value));
            }
        }
        return ArgsWithLevel<T>(std::move(pairs));
    }

    static Json Write(const ArgsWithLevel<T>& table) { return table.ToString(); }

    static Json WriteValue(const T& value)
    {
        if constexpr (std::is_same_v<T, float>)
            return NumberText::ForJson(value);
        else if constexpr (std::is_same_v<T, VariadicArgs>)
            return VariadicArgsJsonConverter::Write(value);
        else
            return Json(value);
    }

    static T ReadValue(const Json& json)
    {
        if constexpr (std::is_same_v<T, VariadicArgs>) {
            return VariadicArgsJsonConverter::Read(json);
        } else if constexpr (std::is_same_v<T, int>) {
            return ReadLevel(json);
        } else if constexpr (std::is_same_v<T, float>) {
            if (!json.is_number()) throw ArgumentException("A levelled float must be a number, not " + json.dump());
            return JsonToFloat(json, "A levelled float");
        } else {
            return json.get<T>();
        }
    }

private:
    static const Json* Member(const Json& object, std::string_view name)
    {
        if (auto it = object.find(name); it != object.end()) return &*it;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string& key = it.key();
            if (key.size() != name.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < key.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(key[i])) ==
                       std::tolower(static_cast<unsigned char>(name[i]));
            if (same) return &*it;
        }
        return nullptr;
    }

    static int ReadLevel(const Json& json)
    {
        if (!json.is_number_integer()) throw ArgumentException("A level must be an integer, not " + json.dump());
        const bool fits = json.is_number_unsigned()
                              ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                              : json.get<std::int64_t>() >= INT_MIN && json.get<std::int64_t>() <= INT_MAX;
        if (!fits) throw ArgumentException("A level must be a 32-bit integer, not " + json.dump());
        return static_cast<int>(json.get<std::int64_t>());
    }

    // The written form: a JSON text of [{"Item1": level, "Item2": value}, ...].
    static ArgsWithLevel<T> ReadTextForm(const std::string& text)
    {
        const Json parsed = ParseJsonStrict(text);
        if (parsed.is_string()) throw ArgumentException("A levelled table text holds another text: " + text);
        const bool pairForm = parsed.is_array() && !parsed.empty() && parsed.front().is_object() &&
                              Member(parsed.front(), "Item1") != nullptr;
        if (!pairForm) {
            if (parsed.is_array() && parsed.empty()) return ArgsWithLevel<T>();
            return Read(parsed);
        }
        std::vector<typename ArgsWithLevel<T>::Pair> pairs;
        for (const auto& element : parsed) {
            const Json* level = element.is_object() ? Member(element, "Item1") : nullptr;
            const Json* value = element.is_object() ? Member(element, "Item2") : nullptr;
            if (!level || !value)
                throw ArgumentException("A levelled table step needs \"Item1\" and \"Item2\": " + element.dump());
            pairs.emplace_back(ReadLevel(*level), ReadValue(*value));
        }
        return ArgsWithLevel<T>(std::move(pairs));
    }
};

template <class T>
std::string ArgsWithLevel<T>::ToString() const
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& [level, value] : data) {
        nlohmann::ordered_json pair = nlohmann::ordered_json::object();
        pair["Item1"] = level;
        pair["Item2"] = ArgsWithLevelJsonConverter<T>::WriteValue(value);
        array.push_back(std::move(pair));
    }
    return array.dump();
}

template <class T>
void to_json(nlohmann::ordered_json& json, const ArgsWithLevel<T>& table)
{
    json = ArgsWithLevelJsonConverter<T>::Write(table);
}

template <class T>
void from_json(const nlohmann::ordered_json& json, ArgsWithLevel<T>& table)
{
    table = ArgsWithLevelJsonConverter<T>::Read(json);
}

} // namespace Game::BattleCommon
