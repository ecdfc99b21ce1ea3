/*
 * Checks the battle result dialog from the outside: a player with pets is set up, the dialog is
 * built under the container, Display receives the outcome, and the built parts are read back after
 * one frame. One test passes statistics and arena data, one leaves both out, and one calls the
 * display without arguments. The card models and the statistics come from separate helpers, so the
 * pet kinds have to agree between them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleDialogsFixture.h"
#include "Engine/UI/Text.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/UI/Dialogs/Battle/BattleDialogsBuild.h"
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Dialogs::BattleResultDialog;

class BattleResultDialogTest : public BattleDialogsTest {
protected:
    // Reads the user's pets at the moment of the call, so UsePlayer has to run first.
    std::vector<Game::CardView::Model> Pets()
    {
        std::vector<Game::CardView::Model> pets;
        for (const auto& pet : user->Pets()) pets.push_back(Game::Elements::PetToCardViewModelMapper::Map(pet, true));
        return pets;
    }
    // Puts the same two numbers in each of the four lists, cat first: Stats(500, 300) gives the
    // cat 500 for damage, healing and states alike.
    static PBattleStats Stats(int catDamage, int dogDamage)
    {
        PBattleStats stats;
        for (auto [kind, damage] : {std::pair<const char*, int>{"un_cat", catDamage}, {"un_dog", dogDamage}}) {
            for (auto* list : {stats.mutable_applieddamage(), stats.mutable_receiveddamage(),
                               stats.mutable_appliedheal(), stats.mutable_appliedstates()}) {
                PBattleStat& stat = *list->Add();
                stat.set_kind(kind);
                stat.set_value(damage);
            }
        }
        return stats;
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return std::string(text->GetText()); }
};

TEST_F(BattleResultDialogTest, AnArenaWinShowsItsGainPlacesDurationAndOneRowPerPet)
{
    UsePlayer({"un_cat", "un_dog"});
    BattleResultDialog& dialog = Game::Dialogs::BattleDialogsBuild::BuildBattleResult(container->GetTransform());
    // 75.4 s loses its fraction and reads 01:15, and the 12 points gained get a plus sign.
    dialog.Display(PBattleType_ArenaPVP, true, {}, 75.4f, Pets(), Stats(500, 300),
                   BattleResultDialog::ArenaData{12, 40, 35});
    Frame();
    const auto& parts = dialog.GetParts();
    EXPECT_EQ(TextOf(parts.arenaPointsText), "+12");
    EXPECT_EQ(TextOf(parts.arenaOldPlaceText), "40");
    EXPECT_EQ(TextOf(parts.arenaNewPlaceText), "35");
    EXPECT_EQ(TextOf(parts.battleDurationText), "01:15");
    EXPECT_TRUE(parts.winHead->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.loseHead->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.statItemPool->InUse().Size(), 2u);
    EXPECT_EQ(parts.petsPool->InUse().Size(), 2u);
}

TEST_F(BattleResultDialogTest, WithoutStatisticsNoRowIsShownAndTheLossExplainsItself)
{
    UsePlayer({"un_cat"});
    LogCapture log;
    BattleResultDialog& dialog = Game::Dialogs::BattleDialogsBuild::BuildBattleResult(container->GetTransform());
    // Pets are still passed, so the empty row pool comes from the absent statistics alone. 3700 s
    // is 3600 + 60 + 40, which brings in an hours field: 01:01:40.
    dialog.Display(PBattleType_ArenaPVP, false, {}, 3700.0f, Pets(), std::nullopt, std::nullopt);
    Frame();
    const auto& parts = dialog.GetParts();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because null stats"));
    EXPECT_EQ(parts.statItemPool->InUse().Size(), 0u);
    EXPECT_TRUE(parts.loseSpacer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.arenaRewardContainer->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(parts.battleDurationText), "01:01:40");
    EXPECT_NE(TextOf(parts.loseDescText).find("battle_lose_arena_desc"), std::string::npos);
}

TEST_F(BattleResultDialogTest, OnlyTheResultsOwnDisplayIsAccepted)
{
    BattleResultDialog& dialog = Game::Dialogs::BattleDialogsBuild::BuildBattleResult(container->GetTransform());
    EXPECT_THROW(dialog.Display(), Game::NotSupportedException);
}

} // namespace
} // namespace TestSupport
