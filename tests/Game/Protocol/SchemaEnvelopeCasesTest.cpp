// The cases of the request and event envelopes: the number, name and body type of every case, written out here
// independently of the schema files. A case with a wrong number, name or body type, a missing or an extra case fails.

#include "SchemaTestHelpers.h"

#include "game_proto.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::OneofDescriptor;
using google::protobuf::util::MessageDifferencer;

struct EnvelopeCase {
    int number;
    const char* name;
    const char* body; // the body message, or "string" for the one bare-string event case
    int generatedCase;
};

const std::vector<EnvelopeCase>& RequestCases()
{
    static const std::vector<EnvelopeCase> cases = {
        {1, "AuthorizeRequest", "PAuthorizeRequest", PRequest::kAuthorizeRequest},
        {2, "InitRequest", "PInitRequest", PRequest::kInitRequest},
        {100, "AddPetRequest", "PCheatPetRequest", PRequest::kAddPetRequest},
        {101, "RemovePetRequest", "PCheatPetRequest", PRequest::kRemovePetRequest},
        {110, "UpgradeCardEntityRequest", "PUpgradeCardEntityRequest", PRequest::kUpgradeCardEntityRequest},
        {120, "AddUserSkillRequest", "PAddUserSkillRequest", PRequest::kAddUserSkillRequest},
        {121, "AddUserSkillCardsRequest", "PAddUserSkillCardsRequest", PRequest::kAddUserSkillCardsRequest},
        {130, "AddBoosterRequest", "PAddBoosterRequest", PRequest::kAddBoosterRequest},
        {131, "DropBoosterRequest", "PDropBoosterRequest", PRequest::kDropBoosterRequest},
        {132, "OpenBoosterCardRequest", "POpenBoosterCardRequest", PRequest::kOpenBoosterCardRequest},
        {140, "IncRegenerableValueRequest", "PIncRegenerableValueRequest", PRequest::kIncRegenerableValueRequest},
        {141, "IncRegenerableValueForAllObjectsRequest", "PIncRegenerableValueForAllObjectsRequest",
         PRequest::kIncRegenerableValueForAllObjectsRequest},
        {142, "UseObjectsValueRegenRequest", "PUseObjectsValueRegenRequest", PRequest::kUseObjectsValueRegenRequest},
        {150, "TryRecoveryBottleRequest", "PTryRecoveryBottleRequest", PRequest::kTryRecoveryBottleRequest},
        {151, "TryRegenObjectsValueRequest", "PTryRegenObjectsValueRequest", PRequest::kTryRegenObjectsValueRequest},
        {160, "BuyShopItemRequest", "PBuyShopItemRequest", PRequest::kBuyShopItemRequest},
        {162, "TakeDailyTaskRewardRequest", "PTakeDailyTaskRewardRequest", PRequest::kTakeDailyTaskRewardRequest},
        {163, "TryGetNewDailyEventsRequest", "PTryGetNewDailyEventsRequest", PRequest::kTryGetNewDailyEventsRequest},
        {170, "GetArenaDivisionInfoRequest", "PGetArenaDivisionInfoRequest", PRequest::kGetArenaDivisionInfoRequest},
        {171, "GetArenaOpponentsInfoRequest", "PGetArenaOpponentsInfoRequest", PRequest::kGetArenaOpponentsInfoRequest},
        {190, "ActivateAltarRequest", "PActivateAltarRequest", PRequest::kActivateAltarRequest},
        {191, "ObtainAltarRequest", "PObtainAltarRequest", PRequest::kObtainAltarRequest},
        {200, "SetBattleTeamRequest", "PSetBattleTeamRequest", PRequest::kSetBattleTeamRequest},
        {201, "SetNicknameRequest", "PSetNicknameRequest", PRequest::kSetNicknameRequest},
        {202, "SetPlayerAvatarRequest", "PSetPlayerAvatarRequest", PRequest::kSetPlayerAvatarRequest},
        {400, "MarkHUDButtonAsViewedRequest", "PMarkHUDButtonAsViewedRequest", PRequest::kMarkHUDButtonAsViewedRequest},
        {500, "StartBattleRequest", "PStartBattleRequest", PRequest::kStartBattleRequest},
        {501, "FinishBattleRequest", "PFinishBattleRequest", PRequest::kFinishBattleRequest},
        {502, "AbortBattleRequest", "PAbortBattleRequest", PRequest::kAbortBattleRequest},
        {540, "TalkWithQuestGiverRequest", "PTalkWithQuestGiverRequest", PRequest::kTalkWithQuestGiverRequest},
        {541, "LocalStartNewQuestsRequest", "PLocalStartNewQuestsRequest", PRequest::kLocalStartNewQuestsRequest},
        {542, "FinishShowConversationRequest", "PFinishShowConversationRequest",
         PRequest::kFinishShowConversationRequest},
        {543, "FinishPlayCutsceneRequest", "PFinishPlayCutsceneRequest", PRequest::kFinishPlayCutsceneRequest},
        {544, "FinishTutorialRequest", "PFinishTutorialRequest", PRequest::kFinishTutorialRequest},
        {545, "ChangeBarksRequest", "PChangeBarksRequest", PRequest::kChangeBarksRequest},
        {546, "ChangeQuestGiverRequest", "PChangeQuestGiverRequest", PRequest::kChangeQuestGiverRequest},
        {550, "LoadLevelRequest", "PLoadLevelRequest", PRequest::kLoadLevelRequest},
        {551, "SetCurrentRoomRequest", "PSetCurrentRoomRequest", PRequest::kSetCurrentRoomRequest},
        {552, "StartDungeonRequest", "PStartDungeonRequest", PRequest::kStartDungeonRequest},
        {553, "FinishDungeonRequest", "PFinishDungeonRequest", PRequest::kFinishDungeonRequest},
        {554, "OpenDungeonChest", "POpenDungeonChest", PRequest::kOpenDungeonChest},
        {560, "ApplySupplyPatrolRequest", "PApplySupplyPatrolRequest", PRequest::kApplySupplyPatrolRequest},
        {600, "SetStageRequest", "PSetStageRequest", PRequest::kSetStageRequest},
        {650, "ChangeUserParamsRequest", "PChangeUserParamsRequest", PRequest::kChangeUserParamsRequest},
        {700, "DeleteUserAlertRequest", "PDeleteUserAlertRequest", PRequest::kDeleteUserAlertRequest},
        {900, "AddResourceRequest", "PAddResourceRequest", PRequest::kAddResourceRequest},
        {901, "AddTimeRequest", "PAddTimeRequest", PRequest::kAddTimeRequest},
        {902, "AddPetSlotCardsRequest", "PAddPetSlotCardsRequest", PRequest::kAddPetSlotCardsRequest},
        {903, "AddArenaPointsRequest", "PAddArenaPointsRequest", PRequest::kAddArenaPointsRequest},
        {904, "AddArenaAttacksRequest", "PAddArenaAttacksRequest", PRequest::kAddArenaAttacksRequest},
        {905, "AddArenaDefensesRequest", "PAddArenaDefensesRequest", PRequest::kAddArenaDefensesRequest},
        {906, "ResetUserRequest", "PResetUserRequest", PRequest::kResetUserRequest},
        {907, "FillBottleRequest", "PFillBottleRequest", PRequest::kFillBottleRequest},
        {908, "AdminFinishQuestRequest", "PAdminFinishQuestRequest", PRequest::kAdminFinishQuestRequest},
        {909, "AdminStartQuestRequest", "PAdminStartQuestRequest", PRequest::kAdminStartQuestRequest},
        {910, "AdminRegeneratePatrolRequest", "PAdminRegeneratePatrolRequest", PRequest::kAdminRegeneratePatrolRequest},
        {990, "SaveUserRequest", "PSaveUserRequest", PRequest::kSaveUserRequest},
        {991, "LoadUserRequest", "PLoadUserRequest", PRequest::kLoadUserRequest},
        {992, "GetUserSavesRequest", "PGetUserSavesRequest", PRequest::kGetUserSavesRequest},
    };
    return cases;
}

