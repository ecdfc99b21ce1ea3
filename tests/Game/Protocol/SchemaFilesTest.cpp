// The file set of the schema, its imports and options, and the naming rules of its enums, fields and nested types.

#include "game_proto.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// Declared ahead of its definition because Pool() calls it, while the definition itself needs the
// table that SchemaFiles() returns.
std::vector<const FileDescriptor*> SchemaFileDescriptors();

// Touching one generated class links the whole schema in; loading every file makes names such as file-level
// enum values findable before any message of their file was used.
const DescriptorPool& Pool()
{
    // The lambda runs once, on the first call to Pool(), because a function-local static is
    // initialised a single time. Its value carries no information; what counts is the side effect
    // of the two calls inside it.
    static const bool loaded = [] {
        PRequest::descriptor();
        // The returned list is dropped, as the lookups alone load the files.
        // SchemaFileDescriptors() has to keep asking generated_pool() directly: if it went through
        // Pool(), it would re-enter this static while it is still being initialised, which is
        // undefined behaviour.
        SchemaFileDescriptors();
        return true;
    }();
    (void)loaded;
    return *DescriptorPool::generated_pool();
}

// One row of the expected schema: a file name as registered in the descriptor pool, and the import
// list that file must declare.
struct FileImports {
    std::string file;
    // Kept in declaration order, because the test compares it element by element with the file's
    // dependencies. Swapping two imports here or in the schema makes that test fail.
    std::vector<std::string> imports;
};

// The single list of schema files for the tests in this namespace. The tests that walk all files,
// enums or fields start from it, so a new schema file needs a row here, and the count in the first
// test has to change with it.
const std::vector<FileImports>& SchemaFiles()
{
    // Built on first use and then kept, so the returned reference stays valid for the callers. The
    // order of the rows sets the order of the walk and nothing more; the order inside an import
    // list is itself under test. An empty list states that the file must have no imports at all.
    static const std::vector<FileImports> files = {
        {"game_proto.proto",
         {"game_proto.initialization.proto", "game_proto.arena.proto", "game_proto.base_card.proto",
          "game_proto.battle.proto", "game_proto.booster.proto", "game_proto.common.proto",
          "game_proto.daily_chest.proto", "game_proto.daily_task.proto", "game_proto.regenerable_value.proto",
          "game_proto.dungeon.proto", "game_proto.bottle.proto", "game_proto.pet.proto", "game_proto.shop.proto",
          "game_proto.quests.proto", "game_proto.user.proto", "game_proto.user_alert.proto",
          "game_proto.patrol.proto"}},
        {"game_proto.initialization.proto", {"game_proto.game_dictionary.proto", "game_proto.user.proto"}},
        {"game_proto.common.proto", {"google/protobuf/wrappers.proto"}},
        {"game_proto.extensions.proto", {}},
        {"game_proto.patrol.proto", {}},
        {"game_proto.bottle.proto", {"google/protobuf/wrappers.proto"}},
        {"game_proto.daily_chest.proto", {}},
        {"game_proto.daily_task.proto", {"game_proto.common.proto"}},
        {"game_proto.regenerable_value.proto", {}},
        {"game_proto.shop.proto", {"game_proto.extensions.proto", "game_proto.base_card.proto"}},
        {"game_proto.arena.proto", {"game_proto.extensions.proto"}},
        {"game_proto.base_card.proto", {"game_proto.regenerable_value.proto", "google/protobuf/wrappers.proto"}},
        {"game_proto.battle.proto",
         {"google/protobuf/wrappers.proto", "game_proto.common.proto", "game_proto.booster.proto"}},
        {"game_proto.booster.proto", {"google/protobuf/wrappers.proto"}},
        {"game_proto.dungeon.proto", {"game_proto.battle.proto", "game_proto.booster.proto"}},
        {"game_proto.onyra_skills.proto", {"game_proto.common.proto"}},
        {"game_proto.pet.proto",
         {"game_proto.base_card.proto", "game_proto.common.proto", "game_proto.regenerable_value.proto"}},
        {"game_proto.quests.proto",
         {"game_proto.common.proto", "game_proto.battle.proto", "game_proto.dungeon.proto",
          "game_proto.booster.proto"}},
        {"game_proto.user_alert.proto",
         {"game_proto.common.proto", "game_proto.arena.proto", "google/protobuf/wrappers.proto"}},
        {"game_proto.user.proto",
         {"game_proto.battle.proto", "game_proto.base_card.proto", "game_proto.booster.proto",
          "game_proto.common.proto", "game_proto.daily_chest.proto", "game_proto.daily_task.proto",
          "game_proto.dungeon.proto", "game_proto.bottle.proto", "game_proto.pet.proto", "game_proto.shop.proto",
          "game_proto.quests.proto", "game_proto.user_alert.proto", "game_proto.patrol.proto"}},
        {"game_proto.game_dictionary.proto",
         {"game_proto.user.proto", "game_proto.extensions.proto", "game_proto.arena.proto", "game_proto.booster.proto",
          "game_proto.common.proto", "game_proto.daily_chest.proto", "game_proto.dungeon.proto",
          "game_proto.bottle.proto", "game_proto.regenerable_value.proto", "game_proto.pet.proto",
          "game_proto.onyra_skills.proto", "game_proto.shop.proto", "game_proto.quests.proto",
          "game_proto.battle.proto"}},
    };
    return files;
}

