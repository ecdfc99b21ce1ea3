#pragma once

#include <memory>
#include <vector>

#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/RequestsPerformer/Implementation/LocalRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/Response.h"

namespace Game {

class LocalAnswerContext;

// The answer of a request computed on the device: in a new answer context over the current player, with the
// local server's booster generation. What the local performer calls; never inside an answer, which passes its
// own context on (`HandleLocal(context, inner)`). Throws what the local rules throw.
std::shared_ptr<const LocalResponse> HandleLocal(const IRequest& request);
// The answer of a request within a running answer, looked up by the request's envelope case. Each request class
// has its own overload (`HandleLocal(context, const SetStageRequest&)`, declared by its family's answers
// header); this one serves a request known only as an `IRequest`.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const IRequest& request);

// The table from the case of the request envelope to the answer of the request class of that case, kept in its
// source file next to the answers' headers: every request class adds its row there.
class LocalAnswers {
public:
    using Answer = std::shared_ptr<const LocalResponse> (*)(LocalAnswerContext& context, const IRequest& request);

    // Makes these the answers of local mode (`LocalRequestsPerformer::SetAnswerer` with `HandleLocal(request)`);
    // the client does it at its start. Returns the answerer installed before.
    static LocalRequestsPerformer::Answerer Install();

    // The answer of a case (a `PRequest::DataCase` number), or null.
    static Answer FindAnswer(int requestCase);
    // Every case that has an answer, in case order.
    static std::vector<int> RegisteredCases();
};

} // namespace Game
