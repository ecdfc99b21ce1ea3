/*
 * Forwards a UI mode's message to the manager singleton, choosing a skin and an emitter where the
 * message brings none.
 */
#include "Game/Presentation/Messages/FlyingMessagesHook.h"

#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"

namespace Game::Presentation::Messages {

void FlyingMessagesHook::DisplayMessage(Message message)
{
    // Without settings the manager shows nothing and says so; these only fill the call.
    static const FlyingMessageSkin noSkin;
    static const FlyingMessageEmitterSettings noEmitter;
    FlyingMessagesManager& manager = FlyingMessagesManager::Singleton();
    // SkinsBank and EmitterSettingsBank throw when the settings were refused, so the defaults are
    // read from them only when settings exist. Otherwise the empty statics stand in, and the
    // manager's own check ends the call before they are used.
    const bool hasBanks = manager.Settings() != nullptr;
    const FlyingMessageSkin& skin = message.skin ? *message.skin : hasBanks ? manager.SkinsBank().InfoSkin() : noSkin;
    const FlyingMessageEmitterSettings& emitter = message.emitterSettings ? *message.emitterSettings
                                                  : hasBanks              ? manager.EmitterSettingsBank().Debug()
                                                                          : noEmitter;
    manager.DisplayMessage(message.tickableGroupId, message.target, std::move(message.targetPosition),
                           std::move(message.isTargetAvailable), std::move(message.text), skin, emitter);
}

} // namespace Game::Presentation::Messages
