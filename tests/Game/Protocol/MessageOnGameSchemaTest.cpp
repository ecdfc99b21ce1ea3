// The generic support on the game's own schema, for the conventions other code leans on by name.

#include <gtest/gtest.h>

#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageNames.h"
#include "Game/Protocol/MessageParse.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Protocol/OneofCase.h"
#include "game_proto.pb.h"

namespace Protocol = Game::Protocol;

namespace {

TEST(MessageOnGameSchemaTest, RequestCaseNamesAndText)
{
    PRequest request;
    EXPECT_EQ(Protocol::CaseName(request, "Data"), "None");
    request.mutable_initrequest();
    EXPECT_EQ(Protocol::CaseName(request, "Data"), "InitRequest");
    EXPECT_EQ(Protocol::SetCaseField(request, "Data")->number(), 2);
    EXPECT_EQ(Protocol::ToString(request), R"({"InitRequest":{}})");
}

TEST(MessageOnGameSchemaTest, EmptyAnswerIsRecognised)
{
    const auto answer = Protocol::Parse<PResponse>(std::string_view());
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(Protocol::Equals(*answer, PResponse()));

    PResponse withEmptyError;
    withEmptyError.mutable_error();
    EXPECT_FALSE(Protocol::Equals(withEmptyError, PResponse()));
}

TEST(MessageOnGameSchemaTest, NamesDerivedFromDeclarations)
{
    EXPECT_EQ(Protocol::EnumValueShortName(*PMarket_descriptor()->FindValueByName("PMarket_IOSGameCenter")),
              "IosgameCenter");
    EXPECT_EQ(Protocol::EnumValueShortName(
                  *PRegenerableObjectType_descriptor()->FindValueByName("PRegenerableObjectType_Pet_Health")),
              "PetHealth");
    EXPECT_EQ(Protocol::PropertyName(PDungeonDifficultInfo::descriptor()->FindFieldByName("Local_RoomsInfo")->name()),
              "LocalRoomsInfo");
}

} // namespace
