/*
 * Checks the pairing of request envelope cases with local answers, and the two ways to reach an
 * answer: HandleLocal with a concrete request class, and HandleLocal with a plain IRequest known
 * by its case. The tests send requests through the context that the fixture builds over a fresh
 * player, then read the events of the response. Two fake requests drive the refusal paths, and
 * replaced context sources show where an answer gets its clock and design data.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/LocalServer/Answers/Cheats/CheatAnswers.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Profile/ProfileAnswers.h"
#include "Game/LocalServer/LocalAnswers.h"
#include "Game/Net/Requests/AbstractRequest.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Utils/Exceptions.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"

namespace TestSupport {
namespace {

using namespace Game;
using testing::HasSubstr;

// A request on the stage case that is not the stage request's class.
class Impostor final : public AbstractRequest<Impostor, PSetStageRequest> {
public:
    // Claims the stage request's slot in the envelope, so the case finds the stage answer while
    // the object's class does not match it.
    static constexpr EnvelopeCase<PRequest, PSetStageRequest> Case{
        PRequest::kSetStageRequest, &PRequest::setstagerequest, &PRequest::mutable_setstagerequest};
    Impostor() : AbstractRequest(PSetStageRequest()) {}
    bool IsBackground() const override { return false; }
};

// A request whose envelope names no case at all.
class NoCase final : public IRequest {
public:
    bool IsBackground() const override { return false; }
    const PRequest& ProtoRequest() const override { return envelope; }
    int Id() const override { return -1; }
    void SetId(int) override {}
    std::string GetFormattedInfo() const override { return "NoCase"; }
    const std::string& DebugInfo() const override { return debugInfo; }
    std::string ClassName() const override { return "NoCase"; }

private:
    // Stays empty, so its oneof case is 0, the protobuf value for "not set".
    PRequest envelope;
    std::string debugInfo;
};

class LocalAnswersTest : public LocalAnswerTest {};

TEST_F(LocalAnswersTest, EveryCaseOfTheRequestEnvelopeHasItsAnswer)
{
    std::set<int> schemaCases;
    const auto* oneof = PRequest::descriptor()->FindOneofByName("Data");
    // A oneof's case values are its field numbers, so this set compares directly with the
    // registered cases; a field added to the schema without an answer fails the test.
    for (int i = 0; i < oneof->field_count(); ++i) schemaCases.insert(oneof->field(i)->number());
    const auto registered = LocalAnswers::RegisteredCases();
    EXPECT_EQ(std::set<int>(registered.begin(), registered.end()), schemaCases);
    // The sets above hide duplicates: cases 3, 3, 5 would equal the schema's 3, 5 as sets, but the
    // sizes 3 and 2 differ.
    EXPECT_EQ(registered.size(), schemaCases.size());
    EXPECT_EQ(LocalAnswers::FindAnswer(0), nullptr);
}

TEST_F(LocalAnswersTest, ARequestKnownOnlyByItsCaseGetsTheAnswerOfItsClass)
{
    const SetStageRequest stage(PStage_ShopTutorial);
    const auto typed = HandleLocal(*context, stage);
    // The cast hides the concrete type, leaving the envelope's case to select the answer.
    const auto byCase = HandleLocal(*context, static_cast<const IRequest&>(stage));
    EXPECT_TRUE(Protocol::Equals(typed->PResponse(), byCase->PResponse()));
    ASSERT_EQ(byCase->PResponse().protoevents_size(), 1);
    EXPECT_EQ(byCase->PResponse().protoevents(0).userstagechangedprotoevent().stage(), PStage_ShopTutorial);
}

TEST_F(LocalAnswersTest, AnObjectThatIsNotItsCasesClassOrNamesNoCaseIsRefusedByName)
{
    try {
        HandleLocal(*context, Impostor());
        // Reached when nothing is thrown; without it a request wrongly accepted would pass the
        // test.
        ADD_FAILURE();
    } catch (const InvalidCastException& e) {
        EXPECT_THAT(e.what(), HasSubstr("Impostor"));
        EXPECT_THAT(e.what(), HasSubstr("not a SetStageRequest"));
    }
    try {
        HandleLocal(*context, NoCase());
        ADD_FAILURE();
    } catch (const KeyNotFoundException& e) {
        EXPECT_THAT(e.what(), HasSubstr("No local answer for case"));
        EXPECT_THAT(e.what(), HasSubstr("of NoCase"));
    }
}

TEST_F(LocalAnswersTest, AnswersReadTheClockAndTheDesignDataOfTheirContext)
{
    // The clock cheat moves the answer's own clock, not the model's.
    LocalAnswerContext::Sources clock;
    clock.now = [] { return 5000.0; };
    context->SetSources(std::move(clock));
    const auto moved = HandleLocal(*context, AddTimeRequest(60));
    ASSERT_EQ(moved->PResponse().protoevents_size(), 1);
    // The replaced clock's 5000 plus the requested 60.
    EXPECT_EQ(moved->PResponse().protoevents(0).timechangedprotoevent().servertime(), 5060.0);

    // Design data the context does not have is refused, whatever the held dictionary.
    LocalAnswerContext::Sources noData;
    noData.dictionary = [] { return static_cast<const GameDictionary*>(nullptr); };
    context->SetSources(std::move(noData));
    EXPECT_THROW((void)context->Dictionary(), InvalidOperationException);
    // The refusal must also come out through HandleLocal when an answer needs the dictionary.
    EXPECT_THROW(HandleLocal(*context, AddArenaAttacksRequest(1)), InvalidOperationException);
}

} // namespace
} // namespace TestSupport
