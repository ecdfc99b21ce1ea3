/*
 * Turns JSON text into a document tree and hands out its members as checked C++ values.
 * ParseDocument makes the tree, and a JsonObject then wraps one object node of it by reference, so
 * the tree must outlive the wrappers and the pointers that Find and Array return. The typed
 * readers look a member up through Find and convert it with the matching As function or a check of
 * their own. Refusals inside JsonObject go through Fail, which puts the object's name in front of
 * the message.
 */
#include "Game/DesignDocuments/DocumentReading.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "Engine/Resources/StrictJson.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Documents {

namespace {

// Compares byte by byte, so in the default C locale only the letters A to Z fold; other UTF-8
// letters must match exactly. The casts are needed because tolower is undefined for negative char
// values.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Empty text, and a byte-order mark with nothing after it, leave the loop nothing to look at and
// count as blank.
bool IsBlank(std::string_view text)
{
    // A leading byte-order mark counts as blank too: it is no value.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string Shown(const Json& value)
{
    std::string text = value.dump();
    // Keeps error messages short: a dump of 41 characters becomes 37 plus three dots, 40 in all,
    // while one of exactly 40 stays whole.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

} // namespace

std::optional<Json> ParseDocument(std::string_view text)
{
    // Blank text is answered before the parser sees it, so an empty document gives nothing instead
    // of a format error.
    if (IsBlank(text)) return std::nullopt;
    Json document;
    try {
        document = Engine::ParseJsonStrict<Json>(text);
    } catch (const Engine::JsonFormatException& e) {
        // Callers then need to handle only ArgumentException for bad text. No object name is in
        // the message yet, because there is no object to name.
        throw ArgumentException(e.what());
    }
    if (document.is_null()) return std::nullopt;
    return document;
}

// The node is referenced, not copied, so a temporary must not be passed. Fail can be used in the
// body because the members are set by then; it reads the member `what`, not the parameter that was
// moved from.
JsonObject::JsonObject(const Json& node, std::string what, NameMatch match)
    : node(node), what(std::move(what)), match(match)
{
    if (!node.is_object()) Fail("must be an object, not " + Shown(node));
}

const Json* JsonObject::Find(std::string_view name) const
{
    const Json* loose = nullptr;
    for (const auto& [key, value] : node.items()) {
        // An exact match ends the search even after a loose one was seen: looking for "Kind" in
        // {"kind": 1, "Kind": 2} gives 2, while {"KIND": 1, "kind": 2} gives 1, the first loose
        // match.
        if (key == name) return &value;
        if (match == NameMatch::IgnoreCase && !loose && SameIgnoringCase(key, name)) loose = &value;
    }
    return loose;
}

// Looks nothing up: the name only extends the label, so callers may pass words such as "room 2"
// that are no member. The child takes over this object's way of matching names.
JsonObject JsonObject::Object(std::string_view name, const Json& value) const
{
    return JsonObject(value, what + ", " + std::string(name), match);
}

// Has to throw on every path: AsInt and AsFloat end in this call without a return after it.
void JsonObject::Fail(const std::string& message) const
{
    throw ArgumentException(what + ": " + message);
}

std::optional<std::string> JsonObject::AsText(std::string_view name, const Json& value) const
{
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) Fail("the member '" + std::string(name) + "' must be a text, not " + Shown(value));
    return value.get<std::string>();
}

std::int32_t JsonObject::AsInt(std::string_view name, const Json& value) const
{
    if (value.is_number_integer()) {
        // The parser stores non-negative integers as unsigned. Read as signed,
        // 18446744073709551615 would turn into -1 and pass the range check, so the two kinds are
        // tested apart. 2147483647 is accepted, 2147483648 falls through to Fail, and so does 1.0,
        // which is no integer to the parser.
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(n);
        } else {
            const auto n = value.get<std::int64_t>();
            if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(n);
        }
    }
    Fail("the member '" + std::string(name) + "' must be a 32-bit integer, not " + Shown(value));
}

float JsonObject::AsFloat(std::string_view name, const Json& value) const
{
    if (value.is_number()) {
        const double n = value.get<double>();
        // The range is tested as a double, before narrowing, because converting a value such as
        // 1e39 to float is undefined. Integers are accepted here too.
        if (std::isfinite(n) && std::fabs(n) <= std::numeric_limits<float>::max()) return static_cast<float>(n);
    }
    Fail("the member '" + std::string(name) + "' must be a number within the float range, not " + Shown(value));
}

bool JsonObject::AsBool(std::string_view name, const Json& value) const
{
    if (!value.is_boolean()) Fail("the member '" + std::string(name) + "' must be true or false, not " + Shown(value));
    return value.get<bool>();
}

std::optional<std::string> JsonObject::Text(std::string_view name, std::optional<std::string> absent) const
{
    const Json* value = Find(name);
    return value ? AsText(name, *value) : std::move(absent);
}

std::optional<std::string> JsonObject::RequiredText(std::string_view name) const
{
    const Json* value = Find(name);
    if (!value) Fail("the member '" + std::string(name) + "' is missing");
    return AsText(name, *value);
}

