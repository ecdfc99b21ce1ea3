#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleStats.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/Cards.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using OnyraCards::OnyraCardApplicationResult;
using TestSupport::BattleFixtures;
using TestSupport::CastCard;
using TestSupport::DrawLabels;
using TestSupport::PreparedBattle;
using Strings = std::vector<std::string>;
using Result = OnyraCardApplicationResult::Kind;

namespace {

class OnyraDeckTest : public ::testing::Test {
protected:
    using Tweak = std::function<void(DOnyraCardData&)>;
    // A deck of copies of the fixture cards of these kinds (in this order; an unknown kind is the first card
    // renamed), with plenty of energy unless the tweak, given every card, says otherwise.
    std::shared_ptr<DOnyraData> DeckOf(const Strings& kinds, int maxMana = 10, const Tweak& tweak = {})
    {
        const auto all = fixtures.Deck("every_card")->Cards();
        std::vector<std::shared_ptr<DOnyraCardData>> cards;
        for (const auto& kind : kinds) {
            auto it = std::find_if(all.begin(), all.end(), [&](const auto& card) { return card->Kind() == kind; });
            cards.push_back(std::make_shared<DOnyraCardData>(it == all.end() ? **all.begin() : **it));
            cards.back()->kind = kind;
            cards.back()->energy = 1000;
            if (tweak) tweak(*cards.back());
        }
        return std::make_shared<DOnyraData>(1, 1, maxMana, std::move(cards));
    }
    // A player or enemy that never acts, at a share of its health.
    std::shared_ptr<DFighterData> Stander(int id, Position hex, int health = 100)
    {
        auto data = fixtures.Fighter("stander", id, hex);
        data->maxHealth = 100;
        data->health = health;
        return data;
    }
    std::unique_ptr<PreparedBattle> Prepare(BattleFixtures::Team players, BattleFixtures::Team enemies,
                                            std::shared_ptr<const IOnyraData> deck, int seed = 3)
    {
        return std::make_unique<PreparedBattle>(
            fixtures.Config(std::move(players), std::move(enemies), seed, false, std::move(deck)));
    }
    std::unique_ptr<PreparedBattle> Prepare(std::shared_ptr<const IOnyraData> deck)
    {
        return Prepare({Stander(1, {2, 1}), Stander(2, {4, 1})}, {Stander(11, {2, 5}), Stander(12, {4, 5})},
                       std::move(deck));
    }
    // A lethal blow (tagged `state`: no draws), so that the death is played.
    static void Slay(CFighter& fighter, Fighter& by)
    {
        Damage(by, fighter, fighter.Health(), Game::BattleCommon::Tags::Create({Game::BattleCommon::Tag::state}))
            .Apply();
    }
    static std::size_t Draws(const PreparedBattle& b) { return b.Config->Random().RandomCalls().Count(); }
    // The targets of a played card's projectiles, in order.
    static std::vector<int> Targets(const OnyraCardApplicationResult& result)
    {
        std::vector<int> ids;
        for (const auto& track : *result.Projectiles())
            for (const auto& projectile : track) ids.push_back(std::get<CFighter*>(projectile->PTarget())->Id());
        return ids;
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(OnyraDeckTest, OnlyThePlayersTeamHasADeckAndItsManaStaysWithinBounds)
{
    auto b = Prepare(DeckOf({"oc_rage"}, 5));
    Onyra& deck = *b->Battle->GetOnyra();
    EXPECT_TRUE(b->Battle->HasOnyra());
    EXPECT_EQ(&b->Battle->PlayerTeam(), &deck.GetTeam());
    EXPECT_EQ(b->Battle->EnemyTeam().GetOnyra(), nullptr);
    EXPECT_EQ(deck.Mana(), 0.0f);

    b->Battle->EnemyTeam().AddMana(3);
    EXPECT_EQ(deck.Mana(), 0.0f) << "mana given to the enemy is lost";
    b->Battle->PlayerTeam().AddMana(4.6f);
    EXPECT_FLOAT_EQ(deck.Mana(), 4.6f);
    b->Battle->PlayerTeam().AddMana(1);
    EXPECT_EQ(deck.Mana(), 5.0f) << "income beyond the maximum is lost";
    deck.SetMana(-2);
    EXPECT_EQ(deck.Mana(), 0.0f);

    // The views' maximum is the one of the moment they asked.
    auto [mana, max] = deck.GetManasRP();
    EXPECT_EQ(max->Value(), 5);
    EXPECT_EQ(&mana, &deck.ManaRP());
    deck.SetMana(2.5f);
    EXPECT_EQ(deck.ManaRP().Value(), 2.5f);

    // A landed hit on a player fighter gives 0.5; a damage tagged `state` gives nothing.
    deck.SetMana(0);
    Damage(b->Fighter(11), b->Fighter(1), 5, Game::BattleCommon::Tags::Create({Game::BattleCommon::Tag::state}))
        .Apply();
    EXPECT_EQ(deck.Mana(), 0.0f);
    Damage hit(b->Fighter(11), b->Fighter(1), 5, Game::BattleCommon::Tags::Create({Game::BattleCommon::Tag::ability}));
    hit.MissProbabilityModificator = -1;
    hit.DoodgeProbabilityModificator = -std::numeric_limits<float>::infinity();
    ASSERT_TRUE(hit.Apply());
    EXPECT_EQ(deck.Mana(), 0.5f);
}

TEST_F(OnyraDeckTest, ACastPaysItsRoundedPriceOrIsRejected)
{
    auto b = Prepare(DeckOf({"oc_rage", "oc_rage"}, 5));
    Onyra& deck = *b->Battle->GetOnyra();
    EXPECT_THROW(deck.ApplyCard(""), Game::ArgumentNullException);
    try {
        deck.ApplyCard("i=2_kind=oc_rage");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Not found card, objectKey:'i=2_kind=oc_rage'");
    }

    // Too little mana: rejected, nothing moves.
    auto expensive = Prepare(DeckOf({"oc_rage", "oc_rage"}, 5, [](DOnyraCardData& card) {
        card.requiredMana = 5;
        card.energy = 20;
    }));
    Onyra& dear = *expensive->Battle->GetOnyra();
    const auto& card = *dear.Cards()[1];
    dear.SetMana(4.6f);
    EXPECT_EQ(dear.ApplyCard("i=1_kind=oc_rage").ResultKind, Result::Reject);
    EXPECT_FLOAT_EQ(dear.Mana(), 4.6f);
    EXPECT_EQ(card.Energy(), 20);
    // Exactly enough: the second card of the kind is reached only by its own key.
    dear.SetMana(5);
    EXPECT_EQ(dear.ApplyCard("i=1_kind=oc_rage").ResultKind, Result::Play);
    EXPECT_EQ(dear.Mana(), 0.0f);
    EXPECT_EQ(card.Energy(), 10);
    EXPECT_EQ(dear.Cards()[0]->Energy(), 20);

    // The price is rounded after the modifier, in single precision then half away from zero.
    struct Case {
        int price;
        float modifier;
        float spent;
    };
    for (const Case& c : {Case{3, -0.5f, 2}, Case{5, -0.5f, 3}, Case{4, 0.5f, 6}, Case{2, -1.5f, 0}}) {
        SCOPED_TRACE(c.price);
        auto priced = Prepare(DeckOf({"oc_rage"}, 10, [&](DOnyraCardData& one) { one.requiredMana = c.price; }));
        Onyra& onyra = *priced->Battle->GetOnyra();
        auto modifier = onyra.AddManaModifier(c.modifier);
        onyra.SetMana(10);
        EXPECT_EQ(onyra.ApplyCard("i=0_kind=oc_rage").ResultKind, Result::Play);
        EXPECT_FLOAT_EQ(onyra.Mana(), 10 - c.spent);
        modifier.Dispose();
        EXPECT_EQ(onyra.ManaModifier(), 1.0f);
    }
}

TEST_F(OnyraDeckTest, ChargesAreTakenAndGivenBackAndOnlyPlayedCardsAreAnnounced)
{
    auto b =
        Prepare(DeckOf({"oc_first_aid", "OC_RAGE", "oc_healing"}, 10, [](DOnyraCardData& card) { card.energy = 20; }));
    Onyra& deck = *b->Battle->GetOnyra();
    BattleStats stats(*b->Battle);
    Strings announced;
    auto subscription = deck.OnAfterApplyCard([&](OnyraCards::OnyraCard& card) { announced.push_back(card.Kind()); });
    b->Fighter(2).SetCharacteristics({}, 50, {}, {}, {}, {});

    // Energy 20 and 10 a charge: two casts, then "no_charges" with everything as it was.
    deck.SetMana(10);
    EXPECT_EQ(CastCard(*b->Battle, b->Performer, "i=0_kind=oc_first_aid").ResultKind, Result::Play);
    EXPECT_EQ(CastCard(*b->Battle, b->Performer, "i=0_kind=oc_first_aid").ResultKind, Result::Play);
    const auto third = deck.ApplyCard("i=0_kind=oc_first_aid");
    EXPECT_EQ(third.ResultKind, Result::ShowMessage);
    EXPECT_EQ(third.Message(), "no_charges");
    EXPECT_EQ(deck.Mana(), 6.0f);
    EXPECT_EQ(deck.Cards()[0]->Energy(), 0);
    EXPECT_EQ(announced, (Strings{"oc_first_aid", "oc_first_aid"}));
    EXPECT_EQ(stats.AppliedCards(), (std::vector<std::pair<std::string, int>>{{"oc_first_aid", 2}}));

    // A kind spelt otherwise is an empty card: logged, refused, charge and mana back, no announcement.
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Unexpected card kind, create empty card, kind:OC_RAGE"));
    ASSERT_NE(dynamic_cast<OnyraCards::EmptyCard*>(deck.Cards()[1].get()), nullptr);
    EXPECT_EQ(deck.ApplyCard("i=1_kind=OC_RAGE").ResultKind, Result::Reject);
    EXPECT_EQ(deck.Mana(), 6.0f);
    EXPECT_EQ(deck.Cards()[1]->Energy(), 20);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Execute, [OnyraCard: Kind=OC_RAGE, Level=1, RequiredMana=2, "
                                                        "Type=EmptyCard]"));
    EXPECT_EQ(announced.size(), 2u);

    // A card with nobody to aim at gives its message, and charge and mana come back.
    b->Fighter(1).Kill();
    b->Fighter(2).Kill();
    EXPECT_EQ(deck.ApplyCard("i=0_kind=oc_first_aid").Message(), "no_charges") << "the charge check comes first";
    EXPECT_EQ(deck.ApplyCard("i=2_kind=oc_healing").Message(), "no_allies");
    EXPECT_EQ(deck.Mana(), 6.0f);
    EXPECT_EQ(deck.Cards()[2]->Energy(), 20);
}

TEST_F(OnyraDeckTest, StateCardsPreferFightersAboveFivePercentAndDrawOnlyAmongTwoOrMore)
{
    // A player at 4 % and one at 50 %: the rage goes to the 50 % one, without a draw.
    auto b = Prepare({Stander(1, {2, 1}, 4), Stander(2, {4, 1}, 50)}, {Stander(11, {2, 5})},
                     DeckOf({"oc_rage", "oc_weakness", "oc_speedup", "oc_endurance_boost"}));
    Onyra& deck = *b->Battle->GetOnyra();
    deck.SetMana(10);
    std::size_t before = Draws(*b);
    auto rage = deck.ApplyCard("i=0_kind=oc_rage");
    EXPECT_EQ(Targets(rage), (std::vector<int>{2}));
    EXPECT_EQ(Draws(*b), before) << "one candidate, no draw";
    // Speed and endurance choose among the same candidates: the slower or more tired 4 % one is passed over.
    auto slow = b->Fighter(1).AddSpeedModifier(-0.4f);
    b->Fighter(1).DecEndurance(20);
    EXPECT_EQ(Targets(deck.ApplyCard("i=2_kind=oc_speedup")), (std::vector<int>{2}));
    EXPECT_EQ(Targets(deck.ApplyCard("i=3_kind=oc_endurance_boost")), (std::vector<int>{2}));

    // Only the 4 % one left: it is chosen.
    b->Fighter(2).Kill();
    deck.SetMana(10);
    EXPECT_EQ(Targets(deck.ApplyCard("i=0_kind=oc_rage")), (std::vector<int>{1}));
    EXPECT_EQ(Targets(deck.ApplyCard("i=2_kind=oc_speedup")), (std::vector<int>{1}));

    // Two candidates above 5 %: one draw, made when cast.
    auto c = Prepare({Stander(1, {2, 1}, 60), Stander(2, {4, 1}, 50)}, {Stander(11, {2, 5}), Stander(12, {4, 5})},
                     DeckOf({"oc_weakness", "oc_shield_passive"}));
    Onyra& second = *c->Battle->GetOnyra();
    second.SetMana(10);
    before = Draws(*c);
    second.ApplyCard("i=0_kind=oc_weakness");
    second.ApplyCard("i=1_kind=oc_shield_passive");
    EXPECT_EQ(DrawLabels(c->Config->Random(), before).size(), 2u);

    // With nobody alive on its side a state card answers its message.
    b->Fighter(1).Kill();
    b->Performer.Advance(2000);
    deck.SetMana(10);
    EXPECT_EQ(deck.ApplyCard("i=2_kind=oc_speedup").Message(), "no_allies");
    EXPECT_EQ(deck.ApplyCard("i=3_kind=oc_endurance_boost").Message(), "no_allies");
}

TEST_F(OnyraDeckTest, DamageCardsAimByHealthAndDrawOnlyWhenTheyHit)
{
    auto b = Prepare({Stander(1, {2, 1})}, {Stander(11, {1, 5}, 30), Stander(12, {3, 5}, 80), Stander(13, {5, 5})},
                     DeckOf({"oc_armagedon", "oc_finish_him"}));
    Onyra& deck = *b->Battle->GetOnyra();
    deck.SetMana(10);
    // A summoned enemy is never a target.
    auto summon = b->Battle->SpawnFighter(b->Fighter(11), "sm_wanderer", 1, Position{2, 6}, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(summon);
    b->Battle->EnemyTeam().Add(summon);

    const std::size_t before = Draws(*b);
    auto armageddon = deck.ApplyCard("i=0_kind=oc_armagedon");
    ASSERT_EQ(armageddon.Projectiles()->Count(), 1) << "one track";
    EXPECT_EQ(Targets(armageddon), (std::vector<int>{11, 12, 13}));
    const auto& track = (*armageddon.Projectiles())[0];
    EXPECT_EQ(track[1]->Id(), track[0]->Id() + 1);
    EXPECT_EQ(track[2]->Id(), track[0]->Id() + 2);
    EXPECT_EQ(Draws(*b), before) << "no draw while choosing";

    // The hits draw: the deviation, then the miss check the damage rule keeps at 0.05 for a card, and on.
    auto flight = b->Performer.FlyShot(armageddon.Projectiles());
    b->Performer.RunUntil(flight, 1000);
    const auto labels = DrawLabels(b->Config->Random(), before);
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0].rfind("CalcDamage ", 0), 0u);
    EXPECT_EQ(labels[1].rfind("check:0.05:[", 0), 0u) << labels[1];
    EXPECT_NE(labels[1].find("Damage.IsMiss oc_armagedon:11"), std::string::npos) << labels[1];
    EXPECT_LT(b->Fighter(12).Health(), 80);

