#pragma once

#include <optional>
#include <string>

#include "Game/Battle/BattleLogic/Message.h"

namespace Game {
class FlyingMessageSkin;
class FlyingMessageSkinsBank;
class FlyingMessageEmitterSettings;
class FlyingMessageEmitterSettingsBank;
} // namespace Game

namespace Game::Presentation {

// How a battle message looks: its skin by the message's skin (the info skin for any other), its emitter preset by
// its kind (the debug preset for any other).
const FlyingMessageSkin& SkinOf(const FlyingMessageSkinsBank& bank, BattleLogic::Message::Skin skin);
const FlyingMessageEmitterSettings& EmitterOf(const FlyingMessageEmitterSettingsBank& bank,
                                              BattleLogic::Message::Kind kind);

// The text a battle message shows. Converted: a number's digits, a text after a leading backslash as it is, any
// other text as a translation key, an array as its parts one after another (parts the battle gives no text
// form add nothing). Unconverted: a text as it is, anything else none.
std::optional<std::string> BattleMessageText(const BattleLogic::Message::Value& message, bool needConvert);

} // namespace Game::Presentation