std::int32_t JsonObject::Int(std::string_view name, std::int32_t absent) const
{
    const Json* value = Find(name);
    return value ? AsInt(name, *value) : absent;
}

std::int32_t JsonObject::RequiredInt(std::string_view name) const
{
    const Json* value = Find(name);
    if (!value) Fail("the member '" + std::string(name) + "' is missing");
    return AsInt(name, *value);
}

float JsonObject::Float(std::string_view name, float absent) const
{
    const Json* value = Find(name);
    return value ? AsFloat(name, *value) : absent;
}

bool JsonObject::Bool(std::string_view name, bool absent) const
{
    const Json* value = Find(name);
    return value ? AsBool(name, *value) : absent;
}

std::optional<std::int32_t> JsonObject::NullableInt(std::string_view name) const
{
    const Json* value = Find(name);
    // Null has to be caught before AsInt, which would refuse it.
    if (!value || value->is_null()) return std::nullopt;
    return AsInt(name, *value);
}

std::optional<double> JsonObject::NullableDouble(std::string_view name) const
{
    const Json* value = Find(name);
    if (!value || value->is_null()) return std::nullopt;
    // Any JSON number will do, integers included, and the float range does not limit it.
    if (!value->is_number()) Fail("the member '" + std::string(name) + "' must be a number, not " + Shown(*value));
    const double n = value->get<double>();
    if (!std::isfinite(n)) Fail("the member '" + std::string(name) + "' must be a finite number");
    return n;
}

std::optional<bool> JsonObject::NullableBool(std::string_view name) const
{
    const Json* value = Find(name);
    if (!value || value->is_null()) return std::nullopt;
    return AsBool(name, *value);
}

std::vector<std::string> JsonObject::Texts(std::string_view name) const
{
    // A member that is there but null still goes to RequiredTexts and is refused there as no
    // array.
    return Has(name) ? RequiredTexts(name) : std::vector<std::string>();
}

std::vector<std::string> JsonObject::RequiredTexts(std::string_view name) const
{
    std::vector<std::string> texts;
    for (const auto& entry : RequiredArray(name)) {
        auto text = AsText(name, entry);
        // AsText turns null into nothing instead of failing, so null entries have to be caught
        // here.
        if (!text) Fail("the member '" + std::string(name) + "' must not hold null");
        texts.push_back(std::move(*text));
    }
    return texts;
}

std::optional<std::vector<std::int32_t>> JsonObject::NullableInts(std::string_view name) const
{
    const Json* value = Array(name, true);
    // A missing or null member gives no list, while [] gives a list that is present but empty; the
    // two stay distinct in the result.
    if (!value) return std::nullopt;
    std::vector<std::int32_t> numbers;
    for (const auto& entry : *value) numbers.push_back(AsInt(name, entry));
    return numbers;
}

const Json* JsonObject::Array(std::string_view name, bool nullIsMissing) const
{
    const Json* value = Find(name);
    if (!value) return nullptr;
    // Without the flag, null goes on to the array check and is refused there.
    if (value->is_null() && nullIsMissing) return nullptr;
    if (!value->is_array()) Fail("the member '" + std::string(name) + "' must be an array, not " + Shown(*value));
    return value;
}

const Json& JsonObject::RequiredArray(std::string_view name) const
{
    const Json* value = Find(name);
    if (!value) Fail("the member '" + std::string(name) + "' is missing");
    if (!value->is_array()) Fail("the member '" + std::string(name) + "' must be an array, not " + Shown(*value));
    return *value;
}

std::string Label(std::string_view word, const std::optional<std::string>& name, std::size_t index)
{
    // An empty name is treated like none. The index counts from 0 and is shown from 1: word "task"
    // with index 1 gives "task #2".
    if (name && !name->empty()) return std::string(word) + " '" + *name + "'";
    return std::string(word) + " #" + std::to_string(index + 1);
}

Position ReadPosition(const JsonObject& object)
{
    // Whether "x" is accepted for "X" depends on the match mode of the object passed in.
    return Position(object.Int("X", 0), object.Int("Y", 0));
}

BattleEnemyModel ReadBattleEnemyModel(const JsonObject& object)
{
    BattleEnemyModel enemy;
    // The default is a present, empty text, so an empty optional after this call can only mean
    // that the document wrote null.
    auto kind = object.Text("Kind", std::string());
    if (!kind) object.Fail("the member 'Kind' must not be null");
    enemy.Kind = std::move(*kind);
    enemy.Level = object.Int("Level", 0);
    enemy.Health = object.NullableInt("Health");
    enemy.Stars = object.Int("Stars", 0);
    enemy.AbilitiesLevels = object.NullableInts("AbilitiesLevels");
    enemy.PassivesLevels = object.NullableInts("PassivesLevels");
    enemy.HealthChangedTime = object.NullableDouble("HealthChangedTime");
    return enemy;
}

} // namespace Game::Documents