const std::vector<EnvelopeCase>& EventCases()
{
    static const std::vector<EnvelopeCase> cases = {
        {1, "InitializationAuthorizedProtoEvent", "PInitializationAuthorizedProtoEvent",
         PProtoEvent::kInitializationAuthorizedProtoEvent},
        {2, "InitializationInitedProtoEvent", "PInitializationInitedProtoEvent",
         PProtoEvent::kInitializationInitedProtoEvent},
        {5, "TimeChangedProtoEvent", "PTimeChangedProtoEvent", PProtoEvent::kTimeChangedProtoEvent},
        {6, "TimeableObjectTimeChangedProtoEvent", "PTimeableObjectTimeChangedProtoEvent",
         PProtoEvent::kTimeableObjectTimeChangedProtoEvent},
        {10, "UserExpChangedProtoEvent", "PUserExpChangedProtoEvent", PProtoEvent::kUserExpChangedProtoEvent},
        {11, "UserLevelChangedProtoEvent", "PUserLevelChangedProtoEvent", PProtoEvent::kUserLevelChangedProtoEvent},
        {12, "UserResourceChangedProtoEvent", "PUserResourceChangedProtoEvent",
         PProtoEvent::kUserResourceChangedProtoEvent},
        {13, "UserSkillCardsChangedProtoEvent", "PUserSkillCardsChangedProtoEvent",
         PProtoEvent::kUserSkillCardsChangedProtoEvent},
        {20, "PetAddedProtoEvent", "PPetAddedProtoEvent", PProtoEvent::kPetAddedProtoEvent},
        {21, "PetChangedProtoEvent", "PPetChangedProtoEvent", PProtoEvent::kPetChangedProtoEvent},
        {22, "PetRemovedProtoEvent", "string", PProtoEvent::kPetRemovedProtoEvent},
        {25, "PetSlotCardsChangedProtoEvent", "PPetSlotCardsChangedProtoEvent",
         PProtoEvent::kPetSlotCardsChangedProtoEvent},
        {26, "RegenerableValueChangedProtoEvent", "PRegenerableValueChangedProtoEvent",
         PProtoEvent::kRegenerableValueChangedProtoEvent},
        {30, "UserSkillAddedProtoEvent", "PUserSkillAddedProtoEvent", PProtoEvent::kUserSkillAddedProtoEvent},
        {31, "SkillChangedProtoEvent", "PSkillChangedProtoEvent", PProtoEvent::kSkillChangedProtoEvent},
        {40, "BoosterAddedProtoEvent", "PBoosterAddedProtoEvent", PProtoEvent::kBoosterAddedProtoEvent},
        {41, "BoosterCardOpenedProtoEvent", "PBoosterCardOpenedProtoEvent", PProtoEvent::kBoosterCardOpenedProtoEvent},
        {42, "BoosterRemovedProtoEvent", "PBoosterRemovedProtoEvent", PProtoEvent::kBoosterRemovedProtoEvent},
        {50, "BattleTeamChangedProtoEvent", "PBattleTeamChangedProtoEvent", PProtoEvent::kBattleTeamChangedProtoEvent},
        {60, "SupplyPurchasedProtoEvent", "PSupplyPurchasedProtoEvent", PProtoEvent::kSupplyPurchasedProtoEvent},
        {63, "NewSuppliesReceivedProtoEvent", "PNewSuppliesReceivedProtoEvent",
         PProtoEvent::kNewSuppliesReceivedProtoEvent},
        {64, "ConsumablePurchasesChangedProtoEvent", "PConsumablePurchasesChangedProtoEvent",
         PProtoEvent::kConsumablePurchasesChangedProtoEvent},
        {65, "ConsumablePurchasesClearedProtoEvent", "PConsumablePurchasesClearedProtoEvent",
         PProtoEvent::kConsumablePurchasesClearedProtoEvent},
        {66, "DailyChestTakenProtoEvent", "PDailyChestTakenProtoEvent", PProtoEvent::kDailyChestTakenProtoEvent},
        {68, "NewDailyChestReceivedProtoEvent", "PNewDailyChestReceivedProtoEvent",
         PProtoEvent::kNewDailyChestReceivedProtoEvent},
        {69, "NewDailyTasksReceivedProtoEvent", "PNewDailyTasksReceivedProtoEvent",
         PProtoEvent::kNewDailyTasksReceivedProtoEvent},
        {70, "ArenaNewDayReceivedProtoEvent", "PArenaNewDayReceivedProtoEvent",
         PProtoEvent::kArenaNewDayReceivedProtoEvent},
        {71, "ArenaPassedAttacksChangedProtoEvent", "PArenaPassedAttacksChangedProtoEvent",
         PProtoEvent::kArenaPassedAttacksChangedProtoEvent},
        {72, "ArenaPassedDefensesChangedProtoEvent", "PArenaPassedDefensesChangedProtoEvent",
         PProtoEvent::kArenaPassedDefensesChangedProtoEvent},
        {74, "ArenaDivisionInfoChangedProtoEvent", "PArenaDivisionInfoChangedProtoEvent",
         PProtoEvent::kArenaDivisionInfoChangedProtoEvent},
        {75, "ArenaOpponentsInfoChangedProtoEvent", "PArenaOpponentsInfoChangedProtoEvent",
         PProtoEvent::kArenaOpponentsInfoChangedProtoEvent},
        {76, "ArenaGlobalPointsChangedProtoEvent", "PArenaGlobalPointsChangedProtoEvent",
         PProtoEvent::kArenaGlobalPointsChangedProtoEvent},
        {100, "BottleChangedProtoEvent", "PBottleChangedProtoEvent", PProtoEvent::kBottleChangedProtoEvent},
        {150, "CurrentBattleDataChangedProtoEvent", "PCurrentBattleDataChangedProtoEvent",
         PProtoEvent::kCurrentBattleDataChangedProtoEvent},
        {200, "UserPlayerAvatarChangedProtoEvent", "PUserPlayerAvatarChangedProtoEvent",
         PProtoEvent::kUserPlayerAvatarChangedProtoEvent},
        {201, "UserNicknameChangedProtoEvent", "PUserNicknameChangedProtoEvent",
         PProtoEvent::kUserNicknameChangedProtoEvent},
        {300, "HUDNotificationsChangedProtoEvent", "PHUDNotificationsChangedProtoEvent",
         PProtoEvent::kHUDNotificationsChangedProtoEvent},
        {400, "BattleStartedProtoEvent", "PBattleStartedProtoEvent", PProtoEvent::kBattleStartedProtoEvent},
        {401, "BattleFinishedProtoEvent", "PBattleFinishedProtoEvent", PProtoEvent::kBattleFinishedProtoEvent},
        {402, "BattleAbortedProtoEvent", "PBattleAbortedProtoEvent", PProtoEvent::kBattleAbortedProtoEvent},
        {450, "StartQuestProtoEvent", "PStartQuestProtoEvent", PProtoEvent::kStartQuestProtoEvent},
        {451, "CloseQuestProtoEvent", "PCloseQuestProtoEvent", PProtoEvent::kCloseQuestProtoEvent},
        {452, "ProgressQuestProtoEvent", "PProgressQuestProtoEvent", PProtoEvent::kProgressQuestProtoEvent},
        {453, "TalkWithQuestGiverCompleteProtoEvent", "PTalkWithQuestGiverCompleteProtoEvent",
         PProtoEvent::kTalkWithQuestGiverCompleteProtoEvent},
        {454, "ChangeBarksProtoEvent", "PChangeBarksProtoEvent", PProtoEvent::kChangeBarksProtoEvent},
        {455, "ChangeQuestGiverProtoEvent", "PChangeQuestGiverProtoEvent", PProtoEvent::kChangeQuestGiverProtoEvent},
        {500, "SetCurrentRoomProtoEvent", "PSetCurrentRoomProtoEvent", PProtoEvent::kSetCurrentRoomProtoEvent},
        {501, "StartDungeonProtoEvent", "PStartDungeonProtoEvent", PProtoEvent::kStartDungeonProtoEvent},
        {502, "FinishDungeonProtoEvent", "PFinishDungeonProtoEvent", PProtoEvent::kFinishDungeonProtoEvent},
        {510, "StartPatrolProtoEvent", "PStartPatrolProtoEvent", PProtoEvent::kStartPatrolProtoEvent},
        {511, "FinishPatrolProtoEvent", "PFinishPatrolProtoEvent", PProtoEvent::kFinishPatrolProtoEvent},
        {512, "ApplySupplyPatrolProtoEvent", "PApplySupplyPatrolProtoEvent", PProtoEvent::kApplySupplyPatrolProtoEvent},
        {513, "ChangePatrolPetsProtoEvent", "PChangePatrolPetsProtoEvent", PProtoEvent::kChangePatrolPetsProtoEvent},
        {520, "ChangeUserParamsProtoEvent", "PChangeUserParamsProtoEvent", PProtoEvent::kChangeUserParamsProtoEvent},
        {600, "UserStageChangedProtoEvent", "PUserStageChangedProtoEvent", PProtoEvent::kUserStageChangedProtoEvent},
        {700, "UserAlertReceivedProtoEvent", "PUserAlertReceivedProtoEvent", PProtoEvent::kUserAlertReceivedProtoEvent},
        {701, "UserAlertDeletedProtoEvent", "PUserAlertDeletedProtoEvent", PProtoEvent::kUserAlertDeletedProtoEvent},
        {800, "EmptyProtoEvent", "PEmptyProtoEvent", PProtoEvent::kEmptyProtoEvent},
        {900, "UserResetedProtoEvent", "PUserResetedProtoEvent", PProtoEvent::kUserResetedProtoEvent},
        {901, "UserSavesReceivedProtoEvent", "PUserSavesReceivedProtoEvent", PProtoEvent::kUserSavesReceivedProtoEvent},
        {902, "AdminWinBattleRewardsProtoEvent", "PAdminWinBattleRewardsProtoEvent",
         PProtoEvent::kAdminWinBattleRewardsProtoEvent},
    };
    return cases;
}

