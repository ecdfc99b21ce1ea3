#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic {

class Damage;

// The floating messages a fighter shows over its head: damage numbers, "dodge", heals, state and info texts.
namespace Message {

enum class Kind : std::int32_t { Health = 0, State = 1, Info = 2, Debug = 3 };

enum class Skin : std::int32_t {
    Damage = 0,
    EnemyDamage = 1,
    CriticalDamage = 2,
    EnemyCriticalDamage = 3,
    Heal = 4,
    State = 5,
    Info = 6,
    PositiveInfo = 7,
    NegativeInfo = 8,
};

// An array message compares its elements by identity, so its elements are shared objects.
using ObjectArray = std::vector<std::shared_ptr<const void>>;
// A number, a text (a translation key unless NeedConvert is false) or an array of objects.
using Value = std::variant<std::int32_t, std::string, ObjectArray>;

struct Data {
    Value Message;
    Message::Kind Kind = Message::Kind::Info;
    Message::Skin Skin = Message::Skin::Info;
    std::optional<std::string> ColorKey;
    bool NeedConvert = true;

    // Equal kind, skin and message; the colour key and the translation flag are not compared (battle logs
    // are compared on replay by what they show).
    bool EqualsMessage(const Value& other) const;
    friend bool operator==(const Data& a, const Data& b);
    std::size_t HashCode() const;
    // The message as text: the number, the text, or the element count of an array.
    std::string MessageText() const;
};

Data Damage(const BattleLogic::Damage& damage);
Data Dodge(const BattleLogic::Damage& damage);
Data Heal(int heal);
Data StateMessage(std::string message, std::optional<std::string> colorKey);
Data Info(std::string message, std::optional<std::string> colorKey);
Data PositiveInfo(std::string message);
Data NegativeInfo(std::string message);
Data Debug(std::string message);

} // namespace Message

} // namespace Game::BattleLogic
