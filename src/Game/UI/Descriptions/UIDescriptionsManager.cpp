/*
 * Descriptions get their placeholders filled in here, from two banks that Init loads out of
 * resource folders. GetFormattedDescription finds each placeholder and Replacement chooses the
 * text by tag. A formula goes on through Expression, which reads the display directive after '#',
 * FillVariables, which puts in the values, and Calculate, which evaluates and formats. A result
 * that is not a finite number leaves the filled formula on show; other standard exceptions leave
 * the placeholder as written.
 */
#include "Game/UI/Descriptions/UIDescriptionsManager.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Resources/Resources.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIColors.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game {

namespace {

// A formula's value that cannot be shown; the formula is shown with its values filled in instead.
class CalculationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value can be missing in two ways: no optional at all, or one that holds a null.
bool HasValue(const std::optional<BattleCommon::VariadicValue>& value)
{
    return value && !std::holds_alternative<std::nullptr_t>(*value);
}

// Converting a double outside int's range is undefined in C++, hence the limits: 1999.9 gives 1999
// and 3e9 gives INT_MAX. A NaN would pass both comparisons, so the caller must rule it out first,
// as Calculate does.
int WholeMilliseconds(double value)
{
    const double cut = std::trunc(value);
    if (cut >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (cut <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(cut);
}

} // namespace

const Logger& UIDescriptionsManager::logger()
{
    static const Logger& instance = Logger::Create("UIDescriptionsManager");
    return instance;
}

// The first pattern splits "s.damage" into "s" and "damage"; the second splits "__STATE_on_fire__"
// into "STATE" and "on_fire". Tags are upper case, arguments lower case, digits and underscores.
UIDescriptionsManager::UIDescriptionsManager()
    : replaceVariablesRegex(R"((\w+)\.(\w+))"), formatRegex("__([A-Z]+)_([a-z0-9_]+)__")
{
}

void UIDescriptionsManager::Init()
{
    // Cleared first, so an exception during loading leaves the manager marked as not initialised.
    isInitialized = false;
    // Both results are taken before they are combined; calling LoadBank inside the && would skip
    // the second bank when the first fails.
    const bool abilities = LoadBank(petAbilityBank, petAbilitiesFolder, "No UIDescriptions configs for pet abilities");
    const bool skills = LoadBank(onyraSkillBank, onyraSkillsFolder, "No UIDescriptions configs for OnyraSkills");
    isInitialized = abilities && skills;
}

bool UIDescriptionsManager::LoadBank(AbilityUIDescriptionBank& bank, const char* folder, const char* emptyWarning)
{
    std::vector<AbilityUIDescriptionBank::Text> texts;
    for (const std::string& path : Engine::Resources::List(folder)) {
        // A path that yields no text is left out without an error; if all are, the folder counts
        // as empty.
        if (auto text = Engine::Resources::LoadText(path)) texts.push_back({path, std::move(*text)});
    }
    if (texts.empty()) {
        // Parse does not run in this case, so records of an earlier load must be dropped here. An
        // empty folder is a warning and still a success.
        bank.Clear();
        logger().LogWarning(emptyWarning);
        return true;
    }
    const std::vector<std::string> errors = bank.Parse(texts);
    for (const std::string& error : errors) logger().LogError(error);
    // False does not mean an empty bank: the records read before each fault remain usable.
    return errors.empty();
}

BattleCommon::VariadicArgs UIDescriptionsManager::GetCharacterArgs(CharacterUIAdapter* adapter)
{
    // A formula filled from these empty arguments throws at its first "p." variable.
    if (!adapter) return {};
    return adapter->AsArgs();
}

std::string UIDescriptionsManager::GetFormattedDescription(const Context& context, std::string_view description,
                                                           const AbilityUIDescription* baseUIDescription)
{
    // May be null; only the STATE tag needs it, so other placeholders work without a dictionary.
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    std::string result;
    std::size_t copied = 0;
    for (const auto& match : formatRegex.FindAll(description)) {
        // For "Hit __KEY_x__ now" the match is at 4 with length 9: "Hit " is appended, copied
        // becomes 13, and " now" follows after the loop.
        result.append(description.substr(copied, match.Position() - copied));
        copied = match.Position() + match.Length();
        // Caught for each placeholder, so one that fails does not cost the rest of the
        // description.
        try {
            result += Replacement(context, *match.Group(1), *match.Group(2), baseUIDescription, dictionary);
        } catch (const std::exception& error) {
            logger().LogWarning(fmt::format("Cannot format placeholder, kind='{}', placeholder='{}': {}", context.Kind,
                                            match.Text(), error.what()));
            result.append(match.Text());
        }
    }
    result.append(description.substr(copied));
    return result;
}

std::string UIDescriptionsManager::Replacement(const Context& context, std::string_view tag, std::string_view argument,
                                               const AbilityUIDescription* record, const GameDictionary* dictionary)
{
    if (tag == "EXP") {
        // The record matters for this tag alone; descriptions without formulas may pass null.
        if (!record) throw ArgumentNullException("baseUIDescription");
        const auto index = NumberText::ParseInt32(argument);
        // With three formulas, 0 to 2 are valid; "__EXP_3__" throws and stays in the text.
        if (index < 0 || static_cast<std::size_t>(index) >= record->Expressions.size())
            throw IndexOutOfRangeException(fmt::format("no formula {} among {}", index, record->Expressions.size()));
        return Expression(context, record->Expressions[static_cast<std::size_t>(index)]);
    }
    if (tag == "KEY") return GlobalUIConstants::Translate(argument);
    if (tag == "PET") return GlobalUIConstants::GetColoredPetName(argument);
    if (tag == "AB") return GlobalUIConstants::GetColoredAbilityName(argument, false);
    if (tag == "STATE") {
        if (!dictionary) throw InvalidOperationException("no game dictionary");
        const bool positive = dictionary->GetBattleStateConfig(argument).Type() == BattleLogic::StateType::Positive;
        return GlobalUIConstants::GetColoredStateName(argument, positive);
    }
    // An unknown tag is put back together exactly as it stood, without a warning.
    return fmt::format("__{}_{}__", tag, argument);
}

std::string UIDescriptionsManager::Expression(const Context& context, const std::string& expression)
{
    const auto hash = expression.find('#');
    Formatter formatter = Formatter::AsIsFormatter;
    if (hash != std::string::npos) {
        // Checked before the character after '#' is read. The exception reaches
        // GetFormattedDescription, which keeps the placeholder.
        if (hash + 1 >= expression.size()) throw ArgumentException("the formula ends in '#': " + expression);
        switch (expression[hash + 1]) {
        case '!':
            formatter = Formatter::RoundFormatter;
            break;
        case '%':
            formatter = Formatter::PercentageFormatter;
            break;
        case 's':
            formatter = Formatter::TimeFormatter;
            break;
        default:
            // The formatter stays as it was set, so the value is still calculated and shown
            // without special formatting.
            logger().LogWarning(fmt::format("unknown directive <{}> in exp {}", expression[hash + 1], expression));
        }
    }
    // Without a '#', hash is npos and substr takes the whole formula. The call stands outside the
    // try because a missing character value should keep the placeholder, not show a half-filled
    // formula.
    const std::string filled = FillVariables(context, std::string_view(expression).substr(0, hash));
    try {
        return Calculate(filled, formatter);
    } catch (const CalculationError& error) {
        logger().LogWarning(
            fmt::format("Cannot calculate expression, result:{0};\nException:\n{1}", filled, error.what()));
        return filled;
    }
}

std::string UIDescriptionsManager::FillVariables(const Context& context, std::string_view formula) const
{
    std::string result;
    std::size_t copied = 0;
    for (const auto& match : replaceVariablesRegex.FindAll(formula)) {
        const std::string_view scope = *match.Group(1);
        const std::string name(*match.Group(2));
        std::optional<BattleCommon::VariadicValue> value;
        if (scope == "s") {
            value = context.GetArg ? context.GetArg(name, context.Level) : std::nullopt;
        } else if (scope == "sp") {
            // At Level 3, "s.damage" asks for level 3 and "sp.damage" for level 2.
            value = context.GetArg ? context.GetArg(name, context.Level - 1) : std::nullopt;
        } else if (scope == "p") {
            const auto* found = context.PetArgs.Find(name);
            // Stricter than the other scopes: a missing character value throws, while a missing
            // "s" or "sp" value is marked in the text.
            if (!found) throw KeyNotFoundException("The character has no value '" + name + "'");
            value = *found;
        } else {
            // The pattern also matches a number such as 1.5. As copied does not move, that text is
            // carried over unchanged by the next append.
            continue;
        }
        result.append(formula.substr(copied, match.Position() - copied));
        copied = match.Position() + match.Length();
        // A missing value leaves, for example, "?s.damage" in the formula.
        result += HasValue(value) ? BattleCommon::VariadicArgs::ValueText(*value) : fmt::format("?{}.{}", scope, name);
    }
    result.append(formula.substr(copied));
    return result;
}

std::string UIDescriptionsManager::Calculate(std::string_view formula, Formatter formatter)
{
    const auto result = evaluator.Evaluate(formula);
    // Both checks come before any formatting and throw the one type that Expression answers with
    // the filled formula; the evaluator's message ends up in its warning.
    if (std::isnan(result.value)) throw CalculationError("Cannot calc exp, IsNaN, error message:" + result.error);
    if (std::isinf(result.value)) throw CalculationError("Cannot calc exp, IsInfinity, error message:" + result.error);
    switch (formatter) {
    case Formatter::RoundFormatter:
        return NumberText::FormatGeneral(NumberText::RoundAwayFromZero(result.value, digits));
    case Formatter::PercentageFormatter:
        return GlobalUIConstants::FormatPercent(result.value);
    case Formatter::TimeFormatter:
        return GlobalUIConstants::FormatMseconds(WholeMilliseconds(result.value));
    case Formatter::AsIsFormatter:
        break;
    }
    return NumberText::FormatGeneral(result.value);
}

} // namespace Game