// The tag of a length-delimited field, as a varint.
std::string LengthDelimitedTag(int number)
{
    std::string out;
    unsigned value = (static_cast<unsigned>(number) << 3) | 2u;
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
    return out;
}

void ExpectTableMatchesOneof(const Descriptor* envelope, const std::vector<EnvelopeCase>& table)
{
    const OneofDescriptor* data = envelope->FindOneofByName("Data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(envelope->field_count(), data->field_count()) << "the envelope has no field outside the oneof";
    EXPECT_EQ(static_cast<size_t>(data->field_count()), table.size());
    int previous = 0;
    for (const EnvelopeCase& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_GT(row.number, previous) << "cases are declared in ascending number order";
        previous = row.number;
        EXPECT_EQ(row.generatedCase, row.number);
        const FieldDescriptor* field = envelope->FindFieldByNumber(row.number);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->name(), row.name);
        EXPECT_EQ(field->containing_oneof(), data);
        const std::string body = field->message_type() ? field->message_type()->full_name() : field->type_name();
        EXPECT_EQ(body, row.body);
    }
}

// Sets the case with an empty body, the way a request object fills its envelope.
void SelectEmptyCase(Message& envelope, const FieldDescriptor* field)
{
    if (field->type() == FieldDescriptor::TYPE_MESSAGE) {
        envelope.GetReflection()->MutableMessage(&envelope, field);
    } else {
        envelope.GetReflection()->SetString(&envelope, field, "");
    }
}

