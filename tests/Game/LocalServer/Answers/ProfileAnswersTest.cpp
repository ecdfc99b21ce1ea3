/*
 * Sends profile requests through the Answer helper and compares the error text, the event kinds
 * and the fields of the first event. Requests that need no prepared player state share one table
 * of cases. The parameter and alert requests have tests of their own, because their answers depend
 * on what the player already holds.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/LocalServer/Answers/AnswerTableSupport.h"
#include "Game/Net/Requests/Profile/ChangeUserParamsRequest.h"
#include "Game/Net/Requests/Profile/DeleteUserAlertRequest.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Requests/Profile/SetBattleTeamRequest.h"
#include "Game/Net/Requests/Profile/SetNicknameRequest.h"
#include "Game/Net/Requests/Profile/SetPlayerAvatarRequest.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"

// The profile answers echo their request as the one event that makes the change.

namespace {

using namespace Game;
using TestSupport::Kinds;

class ProfileAnswersTest : public TestSupport::AnswerTableTest {};

// The values are taken by value so that each string can be moved into the message. Their order is
// kept, which the team case relies on when it reads values(1).
PBattleTeamItems Team(PBattleTeamItemsType type, std::vector<std::string> values)
{
    PBattleTeamItems items;
    items.set_type(type);
    for (auto& value : values) items.add_values(std::move(value));
    return items;
}

} // namespace

TEST_F(ProfileAnswersTest, EachAnswerEchoesItsOneEvent)
{
    struct Case {
        std::string name;
        // A factory rather than a finished request: each request is created in its own loop turn,
        // owned there and destroyed at its end.
        std::function<std::unique_ptr<IRequest>()> make;
        std::string kind;
        std::function<void(const PProtoEvent&)> check;
    };
    // The two nickname rows differ in one point: a missing nickname is answered as an empty
    // string, with the same event kind and no error.
    const std::vector<Case> cases{
        {"team",
         [] {
             return std::make_unique<SetBattleTeamRequest>(
                 std::vector<PBattleTeamItems>{Team(PBattleTeamItemsType_Pets, {"un_cat", "un_dog"}),
                                               Team(PBattleTeamItemsType_Skills, {"oc_fire"})});
         },
         "BattleTeamChangedProtoEvent",
         [](const PProtoEvent& e) {
             // A failed ASSERT returns from this lambda only. It keeps the lines below from
             // indexing missing items, while the loop goes on to the next case.
             ASSERT_EQ(e.battleteamchangedprotoevent().items_size(), 2);
             EXPECT_EQ(e.battleteamchangedprotoevent().items(0).type(), PBattleTeamItemsType_Pets);
             EXPECT_EQ(e.battleteamchangedprotoevent().items(0).values(1), "un_dog");
             EXPECT_EQ(e.battleteamchangedprotoevent().items(1).values(0), "oc_fire");
         }},
        {"no nickname", [] { return std::make_unique<SetNicknameRequest>(std::nullopt); },
         "UserNicknameChangedProtoEvent",
         [](const PProtoEvent& e) { EXPECT_EQ(e.usernicknamechangedprotoevent().nickname(), ""); }},
        {"nickname", [] { return std::make_unique<SetNicknameRequest>("Mira"); }, "UserNicknameChangedProtoEvent",
         [](const PProtoEvent& e) { EXPECT_EQ(e.usernicknamechangedprotoevent().nickname(), "Mira"); }},
        {"avatar", [] { return std::make_unique<SetPlayerAvatarRequest>("avatar_7"); },
         "UserPlayerAvatarChangedProtoEvent",
         [](const PProtoEvent& e) { EXPECT_EQ(e.userplayeravatarchangedprotoevent().playeravatar(), "avatar_7"); }},
        {"viewed", [] { return std::make_unique<MarkHUDButtonAsViewedRequest>(PHUDButtonType_Shop); },
         "HUDNotificationsChangedProtoEvent",
         [](const PProtoEvent& e) {
             EXPECT_EQ(e.hudnotificationschangedprotoevent().buttontype(), PHUDButtonType_Shop);
             // Marking a button as viewed turns its notification off, so the event must say there
             // is nothing new.
             EXPECT_FALSE(e.hudnotificationschangedprotoevent().hasnew());
         }},
        {"stage", [] { return std::make_unique<SetStageRequest>(PStage_ShopTutorial); }, "UserStageChangedProtoEvent",
         [](const PProtoEvent& e) { EXPECT_EQ(e.userstagechangedprotoevent().stage(), PStage_ShopTutorial); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        const auto answer = Answer(*request);
        EXPECT_EQ(answer.error, "");
        // Must stop the test on a mismatch, since the check below reads event 0 and needs it to be
        // of the expected kind.
        ASSERT_EQ(answer.kinds, Kinds{c.kind});
        c.check(answer.response.protoevents(0));
    }
    // Running in the background is a property of the request, not of its answer, so it is checked
    // outside the table.
    EXPECT_TRUE(MarkHUDButtonAsViewedRequest(PHUDButtonType_Shop).IsBackground());
    EXPECT_FALSE(SetNicknameRequest("x").IsBackground());
}

TEST_F(ProfileAnswersTest, AParameterIsWrittenBeforeTheWholeMapIsAnswered)
{
    // Two parameters are needed to tell a whole map from a single change: only "a" is changed, yet
    // "b" must come back too.
    user->AddParam("a", "1");
    user->AddParam("b", "5");
    ChangeUserParamsRequest request("a", "2");
    const auto answer = Answer(request);
    ASSERT_EQ(answer.kinds, Kinds{"ChangeUserParamsProtoEvent"});
    const auto& params = answer.response.protoevents(0).changeuserparamsprotoevent().params();
    EXPECT_EQ(params.size(), 2U);
    EXPECT_EQ(params.at("a"), "2");
    EXPECT_EQ(params.at("b"), "5");
    // The model already holds the new value although no event was processed; the write happens
    // while the answer is made.
    EXPECT_EQ(user->UserParams().at("a"), "2");
}

TEST_F(ProfileAnswersTest, AnAlertIsDeletedOnceAndAnUnknownOneIsRefusedByItsId)
{
    PUserAlert alert;
    alert.set_id(7);
    // Calling the mutable accessor is enough to mark the arena part as present; its fields keep
    // their defaults.
    alert.mutable_arenaalert();
    user->AddAlert(alert);

    DeleteUserAlertRequest known(7);
    const auto answer = Answer(known);
    EXPECT_EQ(answer.error, "");
    ASSERT_EQ(answer.kinds, Kinds{"UserAlertDeletedProtoEvent"});
    EXPECT_EQ(answer.response.protoevents(0).useralertdeletedprotoevent().alertid(), 7);

    // Id 8 was never added. The refusal names the id and carries no events, so a caller has only
    // the error to act on.
    DeleteUserAlertRequest unknown(8);
    const auto refused = Answer(unknown);
    EXPECT_EQ(refused.error, "the player has no alert with id=8");
    EXPECT_TRUE(refused.kinds.empty());
}
