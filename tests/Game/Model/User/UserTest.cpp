/*
 * Exercises the player model built from a PUser record: its starting values, refused records,
 * setters, events, the global holder and the way back to a record. Most cases build a model with
 * MakeUser, attach Heard recorders, call setters and compare what was heard with what the model
 * stores. Observables named with RP hand their current value to a new subscriber, so their
 * recorders start with one entry, while the streams from Events() start empty. Starting numbers
 * such as level 1 and 30 experience come from the fixture record unless a test overrides them.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::User;
using Game::UserHolder;

namespace {

class UserTest : public TestSupport::ModelTest {};

// Records what a source delivers. The callback captures `this`, so the object has to stay where it
// was built; a copy or move would leave the callback writing into the old one.
template <class T>
struct Heard {
    // Declared before the subscription because members are initialised in that order, and a source
    // with a current value calls back during Subscribe, when the vector must already exist.
    std::vector<T> values;
    Engine::Subscription subscription;
    explicit Heard(const Engine::IObservable<T>& source)
        : subscription(source.Subscribe([this](const T& value) { values.push_back(value); }))
    {
    }
};

} // namespace

TEST_F(UserTest, ObservablesStartFromTheRecord)
{
    PUser record = TestSupport::FixtureUserRecord();
    // These values differ from the protobuf defaults, so an observable that ignored the record
    // would show up as a mismatch.
    record.set_dailychestendtime(5000);
    record.set_arenaleague(2);
    record.set_arenadivision("d1");
    record.set_hasnewinshop(true);
    auto user = MakeUser(record);
    EXPECT_EQ(user->LevelRP().Value(), 1);
    EXPECT_EQ(user->ExpRP().Value(), 30);
    EXPECT_EQ(user->CoinsRP().Value(), 100);
    EXPECT_EQ(user->CrystalsRP().Value(), 5);
    EXPECT_EQ(user->BoosterChargesRP().Value(), 0);
    EXPECT_EQ(user->NicknameRP().Value(), "Nick");
    EXPECT_EQ(user->DailyChestEndTimeRP().Value(), 5000);
    // The largest double stands for "no patrol", so a test of the form now >= end stays false,
    // which 0 would not give.
    EXPECT_EQ(user->PatrolEndTimeRP().Value(), std::numeric_limits<double>::max()) << "no current patrol";
    EXPECT_EQ(user->ArenaLeagueRP().Value(), 2);
    EXPECT_EQ(user->ArenaDivisionRP().Value(), "d1");
    EXPECT_EQ(user->ArenaDivisionInfoRP().Value(), nullptr);
    EXPECT_TRUE(user->HasNewInShopRP().Value());
    EXPECT_EQ(user->StageRP().Value(), PStage_FirstBattle);
    EXPECT_EQ(user->ElixirBottle().CurrentValueRP().Value(), 50);
}

TEST_F(UserTest, BadRecordsAreRefused)
{
    try {
        User(std::unique_ptr<PUser>());
        // FAIL returns from the test function, so a constructor that does not throw ends the test
        // here.
        FAIL();
    } catch (const Game::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "protoData");
    }
    PUser noBottle = TestSupport::FixtureUserRecord();
    noBottle.clear_energycrystalbottle();
    try {
        User{noBottle};
        FAIL();
    } catch (const Game::ArgumentNullException& e) {
        // The parameter name tells this refusal, for the missing bottle, from the one above, for a
        // missing record.
        EXPECT_EQ(e.ParamName(), "protoBottle");
    }
    // A valid model is made current first, so the last check can show that failed constructions
    // leave the holder alone.
    const auto current = MakeUser();
    UserHolder::ReplaceUser(current);
    for (const auto& [field, kind] : std::vector<std::pair<std::string, std::string>>{
             {"pet", "un_ghost"}, {"skill", "oc_ghost"}, {"booster", "cb_ghost"}}) {
        PUser record = TestSupport::FixtureUserRecord();
        if (field == "pet") {
            // Built for un_cat and renamed afterwards, so the other pet fields stay those of
            // un_cat and the kind is what gets refused.
            PPet pet = TestSupport::FixturePetRecord("un_cat");
            pet.set_kind(kind);
            *record.add_pets() = pet;
        } else if (field == "skill") {
            *record.add_skills() = TestSupport::FixtureSkillRecord(kind, 1, 0, 0);
        } else {
            *record.add_boosters() = TestSupport::FixtureBoosterRecord(kind, 1);
        }
        try {
            User{record};
            // ADD_FAILURE does not return, so the remaining kinds are still tried after one fails.
            ADD_FAILURE() << field;
        } catch (const std::exception& e) {
            // The exception type is left open; the message must name the offending kind.
            EXPECT_NE(std::string(e.what()).find(kind), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(UserHolder::User(), current.get()) << "the holder keeps its model";
}

TEST_F(UserTest, StageOnlyRises)
{
    auto user = MakeUser();
    Heard<PStage> stages(user->StageRP());
    user->SetStage(PStage_Init);
    user->SetStage(PStage_FirstBattle);
    // The single entry is the stage delivered on subscription: the lower stage and the equal one
    // added nothing.
    EXPECT_EQ(stages.values.size(), 1u);
    user->SetStage(PStage_FirstGlobalMap);
    EXPECT_EQ(stages.values.back(), PStage_FirstGlobalMap);
    EXPECT_EQ(user->ProtoData().stage(), PStage_FirstGlobalMap);
    EXPECT_EQ(stages.values.size(), 2u);
}

TEST_F(UserTest, SetLevelAlwaysRaisesLevelChangedAndRefreshesTheBottles)
{
    auto user = MakeUser();
    Heard<int> levels(user->LevelRP());
    Heard<int> changed(user->Events().LevelChanged());
    Heard<int> elixir(user->ElixirBottle().CurrentValueRP());
    // LevelChanged fires even though the level is already 1, while LevelRP stays silent.
    user->SetLevel(1);
    EXPECT_EQ(levels.values, std::vector<int>{1}) << "an equal level announces nothing";
    EXPECT_EQ(changed.values, std::vector<int>{1});
    EXPECT_EQ(elixir.values, std::vector<int>{50});
    user->SetLevel(2);
    EXPECT_EQ(levels.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(changed.values, (std::vector<int>{1, 2}));
    // The second 50 is a repeat of an unchanged amount, so the bottle announces on a real level
    // change even when its value is equal.
    EXPECT_EQ(elixir.values, (std::vector<int>{50, 50})) << "the bottles re-announce on a level change";
    EXPECT_EQ(user->ProtoData().userbase().level(), 2);
}

TEST_F(UserTest, ExpChangedCarriesTheDifferenceZeroIncluded)
{
    auto user = MakeUser();
    Heard<int> exp(user->ExpRP());
    Heard<int> deltas(user->Events().ExpChanged());
    user->SetExp(30);
    user->SetExp(45);
    user->SetExp(40);
    // Each delta is new minus old: 30 - 30 = 0, 45 - 30 = 15, 40 - 45 = -5. ExpRP skips the first
    // write because the value is equal.
    EXPECT_EQ(deltas.values, (std::vector<int>{0, 15, -5}));
    EXPECT_EQ(exp.values, (std::vector<int>{30, 45, 40}));
}

TEST_F(UserTest, EqualProfileWritesAnnounceNothing)
{
    auto user = MakeUser();
    Heard<std::string> nick(user->NicknameRP());
    Heard<std::string> avatar(user->PlayerAvatarRP());
    Heard<bool> flag(user->HasNewInQuestsRP());
    user->SetNickname("Nick");
    user->SetPlayerAvatar("avatar_1");
    user->SetHasNewInQuests(false);
    // One entry per observable comes from subscribing, so a total of 3 means none of the equal
    // writes announced.
    EXPECT_EQ(nick.values.size() + avatar.values.size() + flag.values.size(), 3u);
    user->SetNickname("Other");
    user->SetHasNewInQuests(true);
    EXPECT_EQ(nick.values.back(), "Other");
    EXPECT_EQ(user->ProtoData().nickname(), "Other");
    EXPECT_TRUE(flag.values.back());
}

TEST_F(UserTest, ShopLockAndExperienceBar)
{
    auto user = MakeUser();
    EXPECT_TRUE(user->IsShopLocked());
    user->SetStage(PStage_ShopTutorial);
    EXPECT_TRUE(user->IsShopUnlocked());
    EXPECT_FALSE(user->IsShopLocked());

    const auto bar = user->CalcRelativeExpProgress();
    EXPECT_EQ(bar.Cur(), 30);
    EXPECT_EQ(bar.Max(), 100);
    user->SetLevel(3);
    user->SetExp(300);
    const auto top = user->CalcRelativeExpProgress();
    // Progress is relative to the level, so a total of 300 is not shown as such; both ends read
    // 50.
    EXPECT_EQ(top.Cur(), 50);
    EXPECT_EQ(top.Max(), 50) << "a full bar at the top level";
}

TEST_F(UserTest, HasNewDictMapsTheHudButtonsToTheirFlags)
{
    auto user = MakeUser();
    const auto& table = user->HasNewDict();
    EXPECT_EQ(table.size(), 4u);
    EXPECT_FALSE(table.contains(PHUDButtonType_Unset));
    // Writes through the table, then reads both the model and the entry's flag to show they share
    // one state.
    table.at(PHUDButtonType_Shop).Set(true);
    EXPECT_TRUE(user->HasNewInShop());
    EXPECT_TRUE(table.at(PHUDButtonType_Shop).Flag->Value());
    // The same address on a second call means the table is kept, not rebuilt per call.
    EXPECT_EQ(&user->HasNewDict(), &table);
}

TEST_F(UserTest, HolderReplacesAndResetsWithoutAnnouncing)
{
    // Relies on an empty holder at the start, so a player left over from an earlier test would
    // fail here.
    EXPECT_FALSE(UserHolder::IsInitialized());
    auto first = MakeUser();
    UserHolder::ReplaceUser(first);
    EXPECT_EQ(UserHolder::User(), first.get());
    Heard<int> oldLevels(first->Events().LevelChanged());
    auto second = MakeUser();
    UserHolder::ReplaceUser(second);
    UserHolder::User()->SetLevel(5);
    EXPECT_TRUE(oldLevels.values.empty()) << "subscribers of the old model hear nothing";
    EXPECT_THROW(UserHolder::ReplaceUser(nullptr), Game::ArgumentNullException);
    EXPECT_EQ(UserHolder::User(), second.get());
    UserHolder::ResetUser();
    EXPECT_FALSE(UserHolder::IsInitialized());
}

TEST_F(UserTest, ReplacedEventsObjectSilencesTheOldSubscribers)
{
    auto user = MakeUser();
    Heard<int> old(user->Events().LevelChanged());
    // A subscription belongs to the events object it was made on, so `fresh` has to be taken after
    // the swap to hear the level change.
    user->SetEvents(std::make_shared<Game::UserEvents>());
    Heard<int> fresh(user->Events().LevelChanged());
    user->SetLevel(2);
    EXPECT_TRUE(old.values.empty());
    EXPECT_EQ(fresh.values, std::vector<int>{2});
}

TEST_F(UserTest, AModelRebuiltFromItsRecordEqualsTheOriginal)
{
    PUser record = TestSupport::FixtureUserRecord();
    *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
    *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 2, 10);
    *record.add_boosters() = TestSupport::FixtureBoosterRecord("cb_basic", 5);
    *record.add_boardchests() = TestSupport::FixtureBoosterRecord("cb_chest", 3);
    auto user = MakeUser(record);
    // Copies the record, so the second model is built from its own data and not from the first
    // model's.
    auto reread = MakeUser(PUser(user->ProtoData()));
    // Comparing the serialized bytes covers the whole record at once, including fields with no
    // check of their own below.
    EXPECT_EQ(reread->ProtoData().SerializeAsString(), user->ProtoData().SerializeAsString());
    EXPECT_EQ(reread->Pets().size(), 1u);
    EXPECT_EQ(reread->Skills().size(), 1u);
    EXPECT_EQ(reread->Boosters().size(), 1u);
    EXPECT_EQ(reread->BoardChests().size(), 1u);
    EXPECT_EQ(reread->CoinsRP().Value(), user->CoinsRP().Value());
    EXPECT_EQ(reread->LevelRP().Value(), user->LevelRP().Value());
}

TEST(UserEventsTest, HandlerEventsWithoutHandlersDoNothingAndDifferencesArePlain)
{
    Game::UserEvents events;
    // No handler is attached yet; getting past these two calls is the check.
    events.OnResourceChanged(Game::ResourceChangedEventArgs(1, 2, "rs_gold"));
    events.OnAddQuestItem({"item", 1});
    std::vector<int> deltas;
    auto subscription =
        events.SubscribeResourceChanged([&](const Game::UserEvents& sender, const Game::ResourceChangedEventArgs& e) {
            EXPECT_EQ(&sender, &events);
            deltas.push_back(e.DeltaAmount());
        });
    events.OnResourceChanged(Game::ResourceChangedEventArgs(20, 50, "rs_gold"));
    events.OnResourceChanged(Game::ResourceChangedEventArgs(5, 5, "rs_gold"));
    // The delta is the first amount minus the second: 20 - 50 = -30. The pair 5 and 5 still
    // reaches the handler, as 0.
    EXPECT_EQ(deltas, (std::vector<int>{-30, 0}));
    // The last number minus the one before it: 5 - 7 = -2, negative when there is too little.
    EXPECT_EQ((Game::SpendResourceFailedEventArgs{"rs_gold", 7, 5}).NotEnoughCount(), -2);

    std::vector<int> late;
    // Sent before anyone subscribes, so a stream that replayed its last value would put 3 into
    // `late`.
    events.LevelChangedSubject.OnNext(3);
    auto lateSubscription = events.LevelChanged().Subscribe([&](const int& v) { late.push_back(v); });
    EXPECT_TRUE(late.empty()) << "streams keep no last value";
}