std::string SetCaseName(const Message& envelope)
{
    const OneofDescriptor* data = envelope.GetDescriptor()->FindOneofByName("Data");
    const FieldDescriptor* set = envelope.GetReflection()->GetOneofFieldDescriptor(envelope, data);
    return set ? set->name() : "None";
}

void ExpectEachCaseTravelsAndReadsBackByName(const Message& prototype, const std::vector<EnvelopeCase>& table)
{
    for (const EnvelopeCase& row : table) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Message> sent(prototype.New());
        const FieldDescriptor* field = sent->GetDescriptor()->FindFieldByNumber(row.number);
        ASSERT_NE(field, nullptr);
        SelectEmptyCase(*sent, field);
        const std::string bytes = TestSupport::Serialize(*sent);
        EXPECT_EQ(TestSupport::Hex(bytes), TestSupport::Hex(LengthDelimitedTag(row.number) + std::string(1, '\0')));

        std::unique_ptr<Message> received(prototype.New());
        ASSERT_TRUE(received->ParseFromString(bytes));
        EXPECT_EQ(SetCaseName(*received), row.name);
        EXPECT_TRUE(MessageDifferencer::Equals(*sent, *received));
    }
}

TEST(RequestEnvelope, CasesMatchTheRequestTable)
{
    ExpectTableMatchesOneof(PRequest::descriptor(), RequestCases());
}