// Gives one pointer per row of SchemaFiles(), in row order. The pool owns the descriptors, so
// callers must not delete them.
std::vector<const FileDescriptor*> SchemaFileDescriptors()
{
    std::vector<const FileDescriptor*> out;
    for (const auto& entry : SchemaFiles()) {
        out.push_back(DescriptorPool::generated_pool()->FindFileByName(entry.file));
    }
    return out;
}

// Appends to the caller's vector instead of returning one, so the recursion and the loop in
// AllEnums() gather into the same list. The enums of a message come before those of the messages
// nested in it.
void CollectEnums(const Descriptor* message, std::vector<const EnumDescriptor*>& out)
{
    for (int i = 0; i < message->enum_type_count(); ++i) out.push_back(message->enum_type(i));
    // The recursion ends at a message without nested types. Map fields add nested entry messages
    // too; these are walked like the others and contribute no enums.
    for (int i = 0; i < message->nested_type_count(); ++i) CollectEnums(message->nested_type(i), out);
}

// Collects file-level and nested enums alike. A file descriptor lists just its top-level enums, so
// one such as PRewardCard.PType is found solely through the messages.
std::vector<const EnumDescriptor*> AllEnums()
{
    std::vector<const EnumDescriptor*> out;
    for (const FileDescriptor* file : SchemaFileDescriptors()) {
        for (int i = 0; i < file->enum_type_count(); ++i) out.push_back(file->enum_type(i));
        for (int i = 0; i < file->message_type_count(); ++i) CollectEnums(file->message_type(i), out);
    }
    return out;
}

TEST(SchemaFiles, AreTheTwentyOneProto3FilesWithoutPackageAndWithTheirImportsInOrder)
{
    // Guards the table itself: the loop below checks rows that exist, so a row deleted by accident
    // would otherwise shrink the test without a failure here.
    ASSERT_EQ(SchemaFiles().size(), 21u);
    for (const auto& entry : SchemaFiles()) {
        // Adds the file name to any failure in this pass of the loop, since the expectations below
        // don't print it.
        SCOPED_TRACE(entry.file);
        const FileDescriptor* file = Pool().FindFileByName(entry.file);
        // ASSERT rather than EXPECT, as the lines below dereference the pointer.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3);
        // With no package, full names start at the message or enum, as in "PRewardCard.PType". The
        // lookups by name in the other tests depend on this.
        EXPECT_EQ(file->package(), "");
        EXPECT_EQ(file->service_count(), 0);
        // Counts extensions declared at file level. It must be zero for
        // game_proto.extensions.proto as well, whatever its name suggests.
        EXPECT_EQ(file->extension_count(), 0);
        std::vector<std::string> imports;
        for (int i = 0; i < file->dependency_count(); ++i) imports.push_back(file->dependency(i)->name());
        // Comparing vectors checks number, names and order in one step. For
        // game_proto.common.proto the list must be exactly the one wrappers import.
        EXPECT_EQ(imports, entry.imports);
        // dependency() also returns public and weak imports without marking them, so the two
        // counts are needed to show that the imports are plain ones.
        EXPECT_EQ(file->public_dependency_count(), 0);
        EXPECT_EQ(file->weak_dependency_count(), 0);
    }
}

