/*
 * JSON texts become description records kept by kind. Small readers check that a field is present
 * and of the right type, and throw a FieldError naming it; ParseDescription builds a record from
 * them and adds the level's place to a fault found inside a level. Parse turns such faults into
 * strings, one text at a time, while the parsers at the end let them reach their caller.
 */
#include "Game/UI/Descriptions/UIDescriptionBanks.h"

#include <cstdint>

#include <fmt/format.h>

#include "Engine/Resources/StrictJson.h"

namespace Game {

namespace UIDescriptionBanks {

// One logger serves this code and the bank template in the header; it is created on the first
// call.
const Logger& BankLogger()
{
    static const Logger& instance = Logger::Create("UIDescriptionBank");
    return instance;
}

std::string NotFoundText(const std::string& kind)
{
    return "UIDescriptionBank: Not found item with kind: " + kind;
}

} // namespace UIDescriptionBanks

namespace {

// A field's fault, named by its place in the element.
class FieldError : public ArgumentException {
public:
    // The base is initialised before the members, so the message is formatted while both
    // parameters still hold their text; only then are they moved.
    FieldError(std::string field, std::string reason)
        : ArgumentException(fmt::format("field '{0}': {1}", field, reason)), field(std::move(field)),
          reason(std::move(reason))
    {
    }
    // Kept apart from the message so that an outer reader can put a longer path before the field
    // and reuse the reason.
    std::string field;
    std::string reason;
};

// The result refers into the given json and is valid only as long as that lives. A field holding
// null counts as present and then fails the caller's type check.
const nlohmann::json& Required(const nlohmann::json& json, const char* field)
{
    // On a value that is not an object, find returns end, and the fault would be reported as a
    // missing field.
    if (!json.is_object()) throw FieldError(field, "the element is not an object");
    auto found = json.find(field);
    if (found == json.end()) throw FieldError(field, "missing");
    return *found;
}

std::string String(const nlohmann::json& json, const char* field)
{
    const nlohmann::json& value = Required(json, field);
    if (!value.is_string()) throw FieldError(field, "not a string");
    return value.get<std::string>();
}

bool Bool(const nlohmann::json& json, const char* field)
{
    const nlohmann::json& value = Required(json, field);
    if (!value.is_boolean()) throw FieldError(field, "not a boolean");
    return value.get<bool>();
}

bool OptionalBool(const nlohmann::json& json, const char* field)
{
    // Only absence means false: a null or a 0 still throws "not a boolean". A value that is not an
    // object goes on to Bool, which reports it.
    if (json.is_object() && !json.contains(field)) return false;
    return Bool(json, field);
}

int Int(const nlohmann::json& json, const char* field)
{
    const nlohmann::json& value = Required(json, field);
    // A number written as 2.0 is a float to the JSON library and is refused, as is the string "2".
    if (!value.is_number_integer()) throw FieldError(field, "not an integer");
    const auto number = value.get<long long>();
    // The wider type makes this check possible: 2147483648 is refused here rather than wrapped by
    // the cast.
    if (number < INT32_MIN || number > INT32_MAX) throw FieldError(field, "out of the integer range");
    return static_cast<int>(number);
}

std::vector<std::string> Strings(const nlohmann::json& json, const char* field)
{
    const nlohmann::json& value = Required(json, field);
    if (!value.is_array()) throw FieldError(field, "not an array");
    std::vector<std::string> result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The index becomes part of the field, as in "field 'Expressions[2]': not a string".
        if (!value[i].is_string()) throw FieldError(fmt::format("{0}[{1}]", field, i), "not a string");
        result.push_back(value[i].get<std::string>());
    }
    return result;
}

// Fits a type with these three members. Keys are case-sensitive: levels use capitalised names,
// while ParseLine expects lower case.
template <class TLevel>
TLevel ParseLevel(const nlohmann::json& json)
{
    TLevel level;
    level.Level = Int(json, "Level");
    level.Description = String(json, "Description");
    level.WhatsNew = String(json, "WhatsNew");
    return level;
}

template <class TLine>
TLine ParseLine(const nlohmann::json& json)
{
    TLine line;
    line.Mark = String(json, "mark");
    line.Text = String(json, "text");
    line.Tab = Bool(json, "tab");
    return line;
}

} // namespace