TEST(RequestEnvelope, EachCaseWithAnEmptyBodyTravelsAsItsTagAndReadsBackByName)
{
    ExpectEachCaseTravelsAndReadsBackByName(PRequest::default_instance(), RequestCases());
}

TEST(EventEnvelope, CasesMatchTheEventTable)
{
    ExpectTableMatchesOneof(PProtoEvent::descriptor(), EventCases());
}

TEST(EventEnvelope, EachCaseWithAnEmptyBodyTravelsAsItsTagAndReadsBackByName)
{
    ExpectEachCaseTravelsAndReadsBackByName(PProtoEvent::default_instance(), EventCases());
}

TEST(EventEnvelope, AltarEventsAreDeclaredButCarriedByNoCase)
{
    std::set<std::string> bodies;
    for (const EnvelopeCase& row : EventCases()) bodies.insert(row.body);
    EXPECT_EQ(bodies.count("PAltarActivatedProtoEvent"), 0u);
    EXPECT_EQ(bodies.count("PAltarObtainedProtoEvent"), 0u);
    EXPECT_NE(PAltarActivatedProtoEvent::descriptor(), nullptr);
    EXPECT_NE(PAltarObtainedProtoEvent::descriptor(), nullptr);
}

TEST(RequestEnvelope, WithNoCaseIsEmptyOnTheWire)
{
    PRequest request;
    EXPECT_EQ(request.Data_case(), PRequest::DATA_NOT_SET);
    EXPECT_EQ(TestSupport::Serialize(request), "");
    EXPECT_TRUE(MessageDifferencer::Equals(request, PRequest()));
}