TEST(SchemaFiles, SetExactlyOneOptionTheClassNamespace)
{
    for (const FileDescriptor* file : SchemaFileDescriptors()) {
        SCOPED_TRACE(file->name());
        google::protobuf::FileOptions expected;
        expected.set_csharp_namespace("Tarnwick.Hollowmere.Protobuf");
        // Comparing the serialized options covers options the test never names: any further option
        // set in a file adds bytes and breaks the equality, even one that this program has no
        // definition for.
        EXPECT_EQ(file->options().SerializeAsString(), expected.SerializeAsString());
    }
}

TEST(SchemaFiles, MainFileReachesEveryFileOfTheSchemaAndNothingElseButTheWrappers)
{
    // Doubles as the visited set of the walk below and as the result that is compared at the end.
    std::set<std::string> reached;
    // Work list of a depth-first walk over the imports, starting from the file that declares
    // PRequest.
    std::vector<const FileDescriptor*> todo = {PRequest::descriptor()->file()};
    while (!todo.empty()) {
        const FileDescriptor* file = todo.back();
        todo.pop_back();
        // insert() reports false in .second for a name already present. Files such as
        // game_proto.common.proto are imported from many places, and this skips walking their
        // imports again.
        if (!reached.insert(file->name()).second) continue;
        // Following imports of imports is essential: the main file imports 17 schema files itself,
        // while the dictionary, extensions and onyra_skills files are reached through others, for
        // instance initialization, then game_dictionary, then onyra_skills.
        for (int i = 0; i < file->dependency_count(); ++i) todo.push_back(file->dependency(i));
    }
    std::set<std::string> expected = {"google/protobuf/wrappers.proto"};
    for (const auto& entry : SchemaFiles()) expected.insert(entry.file);
    // Set equality fails in both directions: for a table row that the main file cannot reach, and
    // for a reachable file that the table doesn't list. The expected set holds 22 names, the 21
    // rows and the wrappers.
    EXPECT_EQ(reached, expected);
}

TEST(SchemaNaming, FileLevelEnumValuesCarryTheEnumNameAsPrefixExceptTheFewBareOnes)
{
    // Enums exempt from the prefix rule, given by full name. The nested one therefore carries its
    // message in front, while the prefix test below uses the short name.
    const std::set<std::string> bare = {"POnyraSkillRarity", "PFighterAbilityType", "PFighterAbilityTargetType",
                                        "PFighterAbilityTargetPriority", "PRewardCard.PType"};
    // Records which exemptions were met, so that an entry whose enum was renamed or removed is
    // noticed at the end instead of lingering unused.
    std::set<std::string> seenBare;
    for (const EnumDescriptor* type : AllEnums()) {
        SCOPED_TRACE(type->full_name());
        // value(0) below needs at least one value to exist.
        ASSERT_GT(type->value_count(), 0);
        EXPECT_NE(type->FindValueByNumber(0), nullptr) << "every enum has a value 0";
        EXPECT_EQ(type->value(0)->number(), 0) << "the 0 value is declared first";
        const bool isBare = bare.count(type->full_name()) > 0;
        if (isBare) seenBare.insert(type->full_name());
        for (int i = 0; i < type->value_count(); ++i) {
            const std::string& name = type->value(i)->name();
            // rfind with position 0 can match at the very start and nowhere else, which makes it a
            // starts-with test. "PStage_FinishArena" starts with "PStage_" and counts as prefixed;
            // "PetSlot" doesn't start with "PType_" and counts as bare.
            const bool prefixed = name.rfind(type->name() + "_", 0) == 0;
            // For two bools, "not equal" means exactly one is true. An ordinary enum must have the
            // prefix on all its values and a bare one on none, so an enum that mixes both styles
            // fails in either group.
            EXPECT_NE(prefixed, isBare) << name;
        }
    }
    EXPECT_EQ(seenBare, bare);
}

