#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Text/FormulaEvaluator.h"
#include "Engine/Text/NamedRegex.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Descriptions/UIDescriptionBanks.h"
#include "Game/UI/Descriptions/UIDescriptions.h"

namespace Game {

class CharacterUIAdapter;
class GameDictionary;
class Logger;

// Expands the placeholders of ability and skill descriptions: "__KEY_x__" (a translation), "__PET_x__",
// "__AB_x__", "__STATE_x__" (coloured names) and "__EXP_n__", the n-th formula of the kind's record over the
// ability's per-level arguments ("s.x", the previous level's "sp.x") and the character's ("p.x"), written as
// it is, rounded ("#!"), as a percentage ("#%") or as a time ("#s").
class UIDescriptionsManager final : public ObjectSingleton<UIDescriptionsManager> {
public:
    static constexpr int digits = 2;

    enum class Formatter { AsIsFormatter = 0, RoundFormatter = 1, PercentageFormatter = 2, TimeFormatter = 3 };

    class Context {
    public:
        // An argument by name and level; none when there is no such argument.
        using ArgsLookup = std::function<std::optional<BattleCommon::VariadicValue>(std::string_view key, int level)>;

        Context(std::string kind, int level, ArgsLookup argsLookup, BattleCommon::VariadicArgs petArgs)
            : Kind(std::move(kind)), Level(level), GetArg(std::move(argsLookup)), PetArgs(std::move(petArgs))
        {
        }

        std::string Kind;
        int Level = 0;
        ArgsLookup GetArg;
        BattleCommon::VariadicArgs PetArgs;
    };

    static constexpr const char* petAbilitiesFolder = "UIDescriptions/Abilities";
    static constexpr const char* onyraSkillsFolder = "UIDescriptions/OnyraSkills";

    UIDescriptionsManager();

    // Reads every description file of the two folders into their banks. A file that does not read is logged
    // as an error naming it, the element and the field, and the other files are still read; the manager is
    // then not initialized. An empty folder is a warning.
    void Init();
    bool IsInitialized() const { return isInitialized; }
    // Pet abilities and passives.
    const AbilityUIDescriptionBank& PetAbilityUIDescriptionBank() const { return petAbilityBank; }
    // Special (skill) cards.
    const AbilityUIDescriptionBank& OnyraSkillUIDescriptionBank() const { return onyraSkillBank; }
    AbilityUIDescriptionBank& MutablePetAbilityUIDescriptionBank() { return petAbilityBank; }
    AbilityUIDescriptionBank& MutableOnyraSkillUIDescriptionBank() { return onyraSkillBank; }

    // The character's values the formulas read under "p"; empty without a character.
    static BattleCommon::VariadicArgs GetCharacterArgs(CharacterUIAdapter* adapter);

    // The description with every placeholder replaced. A placeholder that cannot be worked out at all (a
    // formula index that is not there or not a number, no record, a formula ending in "#", a character value
    // that does not exist, no game dictionary for a state) stays as written, with a warning naming the kind
    // and the placeholder; a formula whose value cannot be calculated shows with its values filled in.
    std::string GetFormattedDescription(const Context& context, std::string_view description,
                                        const AbilityUIDescription* baseUIDescription);

private:
    static const Logger& logger();

    std::string Replacement(const Context& context, std::string_view tag, std::string_view argument,
                            const AbilityUIDescription* record, const GameDictionary* dictionary);
    std::string Expression(const Context& context, const std::string& expression);
    std::string FillVariables(const Context& context, std::string_view formula) const;
    std::string Calculate(std::string_view formula, Formatter formatter);

    static bool LoadBank(AbilityUIDescriptionBank& bank, const char* folder, const char* emptyWarning);

    AbilityUIDescriptionBank petAbilityBank;
    AbilityUIDescriptionBank onyraSkillBank;
    bool isInitialized = false;
    Engine::NamedRegex replaceVariablesRegex;
    Engine::NamedRegex formatRegex;
    Engine::FormulaEvaluator evaluator;
};

} // namespace Game