    // Finish him: the healthiest share; 13 is at 100 %.
    EXPECT_EQ(Targets(deck.ApplyCard("i=1_kind=oc_finish_him")), (std::vector<int>{13}));
    b->Fighter(13).Kill();
    EXPECT_EQ(Targets(deck.ApplyCard("i=1_kind=oc_finish_him")), (std::vector<int>{12}));
}

TEST_F(OnyraDeckTest, HealingCardsTakeTheWeakest)
{
    auto b = Prepare({Stander(1, {2, 1}, 80), Stander(2, {4, 1}, 30)}, {Stander(11, {2, 5})},
                     DeckOf({"oc_first_aid", "oc_healing"}));
    Onyra& deck = *b->Battle->GetOnyra();
    deck.SetMana(10);
    EXPECT_EQ(Targets(deck.ApplyCard("i=0_kind=oc_first_aid")), (std::vector<int>{2}));
    // "count" 3 with two living allies: two projectiles, lowest first.
    EXPECT_EQ(Targets(deck.ApplyCard("i=1_kind=oc_healing")), (std::vector<int>{2, 1}));
    auto healed = CastCard(*b->Battle, b->Performer, "i=1_kind=oc_healing");
    EXPECT_EQ(healed.ResultKind, Result::Play);
    EXPECT_GE(b->Fighter(2).Health(), 30 + 23);

    b->Fighter(1).Kill();
    b->Fighter(2).Kill();
    EXPECT_EQ(deck.ApplyCard("i=0_kind=oc_first_aid").Message(), "no_allies");
    EXPECT_EQ(deck.ApplyCard("i=1_kind=oc_healing").Message(), "no_allies");
}

TEST_F(OnyraDeckTest, TheResurrectionCardRaisesTheLastFallenAllyOrHealsItWhenItStandsAgain)
{
    auto b = Prepare({Stander(1, {2, 1}), Stander(2, {4, 1}), Stander(3, {3, 0})}, {Stander(11, {2, 5})},
                     DeckOf({"oc_resurrection", "oc_resurrection"}));
    Onyra& deck = *b->Battle->GetOnyra();
    deck.SetMana(10);
    b->StartLoops();
    EXPECT_EQ(deck.ApplyCard("i=0_kind=oc_resurrection").Message(), "no_died_ally");
    EXPECT_EQ(deck.Mana(), 10.0f);

    // A dies, then B: B is raised with "health".
    Slay(b->Fighter(1), b->Fighter(11));
    b->Performer.Advance(1500);
    Slay(b->Fighter(2), b->Fighter(11));
    b->Performer.Advance(1500);
    ASSERT_EQ(b->Fighter(2).LState(), CFighter::LifeState::Died);
    auto raise = CastCard(*b->Battle, b->Performer, "i=0_kind=oc_resurrection");
    EXPECT_EQ(Targets(raise), (std::vector<int>{2}));
    b->Performer.Advance(1000);
    EXPECT_TRUE(b->Fighter(2).IsAlive());
    EXPECT_EQ(b->Fighter(2).Health(), 60);
    EXPECT_EQ(b->Fighter(2).HexPosition(), (Position{4, 1}));

    // A is the last dead one now; raised by other means while the card flies, it is healed instead.
    auto card = deck.ApplyCard("i=1_kind=oc_resurrection");
    EXPECT_EQ(Targets(card), (std::vector<int>{1}));
    b->Fighter(1).Resurrect(10);
    b->Performer.Advance(1000);
    ASSERT_TRUE(b->Fighter(1).IsAlive());
    auto flight = b->Performer.FlyShot(card.Projectiles());
    b->Performer.RunUntil(flight, 1000);
    EXPECT_GE(b->Fighter(1).Health(), 10 + 57);
}

TEST_F(OnyraDeckTest, TheResurrectionCardLeavesADyingFighterAloneAndNeverRaisesASummon)
{
    auto b = Prepare({Stander(1, {2, 1}), Stander(2, {4, 1})}, {Stander(11, {2, 5})}, DeckOf({"oc_resurrection"}));
    Onyra& deck = *b->Battle->GetOnyra();
    deck.SetMana(10);
    b->StartLoops();
    // Only a summon died: nobody to raise.
    auto summon = b->Battle->SpawnFighter(b->Fighter(1), "sm_wanderer", 1, Position{3, 2}, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(summon);
    auto start = b->Battle->SpawnedFighterStart(summon, b->Fighter(1).StopToken());
    b->Performer.Advance(700);
    Slay(*summon, b->Fighter(11));
    b->Performer.Advance(1500);
    EXPECT_EQ(deck.ApplyCard("i=0_kind=oc_resurrection").Message(), "no_died_ally");

    // The card is aimed at a fallen fighter that is raised, falls again and is still dying when the card
    // lands: it is left alone (raising it then would break its loop).
    Slay(b->Fighter(1), b->Fighter(11));
    b->Performer.Advance(1500);
    auto card = deck.ApplyCard("i=0_kind=oc_resurrection");
    EXPECT_EQ(Targets(card), (std::vector<int>{1}));
    b->Fighter(1).Resurrect(10);
    b->Performer.Advance(1000);
    ASSERT_TRUE(b->Fighter(1).IsAlive());
    Slay(b->Fighter(1), b->Fighter(11));
    ASSERT_EQ(b->Fighter(1).LState(), CFighter::LifeState::Dying);
    auto flight = b->Performer.FlyShot(card.Projectiles());
    b->Performer.RunUntil(flight, 150);
    b->Performer.Advance(3000);
    EXPECT_EQ(b->Fighter(1).LState(), CFighter::LifeState::Died);
    EXPECT_TRUE(b->Performer.Errors.empty()) << b->Performer.Errors.front();
}

TEST_F(OnyraDeckTest, TheEnduranceCardReadsItsAmountWhenTheDeckIsMade)
{
    auto deck = DeckOf({"oc_endurance_boost"}, 10, [](DOnyraCardData& card) { card.args = {}; });
    try {
        Prepare(deck);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "can't find endurance in variadicArgs");
    }
}

// Every card of the fixture deck cast once in deck order, one fighter of each side fallen before: what each
// cast answers, the draws it made, and the health everybody is left with.
TEST_F(OnyraDeckTest, EveryCardCastInTurnOnAFixedSeed)
{
    auto b = Prepare({Stander(1, {2, 1}, 60), Stander(2, {4, 1}), Stander(3, {3, 2}, 80)},
                     {Stander(11, {2, 5}), Stander(12, {4, 5}, 40)}, fixtures.Deck("every_card"));
    b->StartLoops();
    Slay(b->Fighter(3), b->Fighter(11));
    b->Performer.Advance(2000);
    Onyra& deck = *b->Battle->GetOnyra();
    std::string answers;
    for (std::size_t i = 0; i < deck.Cards().size(); ++i) {
        deck.SetMana(10);
        const std::size_t from = Draws(*b);
        const auto result =
            CastCard(*b->Battle, b->Performer, Onyra::CreateObjectKey(static_cast<int>(i), deck.Cards()[i]->Kind()));
        answers += deck.Cards()[i]->Kind() + ":" + (result.IsApplied() ? "play" : result.Message()) + ":" +
                   std::to_string(Draws(*b) - from) + " ";
    }
    std::string health;
    for (int id : {1, 2, 3, 11, 12}) health += std::to_string(b->Fighter(id).Health()) + " ";
    EXPECT_EQ(answers, "oc_armagedon:play:8 oc_disorientation:play:1 oc_first_aid:play:1 oc_shield_passive:play:1 "
                       "oc_endurance_boost:play:0 oc_finish_him:play:3 oc_weakness:play:1 oc_resurrection:play:0 "
                       "oc_rage:play:1 oc_slowdown:play:0 oc_healing:play:2 oc_speedup:play:0 ");
    EXPECT_EQ(health, "100 100 60 71 10 ") << "3 raised at the card's 60";
    EXPECT_TRUE(b->Performer.Errors.empty());
}
