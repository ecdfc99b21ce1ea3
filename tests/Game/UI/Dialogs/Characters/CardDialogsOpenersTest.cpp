#include <gtest/gtest.h>

#include "Game/UI/Dialogs/Characters/CardDialogsFixture.h"
#include "Game/UI/Dialogs/Characters/CharacterDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"

namespace TestSupport {
namespace {

using CardDialogsOpenersTest = CardDialogsTest;

// The collection and the pet dialog open the card dialogs of the scenes. Asked before any is built, the call is
// said and opens nothing, and the dialog built afterwards still opens: the early call made no holder of its own.
TEST_F(CardDialogsOpenersTest, ThePetDialogsOpenTheSkillDialogOnceBuiltAndNothingBefore)
{
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 0, 0)});
    Game::Dialogs::PetDialogsServices::Openers().DisplaySkillDialog("oc_fire");
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "the skill card dialog does not open: there is none in the scenes"));

    auto& dialog = Game::Dialogs::CharacterDialogsBuild::BuildSkillDialog(*container);
    Game::Dialogs::PetDialogsServices::Openers().DisplaySkillDialog("oc_fire");
    ASSERT_NE(dialog.CurrentModel(), nullptr);
    EXPECT_EQ(dialog.CurrentModel()->SkillKind, "oc_fire");
}

} // namespace
} // namespace TestSupport