TEST(RequestEnvelope, CasesSharingTheCheatPetBodyStayApart)
{
    PRequest request;
    request.mutable_addpetrequest()->set_kind("un_wolf");
    EXPECT_FALSE(request.has_removepetrequest());
    EXPECT_EQ(request.removepetrequest().kind(), "") << "reading the other case gives the empty default";

    request.mutable_removepetrequest()->set_kind("un_bear");
    EXPECT_EQ(request.Data_case(), PRequest::kRemovePetRequest);
    EXPECT_FALSE(request.has_addpetrequest());
    EXPECT_EQ(TestSupport::Hex(TestSupport::Serialize(request)),
              TestSupport::Hex(TestSupport::Bytes("aa 06 09 0a 07") + "un_bear"));
}

TEST(RequestEnvelope, BytesWithTwoCasesKeepTheLastOne)
{
    // InitRequest (2, empty) followed by GetUserSavesRequest (992, empty), and the other way round.
    PRequest request;
    ASSERT_TRUE(request.ParseFromString(TestSupport::Bytes("12 00 82 3e 00")));
    EXPECT_EQ(request.Data_case(), PRequest::kGetUserSavesRequest);
    ASSERT_TRUE(request.ParseFromString(TestSupport::Bytes("82 3e 00 12 00")));
    EXPECT_EQ(request.Data_case(), PRequest::kInitRequest);
    EXPECT_EQ(TestSupport::Serialize(request), TestSupport::Bytes("12 00"));
}

TEST(RequestEnvelope, UnknownFieldNumberParsesToNoCaseAndIsWrittenBack)
{
    // Field 3 is no case: a varint 7 and a length-delimited "ab".
    const std::string bytes = TestSupport::Bytes("18 07 1a 02 61 62");
    PRequest request;
    ASSERT_TRUE(request.ParseFromString(bytes));
    EXPECT_EQ(request.Data_case(), PRequest::DATA_NOT_SET);
    EXPECT_EQ(TestSupport::Hex(TestSupport::Serialize(request)), TestSupport::Hex(bytes));
}

TEST(EventEnvelope, SameMessageCaseTwiceMergesTheBodies)
{
    // Two UserSkillCardsChangedProtoEvent (13) records: the first sets SkillKind "a", the second Cards 4.
    PProtoEvent event;
    ASSERT_TRUE(event.ParseFromString(TestSupport::Bytes("6a 03 0a 01 61 6a 02 10 04")));
    ASSERT_EQ(event.Data_case(), PProtoEvent::kUserSkillCardsChangedProtoEvent);
    EXPECT_EQ(event.userskillcardschangedprotoevent().skillkind(), "a");
    EXPECT_EQ(event.userskillcardschangedprotoevent().cards(), 4);
}

} // namespace
