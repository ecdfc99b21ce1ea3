/*
 * Connects the battle team and battle result dialogs of the scene with the code that opens them.
 * Build makes the dialogs; InstallServices then registers adapters that hold no dialog themselves
 * but look it up at each call, so they stay usable when the scene and its dialogs are replaced.
 * The HUD's battle button runs through BattleHudDialogs to the registered team dialog, and from
 * there to the one in the scene. Without a dialog in the scene the adapters warn or give an empty
 * answer instead of failing.
 */
#include "Game/Main/BattleDialogsInstall.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Reactive/Subject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Game/Main/MobilePush.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IBattleTeamDialog.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Battle/BattleDialogsBuild.h"
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

using Dialogs::BattleCardsDialog;
using Dialogs::BattleCardsDialogSingleton;
using Dialogs::BattleResultDialogSingleton;

const Logger& InstallLogger()
{
    static const Logger& logger = Logger::Create("BattleDialogsInstall");
    return logger;
}

// Whether the scene holds the dialog: asking the holder otherwise would make an empty one.
template <class TSingleton>
bool InScene()
{
    // The cheap test of the holder goes first; the scene is searched only when no singleton is
    // registered yet, which covers a dialog that is present but disabled.
    return TSingleton::HasSingleton() ||
           !Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<TSingleton>().empty();
}

// Null when the scene has no team dialog. Use the pointer within the current call only and don't
// store it, since the dialog can go with its scene.
BattleCardsDialog* TeamDialog()
{
    return InScene<BattleCardsDialogSingleton>() ? &BattleCardsDialogSingleton::Component() : nullptr;
}

// The scene's team dialog as the room map and the tutorial see it, looked up at each call: the scene's dialog
// goes with a soft restart.
class HeldBattleTeamDialog final : public IBattleTeamDialog {
public:
    void Display(Tab tab) override
    {
        BattleCardsDialog* dialog = TeamDialog();
        if (!dialog) {
            InstallLogger().LogWarning("stop because no battle team dialog in the scene");
            return;
        }
        // Any tab other than Skills opens the pets tab.
        dialog->Display(tab == Tab::Skills ? BattleCardsDialog::TabType::Skills : BattleCardsDialog::TabType::Pets);
    }
    std::vector<std::optional<MemberHealth>> CurrentMembers() override
    {
        // One entry per card view, in the views' order. An empty slot stays as nullopt so that
        // later members keep their index: a card at 30 of 50 followed by an empty slot gives {30,
        // 50}, nullopt. An empty list means there is no dialog.
        std::vector<std::optional<MemberHealth>> members;
        BattleCardsDialog* dialog = TeamDialog();
        if (!dialog) return members;
        for (Elements::CardView* card : dialog->MemberCardViews()) {
            if (!card) {
                members.emplace_back(std::nullopt);
                continue;
            }
            MemberHealth health;
            // A card without progress still counts as a member and keeps the default health
            // values.
            if (const auto& progress = card->CurrentModel().Progress) {
                health.Cur = static_cast<float>(progress->Progress.Cur());
                health.Max = static_cast<float>(progress->Progress.Max());
            }
            members.emplace_back(health);
        }
        return members;
    }
    Engine::Button* ApplyToAllButton() override
    {
        BattleCardsDialog* dialog = TeamDialog();
        return dialog ? dialog->ApplyToAllButton() : nullptr;
    }
    Engine::Button* ClosePanelButton() override
    {
        BattleCardsDialog* dialog = TeamDialog();
        ClosePanel* panel = dialog ? dialog->GetClosePanel() : nullptr;
        return panel ? panel->GetGameObject().GetComponentInChildren<Engine::Button>(true) : nullptr;
    }
};

// Listeners subscribe to this object's own subject rather than to the dialog, so their
// subscription does not depend on which dialog instance is in the scene. Display links the current
// dialog to that subject. When Display stops for lack of a dialog, OnHidden does not fire, so a
// caller must not count on it to continue.
class HeldBattleResultDialog final : public IBattleResultDialog {
public:
    void Display(PBattleType battleType, bool isWin, std::vector<Reward::Model> rewards, float durationSeconds,
                 std::vector<CardView::Model> pets, std::optional<PBattleStats> stats,
                 std::optional<ArenaData> arenaData) override
    {
        if (!InScene<BattleResultDialogSingleton>()) {
            InstallLogger().LogWarning("stop because no battle result dialog in the scene");
            return;
        }
        auto& dialog = BattleResultDialogSingleton::Component();
        // Subscribed before the dialog is displayed, so that a hide during Display is passed on
        // too. The assignment replaces the subscription of the previous display.
        hidden = dialog.Hided().Subscribe([this](IAbstractView&) { onHidden.OnNext(Engine::Unit()); });
        dialog.Display(battleType, isWin, std::move(rewards), durationSeconds, std::move(pets), std::move(stats),
                       arenaData);
    }
    bool IsShown() override
    {
        return InScene<BattleResultDialogSingleton>() && BattleResultDialogSingleton::Component().IsVisibleState();
    }
    Engine::Observable<Engine::Unit> OnHidden() override { return onHidden.AsObservable(); }

private:
    Engine::Subject<Engine::Unit> onHidden;
    // Declared after onHidden and therefore destroyed before it; the callback it stands for
    // reaches onHidden through this.
    Engine::Subscription hidden;
};

// Takes over the battle cards button and forwards the rest to the opener it wraps, which must not
// be null when one of those is called.
class BattleHudDialogs final : public HUD::IHudDialogs {
public:
    explicit BattleHudDialogs(std::shared_ptr<HUD::IHudDialogs> others) : others(std::move(others)) {}
    void DisplayUserInfo() override { others->DisplayUserInfo(); }
    void DisplayCardsCollection() override { others->DisplayCardsCollection(); }
    void DisplayBattleCards() override
    {
        // A failure to open is logged and ends here, so the exception does not reach the HUD's
        // caller. With no team dialog registered the call does nothing.
        try {
            if (IBattleTeamDialog* dialog = BattleTeamDialogs::Dialog()) dialog->Display(IBattleTeamDialog::Tab::Pets);
        } catch (const std::exception& e) {
            InstallLogger().LogError(std::string("the battle team does not open: ") + e.what());
        }
    }
    void DisplayQuests() override { others->DisplayQuests(); }
    void DisplayDailyTasks() override { others->DisplayDailyTasks(); }

private:
    std::shared_ptr<HUD::IHudDialogs> others;
};

} // namespace

void BattleDialogsInstall::Build(Engine::Transform& dialogs)
{
    Dialogs::BattleDialogsBuild::BuildBattleCards(dialogs);
    Dialogs::BattleDialogsBuild::BuildBattleResult(dialogs);
}

void BattleDialogsInstall::InstallServices()
{
    BattleTeamDialogs::Set(std::make_shared<HeldBattleTeamDialog>());
    GameControllers::SetBattleResultDialog(std::make_shared<HeldBattleResultDialog>());
    // Setting null hands back the opener installed so far, which the new one then wraps. Between
    // the two calls the HUD has no opener, so nothing may open a dialog there.
    auto previous = HUD::HudServices::SetDialogs(nullptr);
    HUD::HudServices::SetDialogs(std::make_shared<BattleHudDialogs>(std::move(previous)));
    // MobilePush is looked up when the callback runs, not captured now, so no instance is held
    // across a soft restart.
    Dialogs::BattleCardsDialogServices::SetScheduleRecoverTeamHP(
        [] { MobilePush::Singleton().ScheduleRecoverTeamHP(); });
}

} // namespace Game
