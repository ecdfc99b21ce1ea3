/*
 * Builds the booster, level-up, daily task and quest item dialogs and puts them behind the
 * services that open them. Build must come first, since the services and InitLevelupQueue work on
 * dialogs it makes. InstallServices places two wrappers, one around the UI modes' world and one
 * around the HUD's dialog opener; each answers a single call itself and passes the others to the
 * object installed before. InitLevelupQueue is a separate step, so the caller decides when the
 * dialogs start to follow the player.
 */
#include "Game/Main/BoosterDialogsInstall.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Rooms/Boosters/BoosterDialogsWorld.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsBuild.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsServices.h"
#include "Game/UI/Dialogs/Progression/DailyTasksDialog.h"
#include "Game/UI/Dialogs/Progression/DailyTasksDialogBuild.h"
#include "Game/UI/Dialogs/Progression/LevelupDialog.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogBuild.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogV1Build.h"
#include "Game/UI/Dialogs/Progression/QuestItemDialog.h"
#include "Game/UI/Dialogs/Progression/QuestItemDialogBuild.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Game/UI/Widgets/Hints/CommonHintBuild.h"

namespace Game {

namespace {

// The modes' world with the booster dialog's offer; everything else goes on to the world it wraps.
class BoosterModeWorld final : public IModeWorld {
public:
    // The wrapped world must not be null: the forwarding calls use it without a test.
    explicit BoosterModeWorld(std::shared_ptr<IModeWorld> inner) : inner(std::move(inner)) {}
    bool IsCutsceneRunning() const override { return inner->IsCutsceneRunning(); }
    bool IsBattleOverlayActive() const override { return inner->IsBattleOverlayActive(); }
    Engine::Observable<Engine::Unit> BattleOverlayEnabled() const override { return inner->BattleOverlayEnabled(); }
    bool IsQuestCompleteBubbleActive() const override { return inner->IsQuestCompleteBubbleActive(); }
    // Answered here alone; the wrapped world is not asked, so whatever it does for this call no
    // longer happens.
    void TryOpenUserBooster() override { Dialogs::BoosterActivationDialogSingleton::TryOpenUserBooster(); }
    void DisplayGlobalMapUI() override { inner->DisplayGlobalMapUI(); }
    void HideGlobalMapUI() override { inner->HideGlobalMapUI(); }
    void RefreshGlobalMapQuestTasks() override { inner->RefreshGlobalMapQuestTasks(); }

private:
    std::shared_ptr<IModeWorld> inner;
};

// The HUD's daily tasks button opens the daily tasks dialog; every other dialog goes to the opener before.
class DailyTasksHudDialogs final : public HUD::IHudDialogs {
public:
    // Needs an opener to wrap, since the four forwarded calls dereference it directly.
    explicit DailyTasksHudDialogs(std::shared_ptr<HUD::IHudDialogs> others) : others(std::move(others)) {}
    void DisplayUserInfo() override { others->DisplayUserInfo(); }
    void DisplayCardsCollection() override { others->DisplayCardsCollection(); }
    void DisplayBattleCards() override { others->DisplayBattleCards(); }
    void DisplayQuests() override { others->DisplayQuests(); }
    // Asks for the dialog at the moment of the click instead of keeping a reference, so a rebuilt
    // scene's dialog is the one that opens. Build must have made it by then.
    void DisplayDailyTasks() override { Dialogs::DailyTasksDialogSingleton::Component().Display(); }

private:
    std::shared_ptr<HUD::IHudDialogs> others;
};

} // namespace

// Makes the dialogs under the given parent. The calls add to it without looking for earlier
// dialogs, so call it once per main scene; only the hint is tested for, because it is shared by
// the whole UI.
void BoosterDialogsInstall::Build(Engine::Transform& dialogs)
{
    Dialogs::BoosterDialogsBuild::BuildBoosterActivationDialog(dialogs.GetGameObject());
    Dialogs::LevelupDialogBuild::Build(dialogs.GetGameObject());
    Dialogs::v1::LevelupDialogV1Build::Build(dialogs.GetGameObject());
    // After the track, so that it opens over it.
    Dialogs::v1::LevelupDialogV1Build::BuildInfo(dialogs.GetGameObject());
    Dialogs::DailyTasksDialogBuild::Build(dialogs.GetGameObject());
    Dialogs::QuestItemDialogBuild::Build(dialogs.GetGameObject());
    // The hint of an opened card and of a level's reward, over the dialogs; one for the whole UI.
    if (!Widgets::CommonHintBuild::Shared())
        Widgets::CommonHintBuild::Build(dialogs.GetGameObject())
            .GetGameObject()
            .AddComponent<Widgets::CommonHintSingleton>();
}

void BoosterDialogsInstall::InstallServices()
{
    // These two services hold no link to an earlier one, so a repeated install simply replaces
    // them.
    Dialogs::BoosterDialogsServices::SetWorld(std::make_shared<Rooms::BoosterDialogsWorld>());
    Dialogs::PetDialogsServices::SetLevelupDialogs(std::make_shared<Dialogs::HeldLevelupDialogs>());
    // Setting null gives back the current world, which moves into the wrapper. The modes have no
    // world until the next statement, so the two belong together with nothing in between.
    std::shared_ptr<IModeWorld> previous = UIModeHooks::SetWorld(nullptr);
    UIModeHooks::SetWorld(std::make_shared<BoosterModeWorld>(std::move(previous)));
    // A soft restart installs again: the opener wraps the one before only once.
    std::shared_ptr<HUD::IHudDialogs> opener = HUD::HudServices::SetDialogs(nullptr);
    // On the first install an opener X becomes the wrapper around X. If a later install gets that
    // wrapper back, the cast succeeds and the same object is returned to its place; wrapping it
    // again would add one more layer of forwarding at each restart.
    if (std::dynamic_pointer_cast<DailyTasksHudDialogs>(opener))
        HUD::HudServices::SetDialogs(std::move(opener));
    else
        HUD::HudServices::SetDialogs(std::make_shared<DailyTasksHudDialogs>(std::move(opener)));
}

// Run after Build: it starts both singletons, which need their dialogs in the scene.
void BoosterDialogsInstall::InitLevelupQueue()
{
    Dialogs::LevelupDialogSingleton::Init();
    Dialogs::QuestItemDialogSingleton::Init();
}

} // namespace Game
