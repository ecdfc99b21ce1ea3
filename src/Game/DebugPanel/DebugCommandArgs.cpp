/*
 * Turns the text of the panel's input row into typed arguments for the commands. Every text parser
 * here cuts its text with Split, by semicolon, space or comma, and hands number parts to
 * DebugInputReads, whose exceptions pass through unchanged. Numbers that stand for an enumeration
 * value go through a checked converter. The methods are static and keep no state, so a failed
 * parse leaves nothing half done: the caller either gets a complete structure or an exception.
 */
#include "Game/DebugPanel/DebugCommandArgs.h"

#include <fmt/format.h>

#include "Game/DebugPanel/DebugInputReads.h"
#include "Game/Utils/Exceptions.h"

namespace Game::DebugPanel {

// Without `removeEmpty` the result has at least one part, even for an empty text, which is why the
// parsers may read element 0 unchecked. With it the vector can be empty. "a;;b" gives "a", "",
// "b", or "a", "b" when empty parts are dropped.
std::vector<std::string> DebugCommandArgs::Split(std::string_view text, char separator, bool removeEmpty)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        const std::string_view part =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!removeEmpty || !part.empty()) parts.emplace_back(part);
        // The end is tested after the part is stored, so the text behind the last separator is
        // kept: "a;" gives "a" and "".
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::vector<PBattleTeamItems> DebugCommandArgs::ArenaTeams(std::string_view text)
{
    // This check guarantees the two parts that are indexed below; Split alone promises only one.
    if (text.find(';') == std::string_view::npos)
        throw ArgumentException(fmt::format("SetArenaPets: expected \"attack;defence\", s='{0}'", text));
    const std::vector<std::string> parts = Split(text, ';', false);
    std::vector<PBattleTeamItems> items;
    const auto add = [&](const std::string& part, PBattleTeamItemsType type) {
        // "null" leaves the side out, while an empty side still adds an item of its type with no
        // values. So "a,b;null" gives one attack item with two values, and "null;" one defence
        // item with none.
        if (part == "null") return;
        PBattleTeamItems item;
        item.set_type(type);
        for (const std::string& kind : Split(part, ',', true)) item.add_values(kind);
        items.push_back(std::move(item));
    };
    add(parts[0], PBattleTeamItemsType_ArenaAttackPets);
    add(parts[1], PBattleTeamItemsType_ArenaDefensePets);
    return items;
}

DebugCommandArgs::BoosterArgs DebugCommandArgs::Booster(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, ';', false);
    BoosterArgs args;
    args.kind = parts[0];
    // "kind;" is accepted like "kind" and keeps the default source type, because the empty part
    // never reaches ToInt32, which would reject it.
    if (parts.size() > 1 && !parts[1].empty()) args.sourceType = BoosterSourceType(DebugInputReads::ToInt32(parts[1]));
    return args;
}

// The flag must be exactly "0" or "1"; no blanks are trimmed from it. "1 a,b" gives true with
// kinds a and b, and "1" alone gives true with no kinds. As a space ends a token, the kind list
// has to be written without blanks.
DebugCommandArgs::RegenUseArgs DebugCommandArgs::RegenUse(std::string_view text)
{
    const std::vector<std::string> tokens = Split(text, ' ', false);
    RegenUseArgs args;
    if (tokens[0] == "0") {
        args.flag = false;
    } else if (tokens[0] == "1") {
        args.flag = true;
    } else {
        std::string joined;
        for (std::size_t i = 0; i < tokens.size(); ++i) joined += (i ? "," : "") + tokens[i];
        throw ArgumentException(fmt::format("Unexpected numForBool:{0}, s:'{1}', sarr:'{2}'", tokens[0], text, joined));
    }
    if (tokens.size() > 1) args.kinds = Split(tokens[1], ',', false);
    return args;
}

