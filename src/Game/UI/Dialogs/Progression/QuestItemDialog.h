#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Dialogs/QueueGameDialog.h"

namespace Game::Dialogs {

namespace QuestItemDialogTypes {
struct ItemModel {
    // Fails with the argument-null error "kind" for an empty kind.
    ItemModel(std::string kind, int count);
    std::string Kind;
    int Count = 0;
};
// The icon of a kind: its first two "_" parts joined, then ".quests.ui"; a kind of one part gives itself.
std::string IconName(const std::string& kind);
// The strip's x after a frame's move: from 540 on it starts over at -540.
float NextStripX(float x, float velocityX);
} // namespace QuestItemDialogTypes

// A found quest item with its name, icon and count over a moving background; items shown while it is open wait
// and follow one by one as the player picks each up.
class QuestItemDialog final : public QueueGameDialog<QuestItemDialogTypes::ItemModel> {
public:
    using ItemModel = QuestItemDialogTypes::ItemModel;

    struct Parts {
        Engine::Ref<Engine::GameObject> bgContainer;
        Engine::Ref<Engine::RectTransform> bgDigitsImage;
        Engine::Ref<Engine::Transform> circle1;
        Engine::Ref<Engine::Transform> circle2;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> closeButtonText;
        Engine::Ref<Engine::Text> itemNameText;
        Engine::Ref<Engine::Image> itemIcon;
        Engine::Ref<Engine::GameObject> counterContainer;
        Engine::Ref<Engine::Text> counterItemText;
        Engine::Vector2 bgDigitsVelocity{1.0f, 0.0f};
        Engine::Vector3 circle1Velocity{0.0f, 0.0f, 1.0f};
        Engine::Vector3 circle2Velocity{0.0f, 0.0f, -1.0f};
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return false; }

    using QueueGameDialog::Display;
    void Display(const std::string& itemKind, int count);
    const ItemModel* ShownItem() const { return Queue().cur ? &*Queue().cur : nullptr; }
    void CloseButton_Clicked() { HideOrShowNext(); }

    Engine::Vector2 BgDigitsImagePos() const;
    void SetBgDigitsImagePos(Engine::Vector2 value);

protected:
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void Update() override;
    void OnDestroyInternal() override;

private:
    Parts parts;
    std::vector<Engine::Subscription> wiring;
    Elements::LatestSpriteRequest icon;
};

class QuestItemDialogSingleton final : public ComponentMonoSingleton<QuestItemDialogSingleton, QuestItemDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }
    using ComponentMonoSingleton::Init;

    // Each quest item the player model reports found shows in the dialog from here on; a call drops the
    // subscription of the one before.
    static void Init();

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<QuestItemDialogSingleton>();
    }

private:
    Engine::Subscription itemAdded;
};

} // namespace Game::Dialogs