TEST(SchemaNaming, OnlyNestedTypesAreMapEntriesAndTheRewardCardType)
{
    for (const FileDescriptor* file : SchemaFileDescriptors()) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* message = file->message_type(i);
            SCOPED_TRACE(message->full_name());
            for (int n = 0; n < message->nested_type_count(); ++n) {
                // protobuf turns each map field into a repeated field of a generated nested entry
                // message, marked with the map_entry option. Any nested message without that mark
                // was declared by hand in the schema.
                EXPECT_TRUE(message->nested_type(n)->options().map_entry()) << message->nested_type(n)->name();
            }
            // One nested enum is expected in PRewardCard and zero in any other top-level message,
            // so both a new nested enum and the loss of this one are caught.
            EXPECT_EQ(message->enum_type_count(), message->full_name() == "PRewardCard" ? 1 : 0);
            for (int f = 0; f < message->field_count(); ++f) {
                EXPECT_FALSE(message->field(f)->has_default_value());
                // In proto3 the optional keyword gives a scalar field presence and puts it in a
                // synthetic oneof. Ruling it out means that a nullable scalar has to use a wrapper
                // message, and that the oneofs of these messages are real ones.
                EXPECT_FALSE(message->field(f)->has_optional_keyword());
            }
        }
    }
}

TEST(SchemaEnums, StageHasEveryMultipleOfTenUpTo670AndTheOneValue605InAscendingOrder)
{
    const EnumDescriptor* stage = PStage_descriptor();
    std::vector<int> expected;
    // Steps through 0, 10, 20 and so on to 670 inclusive, which is 68 numbers.
    for (int n = 0; n <= 670; n += 10) {
        expected.push_back(n);
        // Inserted straight after 600 and before 610, which keeps the expected list ascending.
        if (n == 600) expected.push_back(605);
    }
    std::vector<int> declared;
    // value(i) follows declaration order, not numeric order, so the comparison also proves that
    // the schema declares the values in ascending order. A second name for an existing number
    // would show up as an extra element.
    for (int i = 0; i < stage->value_count(); ++i) declared.push_back(stage->value(i)->number());
    EXPECT_EQ(declared, expected);
    // An independent check on the list built above: 68 multiples of ten and the single 605 make
    // 69.
    EXPECT_EQ(declared.size(), 69u);
}

