#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Framework/Hints/Simple1ItemHint.h"
#include "Game/UI/Framework/Root/LoadingView.h"
#include "Game/UI/Framework/Views/AbstractViewBase.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
} // namespace Engine

namespace Game {

// The root of the main UI canvas: it holds the big pieces of the screen for the rest of the game and runs the
// UI's start-up step once the shell's zero phase reaches it.
class MainUI final : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Canvas> mainCanvas;
        Engine::Ref<Engine::Transform> dialogs;
        Engine::Ref<Engine::Transform> overlayDialogs;
        Engine::Ref<Engine::Canvas> topCanvas;
        Engine::Ref<LoadingView> loadingView;
        Engine::Ref<Engine::Camera> mainCanvasCamera;
        Engine::Ref<Engine::GameObject> debugLocalModeLabel;
        Engine::Ref<Engine::GameObject> debugDazadurorModeLabel;
        // Where comics show; unset, they show over the main canvas.
        Engine::Ref<Engine::Transform> comicsContainer;
        // The developer panel of debug devices.
        Engine::Ref<AbstractViewBase> debugMainPanel;
    };

    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }
    LoadingView* GetLoadingView() const { return parts.loadingView.Get(); }
    bool IsInitCalled() const { return isInitCalled; }

    // A second call logs "MainUI.Init: already init called" and runs every step again.
    void Init();

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    bool isInitCalled = false;
};

class ItemHintsContainer;

// The holder of the main UI, the item hint shown for a tapped item, and the alerts many dialogs share: why a card
// cannot be upgraded, the missing resources with the way to the shop, and the confirmation before crystals are
// spent.
class MainUISingleton final : public ComponentMonoSingleton<MainUISingleton, MainUI> {
public:
    bool IsAddComponentSupported() const override { return false; }

    // Shows the hint of an item next to `rt`: the simple hint with `simpleHintArgs` when given (the kind is not
    // looked at), else by the kind's prefix: a resource ("rs_") gets the simple hint titled with the kind's
    // translation and described by that of the kind + "_desc", a booster ("cb_") and a special card ("oc_") their
    // popups (a warning and false when the scene has none). False, with nothing shown or logged, for a missing or
    // destroyed `rt`, an empty kind and a kind without a popup of its own. Factors 0, 0 centre the hint on the item; a
    // height factor of 0.5 puts it above (below when flipped), mirrored when it would leave the screen.
    static bool TryShowItemHint(std::string_view kind, const Engine::Ref<Engine::RectTransform>& rt, float widthFactor,
                                float heightFactor, bool flipX, bool flipY,
                                const std::optional<Simple1ItemHint::CustomArgs>& simpleHintArgs = std::nullopt);
    // The item popups, when the scene has them.
    static ItemHintsContainer* GetItemHintsContainer();

    // The card's upgrade check against the player's resources; the upgrade button looks enabled also when
    // only resources are missing (the press then tells which).
    static void CalcUpgradeResult(const BaseCard& card, BaseCard::UpgradeResult& upgradeResult, bool& isEnabled);
    static bool IsUpgradeButtonEnabled(BaseCard::UpgradeResultType type);
    // True when the upgrade must not go on; the reason is shown then.
    static bool TryShowVisualIfCardUpgradeFailed(const BaseCard& card, BaseCard::UpgradeResultType& upgradeResultType);
    static bool TryShowVisualIfUpgradeFailed(const BaseCard::UpgradeResult& upgradeResult);
    // The box for missing resources whose yes opens the shop on the tab of the resource; none: the generic box.
    static void ShowVisual_NotEnoughResources(const PResource& requiredResource);
    // Runs the action, after a confirmation when crystals are spent and the player asked to confirm purchases.
    static void TryShowAlertAboutSpendingDonatedCurrency(const PResource& resource, std::function<void()> yesCallback);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<MainUISingleton>();
    }
};

} // namespace Game
