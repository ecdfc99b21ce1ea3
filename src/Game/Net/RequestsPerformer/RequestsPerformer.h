#pragma once

#include <memory>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Net/RequestsPerformer/IRequestsPerformer.h"

namespace Game {

class RemoteRequestsPerformer;
class ProtoLogger;

// The performer `GameServer` owns: numbers every attempt, writes the request log and hands the request to the
// remote or the local performer. In local mode with mirroring on, every locally answered request is also sent
// to the server afterwards, under the configured mirror session id; that answer (or failure) is dropped.
class RequestsPerformer final : public std::enable_shared_from_this<RequestsPerformer> {
public:
    // Remote mode: the HTTP performer of `url`; local mode: the local performer, and the mirror when
    // `GameConfig.IsSendToRemoteWhenLocal`. An empty url fails with ArgumentNullException("url").
    RequestsPerformer(std::string url, bool isLocalMode);
    // Over a performer of the caller's (a transport, a test's).
    RequestsPerformer(std::string url, std::shared_ptr<IRequestsPerformer> implementation,
                      std::shared_ptr<IRequestsPerformer> mirror = nullptr);

    // An empty sid fails with ArgumentNullException("sid"). The mirror always gets the configured
    // `SidForSendToRemoteWhenLocal`, never the local one; it gets none while that is empty or the example id.
    void SetSid(const std::string& sid);
    // The debug session of a developer acting as another player; either text empty fails with
    // ArgumentNullException. The mirror is treated as for SetSid.
    void SetLogInAs(const std::string& accessWord, const std::string& userId);

    // One attempt: the next number, the request log, the performer's answer (as given), the mirror, the log.
    Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request);

    bool IsLocalMode() const;
    bool IsRemoteMode() const { return !IsLocalMode(); }
    const std::string& Url() const { return url; }
    // The last number given; -1 before the first attempt.
    int RequestId() const { return requestId; }
    IRequestsPerformer& Implementation() const { return *requestsPerformerImpl; }
    IRequestsPerformer* Mirror() const { return remoteRequestsPerformer_WhenLocal.get(); }
    // The mirror is asked only while the switch is on and it holds a session id of its own.
    bool IsMirroring() const;

    static Game::ProtoLogger& ProtoLogger();

private:
    void SetMirrorSid();

    std::string url;
    std::shared_ptr<IRequestsPerformer> requestsPerformerImpl;
    std::shared_ptr<IRequestsPerformer> remoteRequestsPerformer_WhenLocal;
    int requestId = -1;
    bool mirrorHasSid = false;
};

} // namespace Game