// Values whose number or spelling does not follow from their neighbours.
TEST(SchemaEnums, IrregularValuesHaveTheirDeclaredNamesAndNumbers)
{
    struct Case {
        // Full name of the value in the pool. An enum value belongs to the scope around its enum,
        // not to the enum itself: a file-level value is found by its bare name, such as "Self",
        // and a nested one under its message, as "PRewardCard.PetSlot" without "PType".
        const char* name;
        int number;
    };
    // As the schema has no package, file-level values of all files share one scope. A short name
    // such as "None" can therefore exist there once, and identifies its value without naming the
    // enum.
    const Case cases[] = {
        {"PBaseCardType_OnyraCard", 10},
        {"PBoosterSourceType_None", 1},
        {"PBoosterSourceType_Levelup", 10},
        {"PBoosterSourceType_Dungeon", 12},
        {"PBoosterSourceType_ShopDaily", 20},
        {"PBoosterSourceType_ShopPurchased", 21},
        {"PBoosterSourceType_ArenaDaily", 30},
        {"PBoosterSourceType_ArenaCompetition", 32},
        {"PBoosterSourceType_Patrol", 40},
        {"PPatrolRoomType_StartRoom", 0},
        {"PPatrolRoomType_EasyBossBattle", 8},
        {"PPatrolRoomType_MediumBossBattle", 9},
        {"PPatrolRoomType_SupplyHealAndEnergyRoom", 10},
        {"PPatrolSupplyKind_Elixir", 0},
        {"PLevelType_Location", 0},
        {"PRegenerableObjectType_Pet_Health", 1},
        {"PRegenerableObjectType_Skill_Energy", 2},
        {"PMarket_GoolePlayService", 0},
        {"PMarket_IOSGameCenter", 1},
        {"PStage_ChinaRestaurntClick", 370},
        {"PStage_QuestQCity1Q1_2End", 380},
        {"PStage_OpenQuestOnyraCards", 605},
        {"PStage_FinishArena", 670},
        {"PErrorType_BadProtoVersion", 1},
        {"PErrorActionType_RestartApp", 1},
        {"PTriggerAction_OnStartQuest", 0},
        {"PTutorialKind_BattleDeck", 0},
        {"PTutorialKind_Patrol", 5},
        {"PDungeonDifficult_Easy", 0},
        {"PQuestState_Closed", 4},
        {"PBattleType_ArenaPVP", 3},
        {"PBattleType_None", 4},
        {"PTimeableObjectType_PatrolEnd", 7},
        {"Range", 0},
        {"Self", 2},
        {"None", 0},
        {"EnemyOrAlly", 6},
        {"Unset", 0},
        {"RangeFirst", 2},
        {"Simple", 0},
        {"Legend", 2},
        {"PRewardCard.PetSlot", 3},
        {"PRewardCard.Energy", 5},
    };
    for (const Case& c : cases) {
        const auto* value = Pool().FindEnumValueByName(c.name);
        // A name that isn't found ends the whole test here, because the next line needs the
        // pointer; a wrong number is reported and the loop goes on.
        ASSERT_NE(value, nullptr) << c.name;
        EXPECT_EQ(value->number(), c.number) << c.name;
    }
}

// Writes a field's type as it would be spelled in the schema, so that the table below can hold
// plain strings. Full names are used for messages and enums, as in "google.protobuf.Int32Value" or
// "PRewardCard.PType".
std::string TypeOf(const FieldDescriptor* field)
{
    // Has to come before the repeated check: a map field is also a repeated field, and would
    // otherwise be described as "repeated" with the name of its generated entry message.
    if (field->is_map()) {
        const Descriptor* entry = field->message_type();
        // In an entry message field 0 is the key and field 1 the value. PUser.Params gives
        // "map<string,string>"; there is no space after the comma, and the table must match that.
        return "map<" + TypeOf(entry->field(0)) + "," + TypeOf(entry->field(1)) + ">";
    }
    // message_type() and enum_type() are null for fields of other kinds, so the chain ends at the
    // scalar name. That name tells sint32 from int32, which the C++ type of the field does not.
    std::string type = field->message_type() ? field->message_type()->full_name()
                       : field->enum_type()  ? field->enum_type()->full_name()
                                             : field->type_name();
    return field->is_repeated() ? "repeated " + type : type;
}

