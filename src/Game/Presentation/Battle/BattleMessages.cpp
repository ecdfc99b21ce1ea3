/*
 * Picks a message's skin and emitter preset from the given banks and turns its value into text.
 * Both lookups hand out references obtained from the bank, so a caller must not keep them longer
 * than the bank lives.
 */
#include "Game/Presentation/Battle/BattleMessages.h"

#include <variant>

#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"

namespace Game::Presentation {

using BattleLogic::Message::Kind;
using BattleLogic::Message::Skin;

const FlyingMessageSkin& SkinOf(const FlyingMessageSkinsBank& bank, Skin skin)
{
    switch (skin) {
    case Skin::Damage:
        return bank.DamageSkin();
    case Skin::EnemyDamage:
        return bank.EnemyDamageSkin();
    case Skin::CriticalDamage:
        return bank.CriticalDamageSkin();
    case Skin::EnemyCriticalDamage:
        return bank.EnemyCriticalDamageSkin();
    case Skin::Heal:
        return bank.HealingSkin();
    case Skin::State:
        return bank.StateSkin();
    case Skin::PositiveInfo:
        return bank.PositiveInfoSkin();
    case Skin::NegativeInfo:
        return bank.NegativeInfoSkin();
    case Skin::Info:
    default:
        return bank.InfoSkin();
    }
}

const FlyingMessageEmitterSettings& EmitterOf(const FlyingMessageEmitterSettingsBank& bank, Kind kind)
{
    switch (kind) {
    case Kind::Health:
        return bank.Damage();
    case Kind::State:
        return bank.State();
    case Kind::Info:
        return bank.Info();
    case Kind::Debug:
    default:
        return bank.Debug();
    }
}

std::optional<std::string> BattleMessageText(const BattleLogic::Message::Value& message, bool needConvert)
{
    const auto* text = std::get_if<std::string>(&message);
    // Without conversion only a string gives a text: "abc" stays "abc", while the number 15 gives
    // none.
    if (!needConvert) return text ? std::optional<std::string>(*text) : std::nullopt;
    if (text) {
        // The emptiness test must come first, because front() on an empty string is undefined.
        // "\100%" shows as "100%" untranslated, and a lone backslash shows as an empty text.
        if (!text->empty() && text->front() == '\\') return text->substr(1);
        return GlobalUIConstants::Translate(*text);
    }
    // A number needs no translation: 15 becomes "15" and -3 becomes "-3".
    if (const auto* number = std::get_if<std::int32_t>(&message)) return std::to_string(*number);
    return std::string();
}

} // namespace Game::Presentation
