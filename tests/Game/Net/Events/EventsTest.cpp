/*
 * Follows a protobuf envelope through the mapper, which picks a factory by the envelope's case,
 * into an event object and on to its Process step. The tests check ownership, text forms and
 * failures on the way, then the local answers that pair envelopes with local data by index. The
 * mapper's factory table is shared state, so a test that swaps an entry does so only for its own
 * duration. What the steps did is read back from the event journal and the captured logs.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Net/NetTestSupport.h"

namespace TestSupport {
namespace {

using namespace Game;
using Mapper = PProtoEventToIProtoEventMapper;
using testing::ElementsAre;

using EventsTest = NetTest;

TEST_F(EventsTest, EveryEventCaseOfTheSchemaHasAClass)
{
    // The fixture's test class sits on case 10: look at the table as shipped.
    const auto testClass =
        Mapper::ReplaceFactory(PProtoEvent::kUserExpChangedProtoEvent, Mapper::FactoryOf<UserExpChangedProtoEvent>());
    // The case list comes from the schema's own descriptor, so a case added to the oneof fails
    // here until the count is raised and a factory is registered.
    const auto* oneof = PProtoEvent::descriptor()->FindOneofByName("Data");
    ASSERT_EQ(oneof->field_count(), 61);
    for (int i = 0; i < oneof->field_count(); ++i) {
        const int number = oneof->field(i)->number();
        EXPECT_NE(Mapper::FindFactory(number), nullptr) << oneof->field(i)->name();
    }
    // The loop proves that each of the 61 fields has a factory; an equal table size then leaves no
    // room for an entry whose number is not in the oneof.
    EXPECT_EQ(Mapper::RegisteredCases().size(), 61u);
    // ReplaceFactory returned the factory it displaced, and that one goes back in.
    Mapper::ReplaceFactory(PProtoEvent::kUserExpChangedProtoEvent, testClass);
}

TEST_F(EventsTest, AnEventOwnsItsEnvelopeAndPayloadAndShowsThemInItsText)
{
    PProtoEvent envelope = TestExpEvent::Local_CreateProtoEvent(12);
    auto event = Mapper::Map(envelope, nullptr);
    auto& typed = dynamic_cast<TestExpEvent&>(*event);
    EXPECT_EQ(typed.ProtoData().exp(), 12);
    EXPECT_TRUE(Protocol::Equals(typed.ProtoEvent(), envelope));
    // Equal content at a different address: the event holds a copy, not a reference to the
    // caller's envelope.
    EXPECT_NE(&typed.ProtoEvent(), &envelope);
    // The payload is not stored a second time. ProtoData refers into the event's own envelope and
    // is valid only as long as the event.
    EXPECT_EQ(&typed.ProtoData(), &typed.ProtoEvent().userexpchangedprotoevent());
    // Passing null still counts as handing over local data, so this flag says nothing about
    // whether the pointer is set.
    EXPECT_TRUE(typed.IsLocalDataInited());
    EXPECT_EQ(typed._LocalData(), nullptr);
    // Nothing points into the answer: dropping it leaves the event whole.
    envelope.Clear();
    EXPECT_EQ(typed.ProtoData().exp(), 12);
    EXPECT_EQ(event->ToString(), "[TestExpEvent: \n protoData={\"Exp\":12}, \n localData=]");

    // Processing twice runs the step twice.
    EXPECT_FALSE(typed.IsProcessed());
    // IsProcessed is no guard against repetition; a caller that wants a step to run once must see
    // to it itself.
    event->Process();
    event->Process();
    EXPECT_THAT(EventJournal(), ElementsAre("exp=12", "exp=12"));
    EXPECT_TRUE(typed.IsProcessed());

    auto withData = Mapper::Map(TestExpEvent::Local_CreateProtoEvent(1), std::make_shared<TestEventLocalData>(3));
    EXPECT_EQ(withData->ToString(), "[TestExpEvent: \n protoData={\"Exp\":1}, \n localData=LocalData { Value = 3 }]");
    // A failing step leaves the event unprocessed and propagates.
    auto failing = Mapper::Map(TestExpEvent::Local_CreateProtoEvent(-1), nullptr);
    // The test event throws for the payload -1. The flag stays false, so it may be set only once
    // the step has succeeded.
    EXPECT_THROW(failing->Process(), std::runtime_error);
    EXPECT_FALSE(dynamic_cast<TestExpEvent&>(*failing).IsProcessed());
}

TEST_F(EventsTest, TheMapperTurnsEachCaseIntoItsClassAndAnEnvelopeWithoutCaseIntoAnEmptyEvent)
{
    auto empty = Mapper::Map(EmptyProtoEvent::Local_CreateProtoEvent(), nullptr);
    ASSERT_NE(dynamic_cast<EmptyProtoEvent*>(empty.get()), nullptr);
    empty->Process();
    EXPECT_EQ(empty->ToString(), "[EmptyProtoEvent: \n protoData={}, \n localData=]");

    auto none = Mapper::Map(PProtoEvent(), nullptr);
    ASSERT_NE(dynamic_cast<EmptyProtoEvent*>(none.get()), nullptr);
    // The fallback event never had local data handed to it, unlike an event mapped from a real
    // case with null.
    EXPECT_FALSE(dynamic_cast<EmptyProtoEvent&>(*none).IsLocalDataInited());
    const auto errors = logs.Messages(Engine::LogType::Error);
    // Exactly one error for both mappings: the explicit empty event above logged nothing, only the
    // envelope without a case did.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "failed create pData, pTypeStr='None', protoEvent={}, e:\nthe envelope names no event: its "
                         "case is None");

    // Case 22 carries a plain string.
    ScopedEventClass removed(PProtoEvent::kPetRemovedProtoEvent, Mapper::FactoryOf<TestPetRemovedEvent>());
    PProtoEvent removal;
    removal.set_petremovedprotoevent("un_cat");
    auto event = Mapper::Map(removal, nullptr);
    // For a scalar case ProtoData is the string itself, and the event text prints it bare instead
    // of as JSON.
    EXPECT_EQ(dynamic_cast<TestPetRemovedEvent&>(*event).ProtoData(), "un_cat");
    EXPECT_EQ(event->ToString(), "[TestPetRemovedEvent: \n protoData=un_cat, \n localData=]");
    event->Process();
    EXPECT_THAT(EventJournal(), ElementsAre("removed=un_cat"));
}

TEST_F(EventsTest, ACaseWithoutClassOrLocalDataOfTheWrongTypeFailsInsideMap)
{
    // A case taken out of the table stands for one whose class is missing.
    ScopedEventClass missing(PProtoEvent::kFinishPatrolProtoEvent, nullptr);
    PProtoEvent patrolEnd;
    patrolEnd.mutable_finishpatrolprotoevent();
    // The failure comes out of Map, before there is an event to process.
    EXPECT_THROW(Mapper::Map(patrolEnd, nullptr), KeyNotFoundException);
    EXPECT_THROW(Mapper::Map(TestExpEvent::Local_CreateProtoEvent(1), std::make_shared<OtherEventLocalData>()),
                 InvalidCastException);
    EXPECT_THROW(Mapper::Map(EmptyProtoEvent::Local_CreateProtoEvent(), std::make_shared<TestEventLocalData>(1)),
                 InvalidCastException);
    // The no-data record itself is accepted by a class that takes none.
    EXPECT_NO_THROW(
        Mapper::Map(EmptyProtoEvent::Local_CreateProtoEvent(), std::make_shared<NullLocalDataProtoEvent>()));
}

TEST_F(EventsTest, LocalAnswersKeepTheirEventsInOrderWithTheirLocalData)
{
    std::vector<PProtoEventArgs> items;
    items.emplace_back(TestExpEvent::Local_CreateProtoEvent(1));
    items.emplace_back(TestExpEvent::Local_CreateProtoEvent(2), std::make_shared<TestEventLocalData>(9));
    const auto answer = PResponseUtils::Create(items);
    ASSERT_EQ(answer->PResponse().protoevents_size(), 2);
    EXPECT_FALSE(answer->PResponse().has_error());
    // The count covers events without local data too: two items, of which only the second has a
    // record, give 2.
    EXPECT_EQ(answer->LocalDataDict().Count(), 2u);
    // Null at a valid index means that the event has no local data; an index outside the list
    // throws instead.
    EXPECT_EQ(answer->LocalDataDict().TryGetValue(0, PProtoEvent()), nullptr);
    // The envelope passed is not read.
    EXPECT_EQ(answer->LocalDataDict().TryGetValue(1, PProtoEvent())->ToString(), "LocalData { Value = 9 }");
    // With two events the valid indexes are 0 and 1, so -1 and 2 are the nearest values on either
    // side.
    for (int outside : {-1, 2}) {
        try {
            answer->LocalDataDict().TryGetValue(outside, PProtoEvent());
            ADD_FAILURE() << outside;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "evIndex");
        }
    }
    const TestRequest request("Ann", nullptr);
    const auto again = answer->CreateProtoEvents(request);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_TRUE(Protocol::Equals(again[1].PProtoEvent, items[1].PProtoEvent));
    // The pointers are compared, so the rebuilt list shares the local data object with the
    // original item.
    EXPECT_EQ(again[1].ProtoEventLocalData, items[1].ProtoEventLocalData);
    EXPECT_EQ(again[1].ToString(), "[PProtoEventArgs:\nPProtoEvent={\"UserExpChangedProtoEvent\":{\"Exp\":2}},"
                                   "\nProtoEventLocalData=LocalData { Value = 9 }\n]");
    EXPECT_THAT(answer->GetFormattedInfo(), testing::StartsWith("[LocalResponse: \n proto:\n{"));
    EXPECT_THAT(answer->GetFormattedInfo(), testing::EndsWith("\n]"));

    const auto error = PResponseUtils::CreateError("x");
    EXPECT_EQ(error->PResponse().protoevents_size(), 0);
    EXPECT_EQ(error->PResponse().error().type(), PErrorType_Other);
    EXPECT_EQ(error->PResponse().error().actiontype(), PErrorActionType_None);
    EXPECT_EQ(error->PResponse().error().text(), "x");
    EXPECT_TRUE(PResponseUtils::HasError(error->PResponse()));
    // An error answer yields no events, and asking for them logs the error along with the
    // request's text.
    EXPECT_TRUE(error->CreateProtoEvents(request).empty());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Has response.Error='{\"Text\":\"x\"}', request=[TestRequest"));

    const Response remote(PResponse{});
    EXPECT_EQ(remote.GetFormattedInfo(), "[Response: \n proto:\n{\n    \n}\n]");
}

TEST_F(EventsTest, TheSessionIdOfAnAuthorizeAnswerIsMaskedInEveryTextForm)
{
    PProtoEvent authorized;
    authorized.mutable_initializationauthorizedprotoevent()->set_sid("session-secret-4711");
    PResponse response;
    *response.add_protoevents() = authorized;
    const Response answer(response);
    const PProtoEventArgs args(authorized);
    for (const std::string& text : {answer.GetFormattedInfo(), args.ToString(), ProtoTexts::ToMaskedString(response)}) {
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("session-secret")));
        // The id has 19 characters: the first 15 become asterisks and the last four stay readable.
        EXPECT_THAT(text, testing::HasSubstr("***************4711"));
    }
    // The message itself keeps its value.
    EXPECT_EQ(answer.PResponse().protoevents(0).initializationauthorizedprotoevent().sid(), "session-secret-4711");
}

} // namespace
} // namespace TestSupport
