/*
 * Builds translated names by turning a kind into a translator key with a fixed prefix or suffix,
 * and wraps such names in colour tags. The coloured functions first get the plain name, then pass
 * it with a colour key to GetColoredText, which looks the key up in the colour bank. An empty
 * translation therefore ends in that function's exception, while an unknown colour still gives
 * readable plain text.
 */
#include "Game/UIBase/GlobalUIConstants/GlobalUIColors.h"

#include "Engine/Text/Unicode.h"
#include "Game/UIBase/ColorsBank/ColorsBankManager.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"

namespace Game::GlobalUIConstants {

namespace {

std::string ToUpper(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // The loop has no step of its own: DecodeAt moves the offset past the character it reads.
    // Working on whole code points keeps multi-byte letters intact.
    for (std::size_t offset = 0; offset < text.size();)
        Engine::Unicode::AppendUtf8(out, Engine::Unicode::ToUpper(Engine::Unicode::DecodeAt(text, offset)));
    return out;
}

std::string Join(std::string_view a, std::string_view b)
{
    return std::string(a) + std::string(b);
}

} // namespace

std::string GetCharacterName(std::string_view characterKind)
{
    return ToUpper(Translate(characterKind));
}

std::string GetAbilityName(std::string_view abilityKind, bool isActiveAbilityType)
{
    return isActiveAbilityType ? GetActiveAbilityName(abilityKind) : GetPassiveAbilityName(abilityKind);
}

std::string GetActiveAbilityName(std::string_view abilityKind)
{
    return Translate(Join("ab_", abilityKind));
}

std::string GetPassiveAbilityName(std::string_view abilityKind)
{
    return Translate(Join("passive_", abilityKind));
}

std::string GetRaceName(std::string_view raceKind)
{
    return Translate(Join(raceKind, "_title"));
}

std::string GetRaceDescription(std::string_view raceKind)
{
    return Translate(Join(raceKind, "_desc"));
}

std::string GetStateName(std::string_view stateKind)
{
    // The same prefix serves the translator and the colour bank, so changing it moves both: the
    // kind "stun" is looked up as "state_stun" in each.
    return Translate(Join(StateColorsBankPrefix, stateKind));
}

std::string GetColoredText(std::string_view text, std::string_view colorKey)
{
    if (text.empty()) throw ArgumentNullException("text cannot be null or empty");
    if (colorKey.empty()) throw ArgumentNullException("colorKey cannot be null or empty");
    Engine::Color color;
    if (!ColorsBankManager::Bank().TryGet(colorKey, color)) return std::string(text);
    return "<#" + ColorsBankManager::Hex(color) + ">" + std::string(text) + "</color>";
}

std::string GetColoredPetName(std::string_view petKind)
{
    return GetColoredText(GetCharacterName(petKind), "pet");
}

std::string GetColoredAbilityName(std::string_view abilityKind, bool passive)
{
    // The flag is inverted because GetAbilityName asks whether the ability is active.
    return GetColoredText(GetAbilityName(abilityKind, !passive), "ab_desc");
}

std::string GetColoredRaceName(std::string_view raceKind)
{
    return GetColoredText(GetRaceName(raceKind), Join(RaceColorsBankPrefix, raceKind));
}

std::string GetColoredStateName(std::string_view stateKind)
{
    return GetColoredText(GetStateName(stateKind), Join(StateColorsBankPrefix, stateKind));
}

std::string GetColoredStateName(std::string_view stateKind, bool positive)
{
    // Just the colour follows the sign; the name still comes from the state's own kind.
    return GetColoredText(GetStateName(stateKind), Join(StateColorsBankPrefix, positive ? "positive" : "negative"));
}

} // namespace Game::GlobalUIConstants
