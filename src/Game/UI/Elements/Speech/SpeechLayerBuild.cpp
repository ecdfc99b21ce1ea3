/*
 * Builds the speech layer under a canvas: a container for live bubbles, an inactive holder with
 * the prototype, and the pool and manager on the layer itself. The pool is given its prototype and
 * container before the manager receives it.
 */
#include "Game/UI/Elements/Speech/SpeechLayerBuild.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Speech/CharacterSpeechPanel.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Elements {

ObjectSpeechManager& SpeechLayerBuild::Build(Engine::GameObject& canvas)
{
    Engine::GameObject& layer = UiBuild::Child(canvas, "Speech");
    Engine::GameObject& bubbles = UiBuild::Child(layer, "Bubbles");
    Engine::GameObject& prototypes = UiBuild::Child(layer, "BubblePrototypes");
    // Switching off the parent hides the prototype without touching its own active flag.
    prototypes.SetActive(false);
    // The pivot of 0.5 and 0 is the middle of the bottom edge, so the bubble stands above the
    // point it is placed at.
    Engine::GameObject& bubble =
        UiBuild::Child(prototypes, "Bubble", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {}, {440.0f, 76.0f}});
    bubble.AddComponent<Engine::Image>()->SetColor(Engine::Color::FromBytes(250, 240, 214));
    auto* panel = bubble.AddComponent<CharacterSpeechPanel>();
    // Of the 440 units of width, 4 percent or 17.6 stay free on either side.
    Engine::GameObject& words = UiBuild::Child(bubble, "Words", {{0.04f, 0.0f}, {0.96f, 1.0f}, {0.5f, 0.5f}, {}, {}});
    panel->text = UiBuild::Label(words, 28.0f, "#282018");
    panel->text->SetWordWrapping(true);

    auto* pool = layer.AddComponent<CharacterSpeechPanelPool>();
    pool->prototype = Engine::Ref<CharacterSpeechPanel>(panel);
    pool->itemsContainer = Engine::Ref<Engine::Transform>(&bubbles.GetTransform());
    auto* manager = layer.AddComponent<ObjectSpeechManager>();
    manager->characterSpeechPanelPool = Engine::Ref<CharacterSpeechPanelPool>(pool);
    return *manager;
}

} // namespace Game::Elements
