#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Common/Hexes/Position.h"
#include "Game/DesignDocuments/BattleEnemyModel.h"

// Reading the JSON design documents (quest files, dungeon documents) member by member. Every failure is an
// ArgumentException whose message says which object and which member it is about ("quest 'q1', task 1: the
// member 'SubTasks' is missing"); the loaders add the document's name.
namespace Game::Documents {

// Objects keep their members in document order, so that of two names that differ only in letter case the first
// one written is the one read.
using Json = nlohmann::ordered_json;

// How an object's members are found by name: exactly, or without regard to letter case with an exact match
// preferred.
enum class NameMatch { Exact, IgnoreCase };

// The document in a text: nothing for a text that holds no JSON value (empty or blank) or only the JSON null.
// Malformed text, and a key given twice in one object, are an ArgumentException.
std::optional<Json> ParseDocument(std::string_view text);

// One JSON object of a document. `what` names it in errors.
class JsonObject {
public:
    // A node that is not an object is an error.
    JsonObject(const Json& node, std::string what, NameMatch match);

    const std::string& What() const { return what; }
    // The member of that name, or nullptr.
    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The value's own object, named "<what>, <member>".
    JsonObject Object(std::string_view name, const Json& node) const;

    [[noreturn]] void Fail(const std::string& message) const;

    // A text: `absent` when the member is missing, nothing for the JSON null.
    std::optional<std::string> Text(std::string_view name, std::optional<std::string> absent = std::nullopt) const;
    // A text that must be there (the JSON null gives nothing).
    std::optional<std::string> RequiredText(std::string_view name) const;
    // Numbers and truth values: `absent` when the member is missing; the JSON null is refused.
    std::int32_t Int(std::string_view name, std::int32_t absent) const;
    std::int32_t RequiredInt(std::string_view name) const;
    float Float(std::string_view name, float absent) const;
    bool Bool(std::string_view name, bool absent) const;
    // Members that may be null: nothing for missing and for null.
    std::optional<std::int32_t> NullableInt(std::string_view name) const;
    std::optional<double> NullableDouble(std::string_view name) const;
    std::optional<bool> NullableBool(std::string_view name) const;
    // A list of texts: `absent` (empty) when missing; the JSON null and null entries are refused.
    std::vector<std::string> Texts(std::string_view name) const;
    std::vector<std::string> RequiredTexts(std::string_view name) const;
    std::optional<std::vector<std::int32_t>> NullableInts(std::string_view name) const;
    // The entries of an array member; nullptr when missing, and also for the JSON null when `nullIsMissing`.
    const Json* Array(std::string_view name, bool nullIsMissing) const;
    const Json& RequiredArray(std::string_view name) const;

    // Conversions of a value already found, for readers that look members up themselves.
    std::optional<std::string> AsText(std::string_view name, const Json& value) const;
    std::int32_t AsInt(std::string_view name, const Json& value) const;
    float AsFloat(std::string_view name, const Json& value) const;
    bool AsBool(std::string_view name, const Json& value) const;

private:
    const Json& node;
    std::string what;
    NameMatch match;
};

// "kind 'x'" for errors, or "#n" (from 1) when the object has no usable name.
std::string Label(std::string_view word, const std::optional<std::string>& name, std::size_t index);

// A board position {"X": .., "Y": ..}, names in any letter case, 0 for a missing coordinate.
Position ReadPosition(const JsonObject& object);
// An enemy record, names in any letter case: "Kind" ("" when missing), "Level" (0), "Health" (null: full
// health), "Stars" (0), "AbilitiesLevels" and "PassivesLevels" (null: none), "HealthChangedTime" (null: none).
BattleEnemyModel ReadBattleEnemyModel(const JsonObject& object);

} // namespace Game::Documents