// Fields whose spelling, number or type is easy to get wrong: misspellings and lower case kept as declared,
// numbers out of declaration order, zigzag and unsigned integers, nullable wrappers and maps.
TEST(SchemaFields, IrregularFieldsHaveTheirDeclaredNamesNumbersAndTypes)
{
    struct Case {
        // Message name, dot, field name, in the exact case of the schema, because the lookup is
        // case-sensitive.
        const char* name;
        int number;
        // Must be the exact text that TypeOf() produces. Confusing sint32 with int32 would still
        // compile but change the meaning on the wire: a zigzag 10 is sent as 20, and an int32
        // reader would see 20.
        const char* type;
    };
    const Case cases[] = {
        {"PMarketUser.id", 1, "string"},
        {"PMarketUser.name", 2, "string"},
        {"PPatrol.FinihedTime", 5, "double"},
        {"PUser.DungeonsVisists", 92, "map<string,PDungeonDifficultVisitsInfo>"},
        {"PUser.ConsumablePurchases", 62, "map<string,int32>"},
        {"PUser.Params", 400, "map<string,string>"},
        {"PUser.ArenaPassedAttacks", 73, "uint32"},
        {"PUser.Stage", 110, "PStage"},
        {"PQuestSubTaskProgess.countWin", 2, "map<string,int32>"},
        {"PQuestProgressMap.BoolMap", 1, "map<string,bool>"},
        {"PQuestVisitedRooms.VisitedRooms", 2, "map<string,PQuestVisitedRoomsKind>"},
        {"PQuestTaskProgress.SubTasksProgess", 1, "repeated PQuestSubTaskProgess"},
        {"PQuestSubTaskBattleHPEnemies.enemiesHP", 3, "repeated PBattlePetHP"},
        {"PSetCurrentRoomProtoEvent.CuurentRoom", 2, "string"},
        {"PSetCurrentRoomRequest.CurrentRoom", 2, "string"},
        {"PPlayCutsceneSubTask.CutseneName", 1, "string"},
        {"PFinishPlayCutsceneRequest.CutsceneName", 1, "string"},
        {"PShowConversationAction.COnversationName", 2, "string"},
        {"PActionType.ShowConversatoinAction", 2, "PShowConversationAction"},
        {"PDungeonInfo.Difficultes", 3, "repeated PDungeonDifficultInfo"},
        {"PDungeonDifficultInfo.Local_RoomsInfo", 6, "repeated PDungeonRoomInfo"},
        {"PDungeonDifficultInfo.VisitsCooldown", 5, "float"},
        {"PDungeonVisitsInfo.Local_CountGetPrize", 3, "int32"},
        {"PFinishDungeonRequest.isWin", 2, "bool"},
        {"PStartDungeonProtoEvent.dungeon", 1, "PDungeon"},
        {"PRegenerableValue.Value", 20, "int32"},
        {"PRegenerableValue.ValueChangedTime", 21, "double"},
        {"PRegenerableValue.ValueMode", 22, "PRegenerableValueMode"},
        {"PVariadicValue.I", 3, "sint32"},
        {"PVariadicValue.B", 6, "bool"},
        {"PLevelIntData.Level", 1, "sint32"},
        {"PLevelFloatData.Value", 2, "float"},
        {"PVariadicArgsWithLevel.Level", 1, "sint32"},
        {"PUserPromotionLevelInfo.Exp", 2, "sint32"},
        {"PAbilityData.AbilityLevel", 2, "sint32"},
        {"PBoosterInfo.CardsCount", 3, "sint32"},
        {"PBoosterInfo.OpenableCount", 4, "sint32"},
        {"PCharacterData.Health", 5, "sint32"},
        {"PCharacterData.EnduranceAutoRecovery", 15, "sint32"},
        {"PCharacterData.ManaCapacity", 14, "sint32"},
        {"PCharacterData.Abilities", 16, "repeated PAbilityData"},
        {"PCharacterData.Passives", 17, "repeated PAbilityData"},
        {"PPet.Health", 3, "PRegenerableValue"},
        {"PPet.EnduranceRefillTime", 15, "int32"},
        {"PPet.EnduranceAutoRecovery", 16, "int32"},
        {"PPet.ManaCapacity", 13, "int32"},
        {"PPetStarInfo.Endurance", 6, "int32"},
        {"PPetLevelInfo.ManaCapacity", 9, "int32"},
        {"PFighterAbilityConfig.TargetPriority", 11, "PFighterAbilityTargetPriority"},
        {"PFighterPassiveConfig.Args", 10, "repeated PVariadicArgsWithLevel"},
        {"PBattleStateConfig.Args", 4, "repeated PVariadicArg"},
        {"PBattleFinishedProtoEvent.Stats", 4, "PBattleStats"},
        {"POnyraSkillConfig.Args", 100, "repeated PVariadicArgsWithLevel"},
        {"POnyraSkillConfig.CritProbability", 9, "repeated PLevelFloatData"},
        {"PGameDictionary.UserPromotionLevelInfoItems", 10, "repeated PUserPromotionLevelInfo"},
        {"PGameDictionary.FightersStatusPanelInfoItems", 100, "repeated PFightersStatusPanelInfo"},
        {"PReferencesInfo.ArenaCompetitionDurationDays", 61, "uint32"},
        {"PReferencesInfo.ArenaDivisionCapacity", 62, "PIntRange"},
        {"PReferencesInfo.PatrolStartQuest", 91, "string"},
        {"PArenaNewDayReceivedProtoEvent.ArenaLeague", 2, "int32"},
        {"PArenaUser.DefensePets", 7, "repeated PArenaUserPet"},
        {"PArenaPassedDefensesChangedProtoEvent.ArenaPassedDefenses", 1, "uint32"},
        {"PAddTimeRequest.Delta", 1, "uint64"},
        {"PUpgradeReward.Experience", 1, "google.protobuf.Int32Value"},
        {"PBottle.RecoveryEndTime", 3, "google.protobuf.DoubleValue"},
        {"PBaseCard.SlotId", 5, "google.protobuf.Int32Value"},
        {"PBooster.Value1", 4, "google.protobuf.Int32Value"},
        {"POpenBoosterCardRequest.CardIndex", 2, "google.protobuf.Int32Value"},
        {"PBattleEnemy.Health", 3, "google.protobuf.Int32Value"},
        {"PArenaAlertCompetitionFinished.NewLeague", 2, "google.protobuf.Int32Value"},
        {"PSupplyGenerationInfo.CardTypes", 2, "repeated PBaseCardType"},
        {"PSupplyGenerationInfo.CardCounts", 3, "repeated PInt32Array"},
        {"PChangeUserParamsProtoEvent.Params", 1, "map<string,string>"},
        {"PRewardCard.Type", 1, "PRewardCard.PType"},
        {"PProtoEvent.PetRemovedProtoEvent", 22, "string"},
    };
    for (const Case& c : cases) {
        const FieldDescriptor* field = Pool().FindFieldByName(c.name);
        ASSERT_NE(field, nullptr) << c.name;
        EXPECT_EQ(field->number(), c.number) << c.name;
        // The left side is a std::string, so this compares characters, not pointers.
        EXPECT_EQ(TypeOf(field), c.type) << c.name;
    }
}

