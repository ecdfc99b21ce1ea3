/*
 * Builds the message values shown over a fighter and compares, hashes and prints them. The
 * functions at the end each fill a Data in its field order: message, kind, skin, colour key,
 * translation flag. The comparison, hash and text functions branch on which alternative the
 * message variant holds, with the object array as the last case.
 */
#include "Game/Battle/BattleLogic/Message.h"

#include <functional>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"

namespace Game::BattleLogic::Message {

namespace {

// Multiplication binds tighter than the xor, so the order of the parts matters: (2, 5) gives 794 ^
// 5 = 799, while (5, 2) gives 1985 ^ 2 = 1987.
std::size_t Combine(std::size_t h, std::size_t next)
{
    return h * 397 ^ next;
}

} // namespace

bool Data::EqualsMessage(const Value& other) const
{
    // Must come first: with equal indexes the std::get calls below cannot throw. The number 5 and
    // the text "5" differ here.
    if (Message.index() != other.index()) return false;
    if (const auto* number = std::get_if<std::int32_t>(&Message)) return *number == std::get<std::int32_t>(other);
    if (const auto* text = std::get_if<std::string>(&Message)) return *text == std::get<std::string>(other);
    const auto& mine = std::get<ObjectArray>(Message);
    const auto& theirs = std::get<ObjectArray>(other);
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (i >= theirs.size() || mine[i] != theirs[i]) return false;
    return true;
}

bool operator==(const Data& a, const Data& b)
{
    return a.Kind == b.Kind && a.Skin == b.Skin && a.EqualsMessage(b.Message);
}

std::size_t Data::HashCode() const
{
    std::size_t h = 0;
    if (const auto* number = std::get_if<std::int32_t>(&Message))
        h = std::hash<std::int32_t>{}(*number);
    else if (const auto* text = std::get_if<std::string>(&Message))
        h = std::hash<std::string>{}(*text);
    else
        h = std::get<ObjectArray>(Message).size();
    h = Combine(h, static_cast<std::size_t>(Kind));
    h = Combine(h, static_cast<std::size_t>(Skin));
    h = Combine(h, ColorKey ? std::hash<std::string>{}(*ColorKey) : 0);
    h = Combine(h, NeedConvert ? 1 : 0);
    return h;
}

// An array of three objects gives "[3]"; its elements are never read.
std::string Data::MessageText() const
{
    if (const auto* number = std::get_if<std::int32_t>(&Message)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&Message)) return *text;
    return fmt::format("[{}]", std::get<ObjectArray>(Message).size());
}

Data Damage(const BattleLogic::Damage& damage)
{
    const bool player = damage.Target().IsPlayer();
    Message::Skin skin = player ? Skin::Damage : Skin::EnemyDamage;
    // A hit flagged both critical and dodged keeps the plain damage skin chosen above.
    if (damage.IsCritial() && !damage.IsDoodge()) skin = player ? Skin::CriticalDamage : Skin::EnemyCriticalDamage;
    return {damage.Value(), Kind::Health, skin, std::nullopt, true};
}

Data Dodge(const BattleLogic::Damage& damage)
{
    // The skin takes the target's side: a dodge is positive when the player's fighter evades,
    // negative when an enemy does. The kind stays Health, as for damage numbers.
    return {std::string("dodge"), Kind::Health, damage.Target().IsPlayer() ? Skin::PositiveInfo : Skin::NegativeInfo,
            std::nullopt, true};
}

Data Heal(int heal)
{
    return {heal, Kind::Health, Skin::Heal, std::nullopt, true};
}

Data StateMessage(std::string message, std::optional<std::string> colorKey)
{
    return {std::move(message), Kind::State, Skin::State, std::move(colorKey), true};
}

Data Info(std::string message, std::optional<std::string> colorKey)
{
    return {std::move(message), Kind::Info, Skin::Info, std::move(colorKey), true};
}

Data PositiveInfo(std::string message)
{
    return {std::move(message), Kind::Info, Skin::PositiveInfo, std::nullopt, true};
}

Data NegativeInfo(std::string message)
{
    return {std::move(message), Kind::Info, Skin::NegativeInfo, std::nullopt, true};
}

Data Debug(std::string message)
{
    // The false flag marks the text as literal, not a translation key.
    return {std::move(message), Kind::Debug, Skin::Info, std::nullopt, false};
}

} // namespace Game::BattleLogic::Message
