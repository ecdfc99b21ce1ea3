#include "Game/Main/BoosterDialogsInstall.h"

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Main/GameEventsTimer.h"
#include "Game/Rooms/Lighting/FogStateController.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsBuild.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsServices.h"
#include "Game/UI/Dialogs/Progression/LevelupDialog.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogBuild.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

class SceneBoosterWorld final : public Dialogs::IBoosterDialogsWorld {
public:
    bool HasRunningCutscene() const override { return Quests::CutscenesController::Singleton().HasRunningCutscene(); }
    bool IsQuestsConversationActive() const override { return Quests::QuestsDialogsController::Singleton().IsActive(); }
    bool IsBattleRunning() const override { return GameEventsTimer::IsBattleRunning(); }
    void SetFogActive(bool active) override { Rooms::FogStateController::Singleton().SetFogActive(active); }
    void ShowConsumablesShop(const std::string& itemPrefix) override
    {
        // The shop's opener has no scroll to an item yet: the tab alone.
        Logger::Create("BoosterDialogsInstall")
            .Log("the shop opens on its consumables tab, the item '" + itemPrefix + "' not picked out");
        MainUIServices::ShopDialog().Display(PShopTabType_Consumables, false);
    }
    void SetTutorialStage(PStage stage) override
    {
        // The tutorial controller has no stage setter yet.
        Logger::Create("BoosterDialogsInstall")
            .LogWarning(
                fmt::format("stop because no tutorial stage setter yet: SetStage({0})", static_cast<int>(stage)));
    }
};

// The modes' world with the booster dialog's offer; everything else goes on to the world it wraps.
class BoosterModeWorld final : public IModeWorld {
public:
    explicit BoosterModeWorld(std::shared_ptr<IModeWorld> inner) : inner(std::move(inner)) {}
    bool IsCutsceneRunning() const override { return inner->IsCutsceneRunning(); }
    bool IsBattleOverlayActive() const override { return inner->IsBattleOverlayActive(); }
    Engine::Observable<Engine::Unit> BattleOverlayEnabled() const override { return inner->BattleOverlayEnabled(); }
    bool IsQuestCompleteBubbleActive() const override { return inner->IsQuestCompleteBubbleActive(); }
    void TryOpenUserBooster() override { Dialogs::BoosterActivationDialogSingleton::TryOpenUserBooster(); }
    void DisplayGlobalMapUI() override { inner->DisplayGlobalMapUI(); }
    void HideGlobalMapUI() override { inner->HideGlobalMapUI(); }
    void RefreshGlobalMapQuestTasks() override { inner->RefreshGlobalMapQuestTasks(); }

private:
    std::shared_ptr<IModeWorld> inner;
};

} // namespace

void BoosterDialogsInstall::Build(Engine::Transform& dialogs)
{
    Dialogs::BoosterDialogsBuild::BuildBoosterActivationDialog(dialogs.GetGameObject());
    Dialogs::LevelupDialogBuild::Build(dialogs.GetGameObject());
}

void BoosterDialogsInstall::InstallServices()
{
    Dialogs::BoosterDialogsServices::SetWorld(std::make_shared<SceneBoosterWorld>());
    Dialogs::PetDialogsServices::SetLevelupDialogs(std::make_shared<Dialogs::HeldLevelupDialogs>());
    std::shared_ptr<IModeWorld> previous = UIModeHooks::SetWorld(nullptr);
    UIModeHooks::SetWorld(std::make_shared<BoosterModeWorld>(std::move(previous)));
}

void BoosterDialogsInstall::InitLevelupQueue()
{
    Dialogs::LevelupDialogSingleton::Init();
}

} // namespace Game