TEST(SchemaFields, JsonNamesDropUnderscoresAndKeepTheDeclaredCase)
{
    // The declared name has an underscore before a letter that is already a capital, so dropping
    // the underscore is the sole change.
    EXPECT_EQ(PDungeonDifficultInfo::descriptor()->FindFieldByName("Local_RoomsInfo")->json_name(), "LocalRoomsInfo");
    EXPECT_EQ(PQuestSubTaskProgess::descriptor()->FindFieldByName("countWin")->json_name(), "countWin");
    EXPECT_EQ(PMarketUser::descriptor()->FindFieldByName("id")->json_name(), "id");
    // No field declares a JSON name of its own: every one follows the rule.
    for (const FileDescriptor* file : SchemaFileDescriptors()) {
        // Top-level messages are enough here, since another test in this program allows no nested
        // messages except map entries.
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* message = file->message_type(i);
            for (int f = 0; f < message->field_count(); ++f) {
                const std::string& name = message->field(f)->name();
                std::string expected;
                // Starts false, so the first letter keeps its case: "id" stays "id" and
                // "COnversationName" is not altered.
                bool upperNext = false;
                for (const char c : name) {
                    if (c == '_') {
                        // The underscore itself is not copied; it just marks the next character.
                        // Several in a row act like one, and one at the end simply disappears.
                        upperNext = true;
                    } else {
                        // The cast to unsigned char is required because toupper is undefined for
                        // negative values, which a plain char can hold. Digits pass through
                        // unchanged.
                        expected.push_back(upperNext ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                                                     : c);
                        // Cleared after each copied character, so a capital is forced on one
                        // letter and not on the rest of the name.
                        upperNext = false;
                    }
                }
                EXPECT_EQ(message->field(f)->json_name(), expected) << message->field(f)->full_name();
            }
        }
    }
}

} // namespace
