/*
 * Builds a scene that opens the quests dialog, the experience panel and the quest bubble on
 * made-up quests. Build swaps the fixture controller into GameControllers and keeps the displaced
 * one in the component, and OnDestroy hands that one back, so the swap lasts as long as the
 * component does. The swap comes before the dialog is built, while the common quests and the B key
 * are left to Update.
 */
#include "Game/UI/Dev/QuestsShowcase.h"

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Dev/FixtureQuests.h"
#include "Game/UI/Dialogs/Quests/QuestOverlays.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Dialogs/Quests/QuestsDialogBuild.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dev {

namespace {

std::shared_ptr<FixtureQuests> ShowcaseQuests()
{
    auto quests = std::make_shared<FixtureQuests>();
    // The last list is the progress of the sub-tasks in their order: {1} is one kill of the 3
    // asked for, and {5, 1} below is 5 bones of 5 for the first sub-task and 1 against level 3 for
    // the second.
    quests->Add("QCity1_Q1", {FixtureQuests::Kill("en_bandit_melee", 3, "city1_loc1")}, true, "city1_loc1", {1});
    quests->infos["QCity1_Q1"].set_prize("cb_quest_start");
    PQuestSubTask dungeon;
    dungeon.mutable_typesubtask()->mutable_windungeonsubtask()->set_dungeonkind("d_sewers");
    dungeon.mutable_typesubtask()->mutable_windungeonsubtask()->set_dungeonprize("cb_quest");
    quests->Add("q_dev_dungeon", {dungeon}, false, "city1_loc2");
    PQuestSubTask item;
    item.mutable_typesubtask()->mutable_getitemsubtask()->set_itemkind("qi_bone");
    item.mutable_typesubtask()->mutable_getitemsubtask()->set_needcount(5);
    PQuestSubTask level;
    level.mutable_typesubtask()->mutable_getlevelsubtask()->set_level(3);
    quests->Add("q_dev_search", {item, level}, false, "city1_loc1", {5, 1});
    quests->Add("q_dev_chat", {FixtureQuests::Conversation()});
    return quests;
}

} // namespace

void QuestsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &QuestsShowcase::Build);
}

void QuestsShowcase::Build(Engine::Scene& scene)
{
    Translator::Singleton().Init(Translator::LangRU);
    UiBuild::EventSystem(scene);
    Engine::GameObject& root = UiBuild::RootCanvas(scene, "Showcase");
    UiBuild::Fill(root, "#1B2430");
    auto* showcase = root.AddComponent<QuestsShowcase>();
    showcase->previous = GameControllers::SetQuests(ShowcaseQuests());
    // Dialogs come to the front of their own container, under the overlays.
    QuestViews::QuestsDialog& dialog =
        QuestViews::QuestsDialogBuild::Build(UiBuild::Child(root, "Dialogs").GetTransform());
    QuestViews::NewExpPanel& panel = QuestViews::QuestsDialogBuild::BuildNewExpPanel(root.GetTransform());
    QuestViews::QuestsDialogBuild::BuildQuestCompleteBubble(root.GetTransform());
    dialog.Display();
    // Long enough to be seen in a still.
    panel.durationShow = 600.0f;
    panel.Display(13, 50, 290);
}

void QuestsShowcase::Update()
{
    // Runs on the first Update, when Build has already displayed the dialog; the flag keeps later
    // frames from asking again.
    if (!commonShown) {
        commonShown = true;
        QuestViews::QuestsDialogSingleton::Component().ShowCommonQuests(false);
    }
    if (Engine::Input::GetKeyDown(Engine::Key::B))
        QuestViews::QuestCompleteBubbleSingleton::Component().Display(
            QuestViews::QuestCompleteBubble::TypeBubble::StartQuest);
}

void QuestsShowcase::OnDestroy()
{
    // Without this the fixture quests would go on serving as the quests controller after the scene
    // is gone.
    GameControllers::SetQuests(previous);
}

} // namespace Game::Dev
