/*
 * Registers how a template's component settings become a bound FlyingMessageView: the lambda looks
 * up the label and hands it to the view.
 */
#include "Game/Presentation/Messages/MessagesTypes.h"

#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"

namespace Game::Presentation::MessagesTypes {

void Register(Engine::ComponentTypes& types)
{
    types.Register<FlyingMessageView>("FlyingMessageView",
                                      [](FlyingMessageView& view, const Engine::ComponentSettings& s) {
                                          auto* label = s.ComponentRef<Engine::Text>("text");
                                          // A missing label is reported against its settings key,
                                          // ahead of the Bind that needs it.
                                          if (!label) s.Fail("text", "a required reference is missing");
                                          view.Bind(Engine::Ref<Engine::Text>(label));
                                      });
}

} // namespace Game::Presentation::MessagesTypes
