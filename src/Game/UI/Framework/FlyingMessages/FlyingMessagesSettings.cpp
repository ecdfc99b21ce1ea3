/*
 * Fills the floating-message settings from JSON, starting at the asset's root and going down
 * through two banks to single skins and emitter presets. Each level hands the next a longer dotted
 * path in `where`, so an exception names the exact spot in the asset. The banks and their entries
 * are required objects, while an absent colour, gradient, offset list or resolution keeps the
 * value already held. Fields are overwritten in place with no rollback, so a read that throws
 * leaves the earlier fields changed.
 */
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Global/SettingsFields.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

namespace F = SettingsFields;

// Looks up a required nested object; a missing key, a null and a value of another type all end in
// the same exception. The result refers into `json`, so it must not outlive it.
const nlohmann::json& Member(const nlohmann::json& json, const char* name, const std::string& where)
{
    const auto it = json.find(name);
    if (it == json.end() || !it->is_object()) throw ArgumentException(where + "." + name + ": an object is missing");
    return *it;
}

// Only an absent key gives the fallback. A key that is present must hold a string that parses, so
// null or a number throws instead of passing for "not set".
Engine::Color ReadColor(const nlohmann::json& json, const char* name, const std::string& where, Engine::Color fallback)
{
    const auto it = json.find(name);
    if (it == json.end()) return fallback;
    const std::optional<Engine::Color> color =
        it->is_string() ? Engine::Color::FromHex(it->get<std::string>()) : std::nullopt;
    if (!color) throw ArgumentException(where + "." + name + ": not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

// Splits the text at "|" and combines the flags. Names are matched exactly, with no trimming and
// with case respected, so "Bold | Italic" is rejected because of its spaces.
Engine::FontStyle ReadFontStyle(const std::string& text, const std::string& where)
{
    Engine::FontStyle style = Engine::FontStyle::Normal;
    std::size_t start = 0;
    // `<=` lets the loop see an empty last piece: "Bold|" has size 5, the second pass starts at 5,
    // reads "" and throws. "Bold|Italic" gives pieces at 0 and 5, then start becomes 12, past the
    // size of 11, and the loop ends.
    while (start <= text.size()) {
        // Without a further "|", find returns npos; the clamp to the size makes the last piece end
        // with the text and keeps `end + 1` from wrapping round to 0, which would restart the
        // loop.
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string flag = text.substr(start, end - start);
        if (flag == "Bold") {
            style = style | Engine::FontStyle::Bold;
        } else if (flag == "Italic") {
            style = style | Engine::FontStyle::Italic;
        } else if (flag == "UpperCase") {
            style = style | Engine::FontStyle::UpperCase;
        } else if (flag != "Normal") {
            throw ArgumentException(where + ".fontStyle: unknown style '" + flag + "'");
        }
        start = end + 1;
    }
    return style;
}

} // namespace

void FlyingMessageSkin::Read(const nlohmann::json& json, const std::string& where)
{
    // The current value serves as the fallback, so the defaults of the class survive an asset that
    // leaves the colour out.
    color = ReadColor(json, "color", where, color);
    F::Read(json, "useColorGradient", useColorGradient);
    // The gradient may be absent, but once present it has to be an object. Its corners are
    // optional one by one, and those left out keep their colours.
    if (json.contains("colorGradient")) {
        const nlohmann::json& gradient = Member(json, "colorGradient", where);
        const std::string at = where + ".colorGradient";
        colorGradient.topLeft = ReadColor(gradient, "topLeft", at, colorGradient.topLeft);
        colorGradient.topRight = ReadColor(gradient, "topRight", at, colorGradient.topRight);
        colorGradient.bottomLeft = ReadColor(gradient, "bottomLeft", at, colorGradient.bottomLeft);
        colorGradient.bottomRight = ReadColor(gradient, "bottomRight", at, colorGradient.bottomRight);
    }
    std::string style;
    F::Read(json, "fontStyle", style);
    // An empty style skips the parser, which would reject "" as an unknown flag, and leaves
    // `fontStyle` as it was.
    if (!style.empty()) fontStyle = ReadFontStyle(style, where);
    F::Read(json, "fontSize", fontSize);
    F::Read(json, "material", material);
}

// The pointers lead to this bank's own members: they are valid only while the bank lives, and a
// copied bank needs a call of its own.
std::vector<const FlyingMessageSkin*> FlyingMessageSkinsBank::Skins() const
{
    return {&damageSkin, &enemyDamageSkin, &criticalDamageSkin, &enemyCriticalDamageSkin, &healingSkin,
            &stateSkin,  &infoSkin};
}

void FlyingMessageSkinsBank::Read(const nlohmann::json& json, const std::string& where)
{
    // All nine skins are required, including the two that Skins() leaves out. A new skin has to be
    // added to this table to be read at all, and every asset must then contain it.
    const std::pair<const char*, FlyingMessageSkin*> skins[] = {
        {"damageSkin", &damageSkin},
        {"enemyDamageSkin", &enemyDamageSkin},
        {"criticalDamageSkin", &criticalDamageSkin},
        {"enemyCriticalDamageSkin", &enemyCriticalDamageSkin},
        {"healingSkin", &healingSkin},
        {"stateSkin", &stateSkin},
        {"infoSkin", &infoSkin},
        {"positiveInfoSkin", &positiveInfoSkin},
        {"negativeInfoSkin", &negativeInfoSkin},
    };
    for (const auto& [name, skin] : skins) skin->Read(Member(json, name, where), where + "." + name);
}

void FlyingMessageEmitterSettings::Read(const nlohmann::json& json, const std::string& where)
{
    F::Read(json, "referenceFontSize", referenceFontSize);
    F::Read(json, "scaleFactor", scaleFactor);
    F::Read(json, "scaleDuration", scaleDuration);
    F::Read(json, "moveDuration", moveDuration);
    F::Read(json, "speed", speed);
    if (const auto it = json.find("positionOffsets"); it != json.end()) {
        if (!it->is_array()) throw ArgumentException(where + ".positionOffsets: a list of {x, y} is expected");
        // A list in the asset replaces the previous offsets instead of adding to them, so reading
        // twice does not double them, and an empty list leaves none.
        positionOffsets.clear();
        for (const nlohmann::json& offset : *it) {
            Engine::Vector2 value;
            // F::Read looks a value up by key, so the bare list element is wrapped in a one-key
            // object first. `value` is created anew on each pass, so nothing carries over from the
            // offset before.
            F::Read(nlohmann::json{{"offset", offset}}, "offset", value);
            positionOffsets.push_back(value);
        }
    }
}

std::vector<const FlyingMessageEmitterSettings*> FlyingMessageEmitterSettingsBank::Settings() const
{
    return {&damage, &state, &mana, &debug, &info};
}

void FlyingMessageEmitterSettingsBank::Read(const nlohmann::json& json, const std::string& where)
{
    // The order here decides only which missing preset is reported first; Settings() has its own
    // order, with debug before info.
    const std::pair<const char*, FlyingMessageEmitterSettings*> presets[] = {
        {"damage", &damage}, {"state", &state}, {"mana", &mana}, {"info", &info}, {"debug", &debug}};
    for (const auto& [name, preset] : presets) preset->Read(Member(json, name, where), where + "." + name);
}

// Never returns an empty list: finding no asset is an error here, so callers need no check of
// their own.
std::vector<std::shared_ptr<FlyingMessagesManagerSettings>> FlyingMessagesManagerSettings::GetSuitableObjects()
{
    auto found = LoadFromResourcesByClassName();
    if (found.empty()) throw KeyNotFoundException(std::string("There is no settings asset in '") + Path + "'");
    return found;
}

void FlyingMessagesManagerSettings::Deserialize(const nlohmann::json& json)
{
    F::RequireObject(json, "FlyingMessagesManagerSettings");
    F::Read(json, "prototype", prototype);
    // The path starts with the asset's name, so a bad colour is reported as
    // "<Path>.skinsBank.damageSkin.color: ...".
    skinsBank.Read(Member(json, "skinsBank", Path), fmt::format("{}.skinsBank", Path));
    emitterSettingsBank.Read(Member(json, "emitterSettingsBank", Path), fmt::format("{}.emitterSettingsBank", Path));
    if (json.contains("referenceScreenResolution")) {
        const nlohmann::json& resolution = Member(json, "referenceScreenResolution", Path);
        F::Read(resolution, "x", referenceScreenResolution.x);
        F::Read(resolution, "y", referenceScreenResolution.y);
    }
}

} // namespace Game
