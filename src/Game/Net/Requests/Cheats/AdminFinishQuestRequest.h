#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Finishes a quest at once (debug panel).
class AdminFinishQuestRequest final : public AbstractRequest<AdminFinishQuestRequest, PAdminFinishQuestRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAdminFinishQuestRequest> Case{PRequest::kAdminFinishQuestRequest,
                                                                           &PRequest::adminfinishquestrequest,
                                                                           &PRequest::mutable_adminfinishquestrequest};

    explicit AdminFinishQuestRequest(std::string questKind) : AbstractRequest(CreateProto(std::move(questKind))) {}

    static PAdminFinishQuestRequest CreateProto(std::string questKind)
    {
        PAdminFinishQuestRequest message;
        message.set_questkind(std::move(questKind));
        return message;
    }

    bool IsBackground() const override { return false; }
    // Grants what the quest's battles and dungeons would have given, closes the quest in the model at once and
    // starts what its closing opens.
    std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context) override;

private:
    // The reward cards of one chest (none for an empty kind), drawn from one booster made for the source.
    static std::vector<PRewardCard> GetChestRewardsLocal(const LocalAnswerContext& context,
                                                         const std::optional<std::string>& chestKind,
                                                         PBoosterSourceType sourceType);
    // One booster event for a non-empty chest kind.
    static void AddChestLocal(const LocalAnswerContext& context, std::vector<PProtoEventArgs>& protoEvents,
                              const std::optional<std::string>& chestKind, PBoosterSourceType sourceType);
};

} // namespace Game
