/*
 * Picks the popup for a tapped item and places it beside the item's rectangle. Given arguments
 * lead straight to the simple hint; otherwise the kind's prefix chooses between a popup of its own
 * and a simple hint built from translations. Popups come from a container that the scene may lack,
 * so each path checks for its hint before displaying it.
 */
#include <string>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Logger.h"

namespace Game {

ItemHintsContainer* MainUISingleton::GetItemHintsContainer()
{
    // Looked up without making a holder: a scene without popups shows no hints.
    if (!ItemHintsContainerSingleton::HasSingleton() &&
        Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<ItemHintsContainerSingleton>().empty())
        return nullptr;
    // Reached when a holder is registered or the scene contains one, even a disabled one.
    return &ItemHintsContainerSingleton::Component();
}

bool MainUISingleton::TryShowItemHint(std::string_view kind, const Engine::Ref<Engine::RectTransform>& rt,
                                      float widthFactor, float heightFactor, bool flipX, bool flipY,
                                      const std::optional<Simple1ItemHint::CustomArgs>& simpleHintArgs)
{
    const Engine::RectTransform* target = rt.Get();
    // Tested before the kind and the arguments, so a vanished item ends quietly even when a hint
    // text was supplied.
    if (!target) return false;
    std::optional<Simple1ItemHint::CustomArgs> args = simpleHintArgs;
    // Given arguments win over the prefix: a "cb_" kind that comes with them skips this branch and
    // gets the simple hint.
    if (!args && (kind.starts_with("cb_") || kind.starts_with("oc_"))) {
        const bool booster = kind.starts_with("cb_");
        ItemHintsContainer* container = GetItemHintsContainer();
        // A missing container and a container without the wanted hint both end as null, so one
        // check below covers them.
        IKindItemHint* hint = !container ? nullptr
                              : booster  ? container->GetBoosterHint()
                                         : container->GetOnyraSkillHint();
        if (!hint) {
            Logger::Create<MainUISingleton>().LogWarning(
                std::string(booster ? "stop because no booster hint in the scene, kind="
                                    : "stop because no special card hint in the scene, kind=") +
                std::string(kind));
            return false;
        }
        // The flips come before the factors here, the reverse of this method's own parameters;
        // bool and float convert silently, so a swap would still compile.
        hint->DisplayKind(*target, kind, flipX, flipY, widthFactor, heightFactor);
        return true;
    }
    if (!args) {
        if (kind.empty()) return false;
        // Other kinds are refused before any translation or scene lookup.
        if (!kind.starts_with("rs_")) return false;
        const Translator& translator = Translator::Singleton();
        const std::string key(kind);
        // For a kind "rs_x" the title is the translation of "rs_x" and the description that of
        // "rs_x_desc".
        args.emplace(Simple1ItemHint::ElementsMode::_1, translator.Translate(key), translator.Translate(key + "_desc"));
    }
    ItemHintsContainer* container = GetItemHintsContainer();
    Simple1ItemHint* hint = container ? container->GetSimple1ItemHint() : nullptr;
    // By now the arguments are settled, either given or built, so what can still be missing is the
    // popup itself.
    if (!hint) {
        Logger::Create<MainUISingleton>().LogWarning("stop because no simple item hint in the scene, kind=" +
                                                     std::string(kind));
        return false;
    }
    hint->Display(*target, *args, flipX, flipY, widthFactor, heightFactor);
    return true;
}

} // namespace Game
