#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/LocalServer/LocalAnswers.h"

namespace TestSupport {

// What a table of local answers compares: the error text (empty without one) and the events' case names.
struct AnswerSummary {
    std::string error;
    std::vector<std::string> kinds;
    PResponse response;
};

// The answer fixture of the tables: a request is answered in the fixture's context, so one test can run
// several answers that continue from each other as the inner answers of one outer answer do.
class AnswerTableTest : public LocalAnswerTest {
protected:
    AnswerSummary Answer(Game::IRequest& request)
    {
        const auto answer = HandleLocal(*context, request);
        AnswerSummary summary;
        summary.response = answer->PResponse();
        if (summary.response.has_error()) summary.error = summary.response.error().text();
        for (const auto& event : summary.response.protoevents())
            summary.kinds.push_back(Game::Protocol::CaseName(event, "Data"));
        return summary;
    }

    // A fresh context over the current player, for a test that changes the player between answers.
    void RenewContext()
    {
        auto maker = [this](const Game::LocalAnswerContext&, const std::string& kind, PBoosterSourceType source) {
            boosters.push_back(kind);
            PBooster booster;
            booster.set_kind(kind);
            booster.set_sourcetype(source);
            return booster;
        };
        context = std::make_unique<Game::LocalAnswerContext>(*user);
        context->SetBoosterMaker(maker);
    }
};

using Kinds = std::vector<std::string>;

} // namespace TestSupport
