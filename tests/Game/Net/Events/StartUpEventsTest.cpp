/*
 * Applies start-up authorization events to a server client whose remote performer the test also
 * holds, and reads their effect back in two places: the session id in the performer's request URL
 * and the debug flag in the DebugConfig singleton. Only the URL text is compared; the test itself
 * performs no request.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Game/Model/User/ModelTime.h"
#include "Game/Net/Events/Initialization/InitializationAuthorizedProtoEvent.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Net/RemoteNetTestSupport.h"
#include "Game/Net/RequestsPerformer/Implementation/RemoteRequestsPerformer.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"

namespace TestSupport {
namespace {

using namespace Game;

class StartUpEventsTest : public StartUpNetTest {};

TEST_F(StartUpEventsTest, TheAuthorizeAnswerSetsTheSessionAndTheServersVerdictOnTheDevice)
{
    // The test keeps a pointer to the same performer it gives the server, so an id set by an event
    // shows in its URL.
    auto remote = std::make_shared<RemoteRequestsPerformer>("http://127.0.0.1:1");
    Server().SetRequestsPerformer(std::make_shared<RequestsPerformer>("http://127.0.0.1:1", remote));
    EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());

    ApplyEvent(AuthorizedEvent("s-9", true));
    EXPECT_EQ(remote->RequestUrl(InitRequest().ProtoRequest()), "http://127.0.0.1:1/proto?sid=s-9");
    EXPECT_TRUE(DebugConfig::Singleton().IsDebugDevice());
    ApplyEvent(AuthorizedEvent("s-10", false));
    EXPECT_EQ(remote->RequestUrl(InitRequest().ProtoRequest()), "http://127.0.0.1:1/proto?sid=s-10");
    EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());

    // No session id: the event fails before it changes anything.
    try {
        ApplyEvent(AuthorizedEvent("", true));
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "sid");
    }
    // The event before left the flag false and the refused one carried true, so a flag set ahead
    // of the id check would show here.
    EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());

    const PProtoEvent built = InitializationAuthorizedProtoEvent::Local_CreateProtoEvent("local:dev");
    EXPECT_EQ(built.initializationauthorizedprotoevent().sid(), "local:dev");
    EXPECT_FALSE(built.initializationauthorizedprotoevent().isdebugdevice());
}

} // namespace
} // namespace TestSupport