// Fields are read in this order and the first fault ends the record, so an element with several
// faults reports one.
AbilityUIDescription AbilityUIDescriptionBank::ParseDescription(const nlohmann::json& json)
{
    AbilityUIDescription description;
    description.Kind = String(json, "Kind");
    description.HasDamage = Bool(json, "HasDamage");
    description.HasState = OptionalBool(json, "HasState");
    description.HasHealing = OptionalBool(json, "HasHealing");
    description.Expressions = Strings(json, "Expressions");
    const nlohmann::json& levels = Required(json, "Levels");
    if (!levels.is_array()) throw FieldError("Levels", "not an array");
    description.Levels.reserve(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        try {
            description.Levels.push_back(ParseLevel<AbilityLevelUIDescription>(levels[i]));
        } catch (const FieldError& error) {
            // A second level without a description turns from "Description" into
            // "Levels[1].Description", with the reason "missing" unchanged.
            throw FieldError(fmt::format("Levels[{0}].{1}", i, error.field), error.reason);
        }
    }
    return description;
}

// Shared pointers given out earlier survive the clearing, so a reader may still hold a record from
// the previous load.
std::vector<std::string> AbilityUIDescriptionBank::Parse(std::span<const Text> texts)
{
    Clear();
    std::vector<std::string> errors;
    for (const Text& text : texts) {
        nlohmann::json document;
        try {
            document = Engine::ParseJsonStrict(text.Content);
        } catch (const std::exception& error) {
            errors.push_back(fmt::format("UIDescriptionBank: cannot read '{0}': {1}", text.Name, error.what()));
            continue;
        }
        if (!document.is_array()) {
            errors.push_back(fmt::format("UIDescriptionBank: cannot read '{0}': not an array", text.Name));
            continue;
        }
        for (std::size_t i = 0; i < document.size(); ++i) {
            try {
                // The record is complete before Add sees it, so a half-read one never enters the
                // bank. A duplicate kind is no fault here: Add logs it and the loop goes on.
                Add(ParseDescription(document[i]));
            } catch (const FieldError& error) {
                errors.push_back(
                    fmt::format("UIDescriptionBank: cannot read '{0}', element {1}, {2}", text.Name, i, error.what()));
                // This leaves only the element loop: with a fault at index 3, elements 0 to 2
                // stay, the later ones are skipped, and the next text is read.
                break;
            }
        }
    }
    return errors;
}

// This hides the base bank's Add, which is not virtual; the static type through which a bank is
// called decides which of the two maps is used.
void AbilityUIDescriptionBank::Add(const AbilityUIDescription& description)
{
    if (items.contains(description.Kind)) {
        UIDescriptionBanks::BankLogger().LogWarning("UIDescriptionBank: dublicate desc: " + description.Kind);
        return;
    }
    items.emplace(description.Kind, std::make_shared<const AbilityUIDescription>(description));
}

// Goes through the single Add, so there is one warning per duplicate, where the base bank gathers
// them into one.
void AbilityUIDescriptionBank::Add(const std::vector<AbilityUIDescription>& descriptions)
{
    for (const auto& description : descriptions) Add(description);
}

std::shared_ptr<const AbilityUIDescription> AbilityUIDescriptionBank::Get(const std::string& kind) const
{
    auto found = items.find(kind);
    if (found == items.end()) throw KeyNotFoundException(UIDescriptionBanks::NotFoundText(kind));
    return found->second;
}

std::shared_ptr<const AbilityUIDescription> AbilityUIDescriptionBank::TryGet(const std::string& kind) const
{
    auto found = items.find(kind);
    if (found != items.end()) return found->second;
    UIDescriptionBanks::BankLogger().LogWarning(UIDescriptionBanks::NotFoundText(kind));
    return nullptr;
}

StateUIDescription StateUIDescriptionParser::Parse(const nlohmann::json& json) const
{
    StateUIDescription description;
    description.Kind = String(json, "kind");
    description.Expressions = Strings(json, "expressions");
    return description;
}

// The first bad element throws and no partial list is returned; the error names the field but not
// the element's index.
std::vector<StateUIDescription> StateUIDescriptionsParser::Parse(const nlohmann::json& json) const
{
    if (!json.is_array()) throw ArgumentException("the state descriptions are not an array");
    std::vector<StateUIDescription> result;
    result.reserve(json.size());
    for (const auto& element : json) result.push_back(parser.Parse(element));
    return result;
}

ActiveAbilityLineUIDescription ActiveAbilityLineUIDescriptionParser::Parse(const nlohmann::json& json) const
{
    return ParseLine<ActiveAbilityLineUIDescription>(json);
}

OnyraAbilityLineUIDescription OnyraAbilityLineUIDescriptionParser::Parse(const nlohmann::json& json) const
{
    return ParseLine<OnyraAbilityLineUIDescription>(json);
}

ActiveAbilityLevelUIDescription ActiveAbilityLevelUIDescriptionParser::Parse(const nlohmann::json& json) const
{
    return ParseLevel<ActiveAbilityLevelUIDescription>(json);
}

OnyraAbilityLevelUIDescription OnyraAbilityLevelUIDescriptionParser::Parse(const nlohmann::json& json) const
{
    return ParseLevel<OnyraAbilityLevelUIDescription>(json);
}

} // namespace Game