DebugCommandArgs::HealPetArgs DebugCommandArgs::HealPet(std::string_view text)
{
    const std::vector<std::string> tokens = Split(text, ' ', false);
    HealPetArgs args;
    args.kind = tokens[0];
    // An empty input row arrives here as one empty token, so this catches both no text and a text
    // that begins with a space.
    if (args.kind.empty()) throw ArgumentNullException("petKind");
    // The amount stays unset when it is not given, which lets the caller choose its own default
    // instead of mistaking it for 0.
    if (tokens.size() > 1) args.amount = DebugInputReads::ToInt32(tokens[1]);
    return args;
}

DebugCommandArgs::TimeCoefArgs DebugCommandArgs::TimeCoef(std::string_view text)
{
    const std::vector<std::string> tokens = Split(text, ' ', false);
    if (tokens.size() < 2)
        throw ArgumentException(fmt::format("SetTimeCoefForTickable: expected \"groupId timeCoef\", s='{0}'", text));
    TimeCoefArgs args;
    args.groupId = DebugInputReads::ToInt32(tokens[0]);
    args.timeCoef = DebugInputReads::ToFloat(tokens[1]);
    return args;
}

DebugCommandArgs::LevelupArgs DebugCommandArgs::Levelup(std::string_view text)
{
    const std::vector<std::string> tokens = Split(text, ' ', false);
    if (tokens.size() < 2)
        throw ArgumentException(fmt::format("DisplayLevelupDialog: expected \"version level\", s='{0}'", text));
    LevelupArgs args;
    args.version = DebugInputReads::ToInt32(tokens[0]);
    // The version is checked before the levels are read, so a bad version is reported even when
    // the levels are malformed too.
    if (args.version != 1 && args.version != 2) throw ArgumentException(fmt::format("bad vers={0}", args.version));
    const std::vector<std::string> levels = Split(tokens[1], ';', false);
    args.firstLevel = DebugInputReads::ToInt32(levels[0]);
    // "1 5;8" gives levels 5 to 8, and "2 5" gives 5 to 5.
    args.lastLevel = levels.size() > 1 ? DebugInputReads::ToInt32(levels[1]) : args.firstLevel;
    return args;
}

std::int32_t
DebugCommandArgs::ExpToNextLevel(std::int32_t level, std::int32_t exp,
                                 const google::protobuf::RepeatedPtrField<PUserPromotionLevelInfo>& promotions,
                                 bool minusOne)
{
    // The entry at position L is the next level's: at the top level there is none to reach.
    if (level < 0 || level >= promotions.size()) {
        throw ArgumentOutOfRangeException(
            "level", fmt::format("No promotion info after level {0} (the list has {1})", level, promotions.size()));
    }
    // Taken in 64 bits so that the sign check sees the true difference. With 500 in the entry and
    // 420 held, 80 are missing, or 79 with `minusOne`; with all 500 held, `minusOne` gives -1 and
    // fails.
    const std::int64_t missing = static_cast<std::int64_t>(promotions.Get(level).exp()) - exp - (minusOne ? 1 : 0);
    if (missing < 0) {
        throw ArgumentOutOfRangeException("expToNextLevel",
                                          fmt::format("The experience to add would be negative: {0}", missing));
    }
    return static_cast<std::int32_t>(missing);
}

// The cast itself would accept any number, so the generated validity test has to come first; the
// two converters below work the same way.
PHUDButtonType DebugCommandArgs::HudButtonType(std::int32_t value)
{
    if (!PHUDButtonType_IsValid(value)) throw ArgumentException(fmt::format("Unexpected PHUDButtonType:{0}", value));
    return static_cast<PHUDButtonType>(value);
}

PBoosterSourceType DebugCommandArgs::BoosterSourceType(std::int32_t value)
{
    if (!PBoosterSourceType_IsValid(value))
        throw ArgumentException(fmt::format("Unexpected PBoosterSourceType:{0}", value));
    return static_cast<PBoosterSourceType>(value);
}

PArenaTeamType DebugCommandArgs::ArenaTeamType(std::int32_t value)
{
    if (!PArenaTeamType_IsValid(value)) throw ArgumentException(fmt::format("Unexpected PArenaTeamType:{0}", value));
    return static_cast<PArenaTeamType>(value);
}

} // namespace Game::DebugPanel
