#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Quests/QuestInfoView.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Widgets/Common/GroupTween.h"
#include "game_proto.pb.h"

namespace Game::QuestViews {

namespace QuestsDialogTypes {
struct Model {
    std::vector<PQuest> Quests;
    bool ShowCommonQuests = false;
    // The kind of the location the player is in.
    std::string CurrentMap;
};
} // namespace QuestsDialogTypes

// Where a help button sends the player: the world map takes the location and the quest to show on the global map
// (its travel parameters). Until the room map installs its own, a stand-in warns "stop because no room map yet:
// ..." and keeps nothing.
class IQuestsDialogWorld {
public:
    virtual ~IQuestsDialogWorld() = default;
    virtual void SetReturnTarget(const std::string& locationName, const std::string& questName) = 0;
};

class QuestsDialogWorld final : public ObjectSingleton<QuestsDialogWorld> {
public:
    QuestsDialogWorld();
    static IQuestsDialogWorld& World() { return *Singleton().world; }
    // Null puts the stand-in back; returns the one replaced.
    static std::shared_ptr<IQuestsDialogWorld> Set(std::shared_ptr<IQuestsDialogWorld> value);

private:
    std::shared_ptr<IQuestsDialogWorld> world;
};

// The player's active quests: the main quest on top with its chapter, below it the panel of the other quests (the
// common quests, shown from the police orders on). A help button closes the dialog and, when the sub-task is done
// in another location, raises `OnReturnToMap` for the world map to travel there.
class QuestsDialog final : public BaseGameDialog<QuestsDialogTypes::Model> {
public:
    using Model = QuestsDialogTypes::Model;
    using BaseGameDialog::Display;

    static constexpr const char* QuestTutorialPolice = "QCity1_Q3";
    static constexpr float commonQuestsFadeRate = 0.8f;

    struct Parts {
        Engine::Ref<QuestInfoView> mainQuest;
        // Makes a view for one common quest under the container (the template of the common quests).
        std::function<QuestInfoView*(Engine::Transform& parent)> commonQuest;
        Engine::Ref<Engine::RectTransform> commonQuestsBg;
        Engine::Ref<Engine::CanvasGroup> commonCanvasGroup;
        Engine::Ref<Engine::RectTransform> commonQuestParent;
        float commonQuestSpacing = 0.0f;
        Engine::Ref<Engine::RectTransform> scrollContent;
        Engine::Ref<Engine::GameObject> labelNoOrders;
        Engine::Ref<Engine::Text> title;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    // Opens the dialog over the active quests; without any it warns and opens nothing.
    void Display();
    // Without a default argument: a bare `Display()` is this class's own, the view's is asked for by its flag.
    void Display(bool refresh) override { BaseGameDialog::Display(refresh); }
    Engine::Observable<Engine::Unit> OnReturnToMap() { return returnToMapEvent.AsObservable(); }
    // With the animation the panel fades in from transparent at 0.8 a second; a second fade-in starts over.
    void ShowCommonQuests(bool withAnim);
    void HideCommonQuests();
    QuestInfoView* MainQuestView() const { return parts.mainQuest.Get(); }
    // The views of the common quests, in order.
    std::vector<QuestInfoView*> CommonQuestViews() const;

    void Help(const PQuest& quest, const HelpRequest& subTask);

    bool IsOverlayable() const override { return false; }
    bool IsDisableWorldRenderers() const override { return true; }
    std::span<const std::string> Tags() const override;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    void PostDisplay(bool refresh) override;
    void OnDestroyInternal() override;
    void PlayHide() override { BaseGameDialog::PlayHide(); }

private:
    Model CreateModel();
    void SetCommonAlpha(float alpha);

    Parts parts;
    bool isInitialized = false;
    Engine::CompositeDisposable disposables;
    Engine::CompositeDisposable disposablesCommonQuests;
    Engine::Subject<Engine::Unit> returnToMapEvent;
    std::unique_ptr<Widgets::GroupTween> commonFade;
    // The main quest of the last refresh, for its view's help.
    std::optional<PQuest> mainRecord;
};

// The scene's quests dialog; it is part of the scene and never added on demand.
class QuestsDialogSingleton final : public ComponentMonoSingleton<QuestsDialogSingleton, QuestsDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }
};

} // namespace Game::QuestViews
