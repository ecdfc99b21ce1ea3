/*
 * Opens the dungeon start dialog on a dungeon of three difficulties and checks the buttons it
 * builds and the choices it lets through. MakeStartDialog wires the dialog, Display gives it the
 * model, and after a frame the tests read the buttons back or press them. A press and a direct
 * SelectDifficult are judged by the same rules, and only an accepted one reaches
 * OnSelectDifficult.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Rooms/Dungeons/DungeonStartDialog.h"
#include "Game/UI/Framework/GameDialogFixtures.h"

namespace TestSupport {
namespace {

using Game::Rooms::Dungeons::DungeonLevelButton;
using Game::Rooms::Dungeons::DungeonStartDialog;

// The dialog over a button template kept outside the buttons' parent; the fixture's player is at level 1.
class DungeonStartDialogTest : public GameDialogTest {
protected:
    // Bind and Configure must come before Display, which needs the parts. The object is switched
    // off before the dialog component is added and is not switched on again here.
    DungeonStartDialog& MakeStartDialog()
    {
        auto* object = Engine::GameObject::Create("DungeonStart", container->GetTransform());
        object->SetActive(false);
        auto* levels = Engine::GameObject::Create("Levels", object->GetTransform());
        // The template hangs beside Levels, not under it, so the child count of Levels is the
        // number of built buttons alone.
        auto* source = Engine::GameObject::Create("Button", object->GetTransform());
        source->SetActive(false);
        auto* name = Engine::GameObject::Create("Name", object->GetTransform())->AddComponent<Engine::Text>();
        auto* dialog = object->AddComponent<DungeonStartDialog>();
        dialog->Bind({source->AddComponent<DungeonLevelButton>(), &levels->GetTransform(), name});
        dialog->Configure({.closePanel = &MakeClosePanel(object->GetTransform())});
        return *dialog;
    }
    // Each difficulty allows two visits. Hard needs level 2, one above the fixture's player, so it
    // is the one refused for its level.
    static std::shared_ptr<DungeonStartDialog::Model> Dungeon()
    {
        auto model = std::make_shared<DungeonStartDialog::Model>();
        model->Dungeon.set_kind("dungeon_1");
        for (auto difficult : {PDungeonDifficult_Easy, PDungeonDifficult_Normal, PDungeonDifficult_Hard}) {
            PDungeonDifficultInfo& info = *model->Dungeon.add_difficultes();
            info.set_difficult(difficult);
            info.set_visits(2);
            info.set_needlevel(difficult == PDungeonDifficult_Hard ? 2 : 1);
        }
        return model;
    }
    // Reads the difficulties back from the buttons' own models, in button order, so a wrong order
    // and a wrong model both show.
    static std::vector<PDungeonDifficult> Shown(const DungeonStartDialog& dialog)
    {
        std::vector<PDungeonDifficult> shown;
        for (const auto& button : dialog.Buttons()) shown.push_back(button->CurrentModel()->Difficult.difficult());
        return shown;
    }
};

TEST_F(DungeonStartDialogTest, OneButtonPerDifficultyInRecordOrderAlsoAfterARefresh)
{
    DungeonStartDialog& dialog = MakeStartDialog();
    dialog.Display(Dungeon());
    Frame();
    const std::vector<PDungeonDifficult> order{PDungeonDifficult_Easy, PDungeonDifficult_Normal,
                                               PDungeonDifficult_Hard};
    EXPECT_EQ(Shown(dialog), order);
    dialog.Refresh();
    // The old buttons have left the layout before the new ones came.
    EXPECT_EQ(dialog.GetParts().levelsBg->ChildCount(), 3u);
    // Counted again a frame later, so that a removal or an addition put off to the next frame
    // would show as well.
    Frame();
    EXPECT_EQ(Shown(dialog), order);
    EXPECT_EQ(dialog.GetParts().levelsBg->ChildCount(), 3u);
}

TEST_F(DungeonStartDialogTest, OnlyADifficultyWithAVisitLeftAndItsLevelReachedIsChosen)
{
    DungeonStartDialog& dialog = MakeStartDialog();
    std::vector<PDungeonDifficult> chosen;
    auto subscription = dialog.OnSelectDifficult().Subscribe(
        [&](const PDungeonDifficultInfo& info) { chosen.push_back(info.difficult()); });
    dialog.Display(Dungeon());
    Frame();
    // A copy of the Normal button's model, changed to 2 of 2 visits used. The button keeps its own
    // model, so the copy goes to SelectDifficult directly.
    DungeonLevelButton::Model used = *dialog.Buttons()[1]->CurrentModel();
    used.DungeonVisit.mutable_visitinfo()->set_currentcountvisit(2);
    dialog.SelectDifficult(used);
    dialog.Buttons()[2]->TouchButton();
    // Looked at before the Easy press, so that both refusals are proven: Normal has no visit left
    // and Hard needs level 2.
    EXPECT_TRUE(chosen.empty());
    dialog.Buttons()[0]->TouchButton();
    EXPECT_EQ(chosen, (std::vector<PDungeonDifficult>{PDungeonDifficult_Easy}));
}

} // namespace
} // namespace TestSupport
