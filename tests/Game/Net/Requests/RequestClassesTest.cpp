/*
 * Checks the request classes without performing any request: each one is constructed, and its
 * envelope, flags and log text are read back. A table of factories drives the check of envelope
 * cases, which is compared with the protobuf schema itself, so schema and table have to change
 * together. The other tests look at single classes for optional arguments, text form, masking and
 * clamping. The fixture swaps in a fixed object value reader, since IncRegenerableValueRequest
 * consults the installed reader while it is being constructed and throws when there is none.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Net/Requests/Initialization/AuthorizeRequest.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"
#include "Game/Net/Requests/Saves/SaveUserRequest.h"
#include "Game/Net/Requests/Saves/LoadUserRequest.h"
#include "Game/Net/Requests/Saves/ResetUserRequest.h"
#include "Game/Net/Requests/Saves/GetUserSavesRequest.h"
#include "Game/Net/Requests/Boosters/OpenBoosterCardRequest.h"
#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/Net/Requests/Battle/StartBattleRequest.h"
#include "Game/Net/Requests/Battle/FinishBattleRequest.h"
#include "Game/Net/Requests/Battle/AbortBattleRequest.h"
#include "Game/Net/Requests/Dungeons/StartDungeonRequest.h"
#include "Game/Net/Requests/Dungeons/FinishDungeonRequest.h"
#include "Game/Net/Requests/Dungeons/OpenDungeonChestRequest.h"
#include "Game/Net/Requests/Cards/UpgradeCardEntityRequest.h"
#include "Game/Net/Requests/Cards/ActivateAltarRequest.h"
#include "Game/Net/Requests/Cards/ObtainAltarRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueForAllObjectsRequest.h"
#include "Game/Net/Requests/Regeneration/UseObjectsValueRegenRequest.h"
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"
#include "Game/Net/Requests/Regeneration/TryRegenObjectsValueRequest.h"
#include "Game/Net/Requests/Regeneration/FillBottleRequest.h"
#include "Game/Net/Requests/Profile/SetBattleTeamRequest.h"
#include "Game/Net/Requests/Profile/SetNicknameRequest.h"
#include "Game/Net/Requests/Profile/SetPlayerAvatarRequest.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"
#include "Game/Net/Requests/Profile/ChangeUserParamsRequest.h"
#include "Game/Net/Requests/Profile/DeleteUserAlertRequest.h"
#include "Game/Net/Requests/Shop/BuyShopItemRequest.h"
#include "Game/Net/Requests/Shop/TakeDailyTaskRewardRequest.h"
#include "Game/Net/Requests/Shop/TryGetNewDailyEventsRequest.h"
#include "Game/Net/Requests/Quests/TalkWithQuestGiverRequest.h"
#include "Game/Net/Requests/Quests/LocalStartNewQuestsRequest.h"
#include "Game/Net/Requests/Quests/FinishShowConversationRequest.h"
#include "Game/Net/Requests/Quests/FinishPlayCutsceneRequest.h"
#include "Game/Net/Requests/Quests/FinishTutorialRequest.h"
#include "Game/Net/Requests/Quests/ChangeBarksRequest.h"
#include "Game/Net/Requests/Quests/ChangeQuestGiverRequest.h"
#include "Game/Net/Requests/Arena/GetArenaDivisionInfoRequest.h"
#include "Game/Net/Requests/Arena/GetArenaOpponentsInfoRequest.h"
#include "Game/Net/Requests/Map/LoadLevelRequest.h"
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"
#include "Game/Net/Requests/Map/ApplySupplyPatrolRequest.h"
#include "Game/Net/Requests/Cheats/AddPetRequest.h"
#include "Game/Net/Requests/Cheats/RemovePetRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddBoosterRequest.h"
#include "Game/Net/Requests/Cheats/AddResourceRequest.h"
#include "Game/Net/Requests/Cheats/AddTimeRequest.h"
#include "Game/Net/Requests/Cheats/AddPetSlotCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaPointsRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaAttacksRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaDefensesRequest.h"
#include "Game/Net/Requests/Cheats/AdminFinishQuestRequest.h"
#include "Game/Net/Requests/Cheats/AdminStartQuestRequest.h"
#include "Game/Net/Requests/Cheats/AdminRegeneratePatrolRequest.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Net/NetTestSupport.h"

namespace TestSupport {
namespace {

using namespace Game;

// One line of the class table. ROW fills it by position, so the order of these members must match
// the order in the macro.
struct Row {
    // Builds a fresh request on each call; filling the table constructs no request yet.
    std::function<std::shared_ptr<IRequest>()> make;
    std::string className;
    // The protobuf field number of the message inside the envelope's Data oneof. The generated
    // case enum uses the same numbers, which lets one value be compared with both Data_case() and
    // the descriptor.
    int caseNumber;
    // The field's name in the schema, kept apart from className because the two can differ:
    // OpenDungeonChestRequest travels as OpenDungeonChest.
    std::string caseName;
    bool isBackground;
};

PBattleArgs SomeBattleArgs()
{
    PBattleArgs args;
    args.set_roomkind("room_1");
    return args;
}

// Makes a Row from a class and its constructor arguments. The class name is stringized from the
// type, so the two can't drift apart. The arguments are variadic, so commas inside a braced list
// such as {"b1", "b2"} pass through, and leaving them out calls the default constructor. They are
// evaluated when make runs, and a local they name, such as card, is captured by copy at the time
// the row is written.
#define ROW(Class, number, caseName, background, ...)                                                                  \
    Row                                                                                                                \
    {                                                                                                                  \
        [=] { return std::shared_ptr<IRequest>(std::make_shared<Class>(__VA_ARGS__)); }, #Class, number, caseName,     \
            background                                                                                                 \
    }

// Fixture that replaces the source of current and maximum values, so that clamping has known
// numbers and needs no player. The reader is shared static state, hence the swap in SetUp and the
// restore in TearDown.
class RequestClassesTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        previousReader = IncRegenerableValueRequest::SetObjectValueReader(
            [](PRegenerableObjectType, const std::string& kind) -> IncRegenerableValueRequest::ObjectValue {
                // Current value first, maximum second: un_full has no room left, while every other
                // kind has 10 to gain and 90 to lose.
                if (kind == "un_full") return {100, 100};
                return {90, 100};
            });
    }
    void TearDown() override
    {
        // Undoes the swap for the tests that follow, including the case where a test has meanwhile
        // set the reader to null. The kept reader is moved out, so this runs once per SetUp.
        IncRegenerableValueRequest::SetObjectValueReader(std::move(previousReader));
        NetTest::TearDown();
    }

    IncRegenerableValueRequest::ObjectValueReader previousReader;
};

// Runs the table in two passes: first the set of case numbers against the schema, then each class
// on its own. "At once" means that the envelope is already filled when the constructor returns,
// with no later build step.
TEST_F(RequestClassesTest, EveryClassBuildsItsOwnCaseAtOnceWithIdMinusOne)
{
    // Must be filled before the table, because the upgrade row copies it as it stands at that
    // point.
    PBaseCard card;
    card.set_type(PBaseCardType_Ability);
    card.set_kind("ab_fire");
    const std::vector<Row> rows = {
        ROW(AuthorizeRequest, 1, "AuthorizeRequest", false, "device", 101, std::nullopt, PMarket_GoolePlayService),
        ROW(InitRequest, 2, "InitRequest", false),
        ROW(AddPetRequest, 100, "AddPetRequest", false, "un_cat"),
        ROW(RemovePetRequest, 101, "RemovePetRequest", false, "un_cat"),
        ROW(UpgradeCardEntityRequest, 110, "UpgradeCardEntityRequest", false, card, std::string("un_cat")),
        ROW(AddUserSkillRequest, 120, "AddUserSkillRequest", false, "oc_fire"),
        ROW(AddUserSkillCardsRequest, 121, "AddUserSkillCardsRequest", false, "oc_fire", 3),
        ROW(AddBoosterRequest, 130, "AddBoosterRequest", false, "cb_1", PBoosterSourceType{}),
        ROW(DropBoosterRequest, 131, "DropBoosterRequest", false, "cb_1"),
        ROW(OpenBoosterCardRequest, 132, "OpenBoosterCardRequest", false, std::string("cb_1"), 2),
        ROW(IncRegenerableValueRequest, 140, "IncRegenerableValueRequest", false, PRegenerableObjectType_Pet_Health,
            "un_cat", 5, false),
        ROW(IncRegenerableValueForAllObjectsRequest, 141, "IncRegenerableValueForAllObjectsRequest", false,
            PRegenerableObjectType_Pet_Health, std::vector<std::string>{"un_cat"}),
        ROW(UseObjectsValueRegenRequest, 142, "UseObjectsValueRegenRequest", false, PRegenerableObjectType_Skill_Energy,
            true, std::vector<std::string>{}),
        ROW(TryRecoveryBottleRequest, 150, "TryRecoveryBottleRequest", true, PBottleType_Elixir, true),
        ROW(TryRegenObjectsValueRequest, 151, "TryRegenObjectsValueRequest", false, PRegenerableObjectType_Pet_Health),
        ROW(BuyShopItemRequest, 160, "BuyShopItemRequest", false, "rs_gold_1"),
        ROW(TakeDailyTaskRewardRequest, 162, "TakeDailyTaskRewardRequest", false, "dt_1"),
        ROW(TryGetNewDailyEventsRequest, 163, "TryGetNewDailyEventsRequest", true, "timer"),
        ROW(GetArenaDivisionInfoRequest, 170, "GetArenaDivisionInfoRequest", true),
        ROW(GetArenaOpponentsInfoRequest, 171, "GetArenaOpponentsInfoRequest", true, true),
        ROW(ActivateAltarRequest, 190, "ActivateAltarRequest", false, "un_cat"),
        ROW(ObtainAltarRequest, 191, "ObtainAltarRequest", false),
        ROW(SetBattleTeamRequest, 200, "SetBattleTeamRequest", false, std::vector<PBattleTeamItems>(2)),
        ROW(SetNicknameRequest, 201, "SetNicknameRequest", false, std::string("Ann")),
        ROW(SetPlayerAvatarRequest, 202, "SetPlayerAvatarRequest", false, std::string("av_1")),
        ROW(MarkHUDButtonAsViewedRequest, 400, "MarkHUDButtonAsViewedRequest", true, PHUDButtonType_Shop),
        ROW(StartBattleRequest, 500, "StartBattleRequest", false, SomeBattleArgs(), std::vector<std::string>{"un_cat"},
            std::vector<PBattleEnemy>(1), std::vector<std::string>{}),
        ROW(FinishBattleRequest, 501, "FinishBattleRequest", false, SomeBattleArgs(), PBattleResult{},
            std::vector<PBattlePetHP>(1), std::vector<PBattlePetHP>(2), std::vector<PBattleOnyraCard>{}, 1,
            PBattleStats()),
        ROW(AbortBattleRequest, 502, "AbortBattleRequest", false),
        ROW(TalkWithQuestGiverRequest, 540, "TalkWithQuestGiverRequest", false, "ch_anna"),
        ROW(LocalStartNewQuestsRequest, 541, "LocalStartNewQuestsRequest", false),
        ROW(FinishShowConversationRequest, 542, "FinishShowConversationRequest", false, "file", "name"),
        ROW(FinishPlayCutsceneRequest, 543, "FinishPlayCutsceneRequest", false, "cut_1"),
        ROW(FinishTutorialRequest, 544, "FinishTutorialRequest", false, PTutorialKind{}),
        ROW(ChangeBarksRequest, 545, "ChangeBarksRequest", false, "ch_anna", std::vector<std::string>{"b1", "b2"}),
        ROW(ChangeQuestGiverRequest, 546, "ChangeQuestGiverRequest", false, PQuestGiver()),
        ROW(LoadLevelRequest, 550, "LoadLevelRequest", false, "city1_loc1", PLevelType_Location),
        ROW(SetCurrentRoomRequest, 551, "SetCurrentRoomRequest", false, "city1_loc1", "room_1"),
        ROW(StartDungeonRequest, 552, "StartDungeonRequest", false, "dg_1", PDungeonDifficult{}),
        ROW(FinishDungeonRequest, 553, "FinishDungeonRequest", false, "dg_1", true),
        ROW(OpenDungeonChestRequest, 554, "OpenDungeonChest", false, "room_1"),
        ROW(ApplySupplyPatrolRequest, 560, "ApplySupplyPatrolRequest", false, "room_1", PPatrolSupplyKind{},
            std::vector<PPatrolPetHealth>(1), std::vector<PPatrolSpellEnergy>(1)),
        ROW(SetStageRequest, 600, "SetStageRequest", false, PStage{}),
        ROW(ChangeUserParamsRequest, 650, "ChangeUserParamsRequest", false, "key", "value"),
        ROW(DeleteUserAlertRequest, 700, "DeleteUserAlertRequest", false, 7),
        ROW(AddResourceRequest, 900, "AddResourceRequest", false, PResource()),
        ROW(AddTimeRequest, 901, "AddTimeRequest", false, std::uint64_t{3600}),
        ROW(AddPetSlotCardsRequest, 902, "AddPetSlotCardsRequest", false, "un_cat", 1, 5),
        ROW(AddArenaPointsRequest, 903, "AddArenaPointsRequest", false, "u_1", 10),
        ROW(AddArenaAttacksRequest, 904, "AddArenaAttacksRequest", false, 1),
        ROW(AddArenaDefensesRequest, 905, "AddArenaDefensesRequest", false, 1),
        ROW(ResetUserRequest, 906, "ResetUserRequest", false),
        ROW(FillBottleRequest, 907, "FillBottleRequest", false, PBottleType_Elixir, -5),
        ROW(AdminFinishQuestRequest, 908, "AdminFinishQuestRequest", false, "q_1"),
        ROW(AdminStartQuestRequest, 909, "AdminStartQuestRequest", false, "q_1"),
        ROW(AdminRegeneratePatrolRequest, 910, "AdminRegeneratePatrolRequest", false, true),
        ROW(SaveUserRequest, 990, "SaveUserRequest", false, "save_1"),
        ROW(LoadUserRequest, 991, "LoadUserRequest", false, "save_1"),
        ROW(GetUserSavesRequest, 992, "GetUserSavesRequest", false),
    };
    // An assertion that ends the test, as the comparisons below mean little with a wrong table. It
    // also backs up the set below, which merges equal numbers: with 59 rows, one repeated number
    // would leave at most 58 in the set.
    ASSERT_EQ(rows.size(), 59u);

    // Together the classes cover every case of the envelope, each once.
    std::set<int> schemaCases;
    const auto* oneof = PRequest::descriptor()->FindOneofByName("Data");
    // The expected numbers come from the descriptor at run time, so a case added to the schema
    // without a class in the table fails the comparison, and so does a row whose case the schema
    // lacks.
    for (int i = 0; i < oneof->field_count(); ++i) schemaCases.insert(oneof->field(i)->number());
    std::set<int> classCases;
    for (const Row& row : rows) classCases.insert(row.caseNumber);
    EXPECT_EQ(classCases, schemaCases);

    int background = 0;
    for (const Row& row : rows) {
        // The loop checks all the classes on the same lines; the trace adds the class name to a
        // failure message.
        SCOPED_TRACE(row.className);
        // Here the constructor runs. The row of IncRegenerableValueRequest needs the fixture's
        // reader to be in place by now.
        const std::shared_ptr<IRequest> request = row.make();
        EXPECT_EQ(request->ClassName(), row.className);
        EXPECT_EQ(static_cast<int>(request->ProtoRequest().Data_case()), row.caseNumber);
        // Looks the set field up by name in the Data oneof, so a renamed schema field is noticed
        // even if its number stays.
        EXPECT_EQ(Protocol::CaseName(request->ProtoRequest(), "Data"), row.caseName);
        EXPECT_EQ(request->IsBackground(), row.isBackground);
        // -1 is the id of a request that has not been given one; SetId changes it later.
        EXPECT_EQ(request->Id(), -1);
        background += request->IsBackground() ? 1 : 0;
    }
    // A second guard on the flag: if a class and its row were changed together, the check per row
    // would still pass, but this total would move.
    EXPECT_EQ(background, 5);
}

// Covers how optional arguments reach the message. A protobuf string can't hold a null, so a
// missing text becomes the empty string, whereas the card index is a message field of its own and
// can be truly absent.
TEST_F(RequestClassesTest, ArgumentsFillTheirFieldsAndAMissingTextIsSentEmpty)
{
    EXPECT_EQ(OpenBoosterCardRequest(std::nullopt, std::nullopt).ProtoData().boosterkind(), "");
    EXPECT_FALSE(OpenBoosterCardRequest(std::nullopt, std::nullopt).ProtoData().has_cardindex());
    // Index 0 is a real choice and must stay distinct from no index. A plain integer field would
    // read 0 in both cases; here has_cardindex() tells them apart.
    const OpenBoosterCardRequest second("cb_1", 0);
    EXPECT_TRUE(second.ProtoData().has_cardindex());
    EXPECT_EQ(second.ProtoData().cardindex().value(), 0);
    EXPECT_EQ(SetNicknameRequest(std::nullopt).ProtoData().nickname(), "");
    EXPECT_EQ(SetPlayerAvatarRequest(std::nullopt).ProtoData().avatar(), "");

    // The card itself is not sent: the request takes over its type and kind as separate fields.
    // Without a pet the pet kind is empty.
    PBaseCard card;
    card.set_type(PBaseCardType_OnyraCard);
    card.set_kind("oc_fire");
    const UpgradeCardEntityRequest upgrade(card, std::nullopt);
    EXPECT_EQ(upgrade.ProtoData().type(), PBaseCardType_OnyraCard);
    EXPECT_EQ(upgrade.ProtoData().kind(), "oc_fire");
    EXPECT_EQ(upgrade.ProtoData().petkind(), "");

    // The request carries a flag and not the level type: a dungeon gives true, a patrol gives
    // false.
    EXPECT_TRUE(LoadLevelRequest("dg_map", PLevelType_Dungeon).ProtoData().isdungeon());
    EXPECT_FALSE(LoadLevelRequest("pt_map", PLevelType_Patrol).ProtoData().isdungeon());
    EXPECT_EQ(TryGetNewDailyEventsRequest("from timer").DebugInfo(), "from timer");

    // A named object, because the two iterators below must come from one message that outlives the
    // comparison. The matcher also checks the order of the barks.
    const ChangeBarksRequest barks("ch_anna", {"b1", "b2"});
    EXPECT_THAT(std::vector<std::string>(barks.ProtoData().barks().begin(), barks.ProtoData().barks().end()),
                testing::ElementsAre("b1", "b2"));
    // The message read back is the one in the envelope.
    EXPECT_EQ(&barks.ProtoData(), &barks.ProtoRequest().changebarksrequest());
    // Two classes with the same argument, told apart by their case. Reading a case that is not set
    // yields a default message with an empty kind, so these checks would also fail if either class
    // filled the other's case.
    const AddPetRequest add("un_cat");
    const RemovePetRequest remove("un_cat");
    EXPECT_EQ(add.ProtoRequest().addpetrequest().kind(), "un_cat");
    EXPECT_EQ(remove.ProtoRequest().removepetrequest().kind(), "un_cat");
}

// Pins the log text of a request. One request is compared in full, so a change of spacing, line
// breaks or field order fails here; the others are checked for the parts that depend on their
// local data.
TEST_F(RequestClassesTest, TheTextFormShowsTheClassIdFlagMessageAndLocalData)
{
    AddPetRequest request("un_cat");
    // An id other than -1 shows that the text is made from the current state and not fixed at
    // construction.
    request.SetId(4);
    EXPECT_EQ(
        request.GetFormattedInfo(),
        "[AddPetRequest (id=4): \n IsBackground=False, \n proto:\n{\n    \"Kind\":\"un_cat\"\n},\n localData=\n]");
    EXPECT_EQ(request.ToString(), request.GetFormattedInfo());

    // Local data is a separate constructor argument beside the message fields, and the text prints
    // it after the proto part. With no local data, as above, nothing follows "localData=".
    const TryRecoveryBottleRequest bottle(PBottleType_Elixir, false, TryRecoveryBottleRequest::LocalData(7));
    EXPECT_THAT(bottle.GetFormattedInfo(), testing::HasSubstr("IsBackground=True"));
    EXPECT_THAT(bottle.GetFormattedInfo(), testing::EndsWith("localData=LocalData { OverrideLevel = 7 }\n]"));
    // The missing last value prints as nothing, which leaves two spaces before the closing brace
    // in the expected text.
    const GetArenaDivisionInfoRequest arena(GetArenaDivisionInfoRequest::LocalData(true, 3, std::nullopt));
    EXPECT_THAT(arena.GetFormattedInfo(),
                testing::HasSubstr("LocalData { IsNeedRegeneration = True, OverrideArenaLeague = 3, "
                                   "OverrideArenaPointsChangedTime =  }"));

    // Brackets inside a text value do not break the layout of the log text.
    EXPECT_THAT(SetNicknameRequest(std::string("}}]")).GetFormattedInfo(), testing::HasSubstr("}}]"));
}

// Checks that masking touches the log text alone: the message must keep the full device id, while
// the text may show no more than its end.
TEST_F(RequestClassesTest, TheAuthorizeRequestShowsItsDeviceAndMarketUserOnlyMasked)
{
    PMarketUser user;
    user.set_id("market-user-0042");
    user.set_name("Player Name Here");
    const AuthorizeRequest request("device-1234567890", 101, user, PMarket_GoolePlayService);
    // Read before the text is examined, to show that the value to be sent is whole.
    EXPECT_EQ(request.ProtoData().deviceid(), "device-1234567890");
    const std::string text = request.GetFormattedInfo();
    // None of the three values may appear unshortened anywhere in the text, whichever field prints
    // it.
    for (const char* secret : {"device-1234567890", "market-user-0042", "Player Name Here"})
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(secret)));
    // The device id has 17 characters: 13 become stars and the last 4 stay, so log entries can
    // still be matched to a device.
    EXPECT_THAT(text, testing::HasSubstr("*************7890"));
    // A field that identifies nobody stays readable, so the message as a whole is not blanked out.
    EXPECT_THAT(text, testing::HasSubstr("\"ProtoVersion\":101"));
}

// Tests the clamp with the fixture's fixed numbers, first through built requests, then through
// CalcNewValue directly, and last with no reader at all.
TEST_F(RequestClassesTest, APourSendsTheChangeThatSurvivesTheClamp)
{
    struct Case {
        std::string kind;
        int delta;
        int sent;
    };
    // From 90 of 100, a change of 30 would reach 120 and is cut to 100, so 10 is sent; 1 fits as
    // it is; -500 stops at 0, so -90 is sent. un_full already stands at 100, so its request is
    // built with a change of 0 and not refused.
    for (const Case& c :
         {Case{"un_cat", 30, 10}, Case{"un_cat", 1, 1}, Case{"un_full", 1, 0}, Case{"un_cat", -500, -90}}) {
        const IncRegenerableValueRequest request(PRegenerableObjectType_Pet_Health, c.kind, c.delta, false);
        EXPECT_EQ(request.ProtoData().deltavalue(), c.sent) << c.kind << " " << c.delta;
        EXPECT_EQ(request.ProtoData().objectkind(), c.kind);
    }
    // Output argument for the value before the change. CalcNewValue returns the clamped new value,
    // so 100 and 90 here give the same change of 10 as the first case above.
    int current = 0;
    EXPECT_EQ(IncRegenerableValueRequest::CalcNewValue(PRegenerableObjectType_Skill_Energy, "oc_fire", 30, current),
              100);
    EXPECT_EQ(current, 90);
    try {
        // The fixture's reader answers for any type, so this refusal must come from CalcNewValue
        // itself.
        IncRegenerableValueRequest::CalcNewValue(PRegenerableObjectType_Unset, "un_cat", 1, current);
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        // The message prints the type without its enum prefix and quotes the kind, so the wording
        // is part of what is checked.
        EXPECT_EQ(std::string(e.what()), "unexpected objectType=Unset, objectKind='un_cat'");
    }
    // Without the player model there is nothing to clamp against.
    IncRegenerableValueRequest::SetObjectValueReader(nullptr);
    // The same arguments work with a reader in place, so the missing reader alone causes the
    // exception, and it already comes from the constructor. TearDown puts the kept reader back.
    EXPECT_THROW(IncRegenerableValueRequest(PRegenerableObjectType_Pet_Health, "un_cat", 1, true),
                 InvalidOperationException);
}

} // namespace
} // namespace TestSupport
