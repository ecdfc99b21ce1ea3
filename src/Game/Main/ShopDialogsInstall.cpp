#include "Game/Main/ShopDialogsInstall.h"

#include <memory>
#include <utility>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialogBuild.h"
#include "Game/Rooms/QuestScreen/HeldQuestItems.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialogBuild.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialog.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialogBuild.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Dialogs/Shop/ShopDialogBuild.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UI/Settings/UserSettingsManager.h"

namespace Game {

namespace {

// The HUD's user panel opens the profile; every other dialog goes to the opener before.
class ProfileHudDialogs final : public HUD::IHudDialogs {
public:
    explicit ProfileHudDialogs(std::shared_ptr<HUD::IHudDialogs> others) : others(std::move(others)) {}
    void DisplayUserInfo() override
    {
        Dialogs::UserInfoDialog& dialog = Dialogs::UserInfoDialogSingleton::Component();
        dialog.UnsetModel();
        dialog.Display(true);
    }
    void DisplayCardsCollection() override { others->DisplayCardsCollection(); }
    void DisplayBattleCards() override { others->DisplayBattleCards(); }
    void DisplayQuests() override { others->DisplayQuests(); }
    void DisplayDailyTasks() override { others->DisplayDailyTasks(); }

private:
    std::shared_ptr<HUD::IHudDialogs> others;
};

// Whether the scene holds the dialog's holder (looked up without making one, as the holders themselves would).
template <class THolder>
bool InScene()
{
    return THolder::HasComponent() ||
           !Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<THolder>().empty();
}

} // namespace

void ShopDialogsInstall::Build(Engine::Transform& dialogs)
{
    Dialogs::ShopDialogBuild::Build(dialogs);
    Dialogs::UserInfoDialog& profile = Dialogs::UserInfoDialogBuild::Build(dialogs);
    // The quest items come from the quests controller installed at the time the profile opens.
    profile.SetItemsSource(Quests::HeldQuestItems);
    Dialogs::PatrolApplySupplyDialogBuild::Build(dialogs);
    Dialogs::CharactersConversationDialogBuild::Build(dialogs.GetGameObject());
}

void ShopDialogsInstall::InstallServices()
{
    MainUIServices::SetShopDialog(std::make_shared<Dialogs::ShopDialogOpener>());
    MainUIServices::SetUserSettingsManager(std::make_shared<HeldUserPurchaseSettings>());
    // A soft restart installs again: the opener wraps the one before only once.
    std::shared_ptr<HUD::IHudDialogs> opener = HUD::HudServices::SetDialogs(nullptr);
    if (std::dynamic_pointer_cast<ProfileHudDialogs>(opener))
        HUD::HudServices::SetDialogs(std::move(opener));
    else
        HUD::HudServices::SetDialogs(std::make_shared<ProfileHudDialogs>(std::move(opener)));
    // A patrol room's chest opens the supply dialog.
    if (InScene<Dialogs::PatrolApplySupplyDialogSingleton>())
        PatrolSupplyDialogs::Set(std::make_shared<Dialogs::ScenePatrolSupplyDialog>());
    // The quests' and the tutorial's conversations show in the scene's dialog from now on. A run without a screen
    // keeps the logging stand-in: nobody there could tap a conversation to its end, and the quests wait for it.
    const bool hasScreen = !dynamic_cast<Engine::HeadlessBackend*>(&Engine::Runtime::Current().GetBackend());
    if (hasScreen && InScene<Dialogs::CharactersConversationDialogComponentSingleton>())
        CharactersConversationDialogSingleton::Singleton().Install(std::make_shared<Dialogs::SceneConversationDialog>(
            Dialogs::CharactersConversationDialogComponentSingleton::Component()));
}

} // namespace Game
