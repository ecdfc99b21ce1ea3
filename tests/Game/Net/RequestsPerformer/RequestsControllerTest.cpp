/*
 * Drives RequestsController::SetUserParam against a performer that records parameters instead of
 * sending them. The fixture puts that performer behind the server and installs a dictionary and a
 * user, so a call travels from the controller through the server to ParamsPerformer, whose list
 * the tests compare. A flag also changes the current user's stored parameter, while a text just
 * reaches the request. With no current user the call ends in an error before the performer is
 * asked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/NetTestSupport.h"
#include "Game/Net/Requests/Profile/ChangeUserParamsRequest.h"
#include "Game/Net/RequestsPerformer/RequestsController.h"
#include "Game/Utils/Exceptions.h"

namespace TestSupport {
namespace {

using namespace Game;

// Keeps the key and value of every parameter request and answers it with no events.
class ParamsPerformer final : public IRequestsPerformer {
public:
    void SetSid(const std::string&) override {}
    Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request) override
    {
        const auto* params = dynamic_cast<const ChangeUserParamsRequest*>(request.get());
        // A request of another type fails the cast and is kept as "?", so it breaks the list
        // comparison instead of dereferencing null.
        sent.push_back(params ? params->ProtoData().key() + "=" + params->ProtoData().value() : "?");
        // The task is already finished when returned, so the tests need no frames to complete a
        // call.
        return Engine::Task<RequestResult>::FromResult(
            RequestResult::Answer(std::make_shared<const Response>(PResponse())));
    }

    std::vector<std::string> sent;
};

class RequestsControllerTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The performer member is built before SetUp runs, so server and test share one object.
        Server().SetRequestsPerformer(std::make_shared<RequestsPerformer>("http://127.0.0.1:1", performer));
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(FixtureDesignData()));
        UserHolder::ReplaceUser(std::make_shared<User>(FixtureUserRecord()));
    }

    std::shared_ptr<ParamsPerformer> performer = std::make_shared<ParamsPerformer>();
};

} // namespace

TEST_F(RequestsControllerTest, AFlagIsStoredInTheModelAndSentAsTheTextTheModelHolds)
{
    auto& controller = RequestsController::Singleton();
    auto outcome = Start(controller.SetUserParam("sound", true));
    ASSERT_TRUE(outcome->completed);
    EXPECT_FALSE(outcome->error) << MessageOf(outcome->error);
    EXPECT_EQ(RequestsController::User()->GetParamString("sound", ""), "True");
    outcome = Start(controller.SetUserParam("sound", false));
    EXPECT_EQ(RequestsController::User()->GetParamString("sound", ""), "False");
    EXPECT_FALSE(outcome->error) << MessageOf(outcome->error);

    // A text stays a text, a literal too; it is not stored in the model by the controller.
    Start(controller.SetUserParam("lang", std::string("EN")));
    // A bare literal converts to bool more readily than to std::string; taken as a flag, it would
    // be recorded as "music=True".
    Start(controller.SetUserParam("music", "off"));
    EXPECT_EQ(RequestsController::User()->GetParamString("music", "none"), "none");
    EXPECT_THAT(performer->sent, testing::ElementsAre("sound=True", "sound=False", "lang=EN", "music=off"));
}

TEST_F(RequestsControllerTest, WithoutAPlayerNothingIsSent)
{
    UserHolder::ResetUser();
    const auto outcome = Start(RequestsController::Singleton().SetUserParam("sound", true));
    ASSERT_TRUE(outcome->completed);
    EXPECT_THROW(std::rethrow_exception(outcome->error), InvalidOperationException);
    EXPECT_TRUE(performer->sent.empty());
}

} // namespace TestSupport
