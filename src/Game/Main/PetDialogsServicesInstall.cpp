/*
 * Connects the dialogs and the HUD to the pet collection and the 3D preview. One adapter passes
 * the dialogs' preview calls to the loaded view, looked up anew on each call, and answers with
 * false, null or no action while there is none. The other wraps the HUD openers already installed
 * and takes over just the cards collection.
 */
#include "Game/Main/PetDialogsServicesInstall.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Presentation/Preview/Simple3DView.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsBuild.h"
#include "Game/UI/Framework/Dialogs/DialogServices.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

using Presentation::Preview::Simple3DView;

// The preview scene's view, found when asked: it is loaded after the main UI.
class Simple3DViewPreview final : public IDialogPreview {
public:
    bool Exists() const override { return View() != nullptr; }
    Engine::Task<> Display(const void* owner, std::string kind) override
    {
        Simple3DView* view = View();
        // A completed task lets a dialog that awaits the display go on without a preview.
        if (!view) return Engine::Task<>::CompletedTask();
        return view->Display(owner, std::move(kind), static_cast<int>(GlobalTickableGroupIds::UI), false);
    }
    void TryHide(const void* owner) override
    {
        if (Simple3DView* view = View()) view->TryHide(owner);
    }
    bool HasCharacter() const override
    {
        Simple3DView* view = View();
        return view && view->HasCharacter();
    }
    bool CharacterIsDestroyed() const override
    {
        Simple3DView* view = View();
        return view && view->Character_IsDestroyed();
    }
    void PlayVictoryAndThenIdle() override
    {
        // The interface returns nothing to wait on, so the task is let go and callers cannot tell
        // when the animation ends.
        if (Simple3DView* view = View()) view->PlayVictoryAndThenIdle({}).Forget();
    }
    Engine::Transform* CameraPivot() const override
    {
        Simple3DView* view = View();
        return view ? view->CameraPivot() : nullptr;
    }

private:
    // Null when no view is loaded, which each caller has to check. The pointer is for immediate
    // use and is not cached, so a view unloaded with its scene is not held here.
    static Simple3DView* View()
    {
        if (Simple3DView::HasSingleton()) return &Simple3DView::Singleton();
        // Not asked for yet: the one of the preview's scene, if it is loaded.
        auto found = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Simple3DView>();
        return found.empty() ? nullptr : found.front();
    }
};

// The HUD's openers with the collection's own; the others go to the ones installed before.
class CollectionHudDialogs final : public HUD::IHudDialogs {
public:
    // The forwarding methods use `others` without a check, so it must not be null when they are
    // called.
    explicit CollectionHudDialogs(std::shared_ptr<HUD::IHudDialogs> others) : others(std::move(others)) {}
    void DisplayUserInfo() override { others->DisplayUserInfo(); }
    void DisplayCardsCollection() override
    {
        // A failure to find or show the dialog ends as an error line in the log instead of
        // travelling up into the HUD code that asked for it.
        try {
            Dialogs::CardsCollectionDialogSingleton::Component().Display(Dialogs::CardsCollectionDialog::TabType::Pets);
        } catch (const std::exception& e) {
            Logger::Create("PetDialogsServicesInstall")
                .LogError(std::string("the collection does not open: ") + e.what());
        }
    }
    void DisplayBattleCards() override { others->DisplayBattleCards(); }
    void DisplayQuests() override { others->DisplayQuests(); }
    void DisplayDailyTasks() override { others->DisplayDailyTasks(); }

private:
    std::shared_ptr<HUD::IHudDialogs> others;
};

} // namespace

void PetDialogsServicesInstall::Build(Engine::Transform& dialogs)
{
    Dialogs::PetDialogsBuild::Build(dialogs);
}

void PetDialogsServicesInstall::InstallServices()
{
    DialogServices::SetPreview(std::make_shared<Simple3DViewPreview>());
    // SetDialogs hands back the openers it replaces, so passing null takes out the current ones,
    // which the new set then wraps and shares ownership of.
    auto previous = HUD::HudServices::SetDialogs(nullptr);
    HUD::HudServices::SetDialogs(std::make_shared<CollectionHudDialogs>(std::move(previous)));
}

} // namespace Game
