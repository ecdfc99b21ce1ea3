#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Controllers/IMapControllers.h"

namespace TestSupport {

// A patrol controller that makes no patrol, knows no patrol setting and takes no change: test stand-ins derive
// from it and override what their test asks of it.
class QuietPatrolController : public Game::IPatrolController {
public:
    std::optional<PPatrol> CreatePatrol(const Game::User&, const std::vector<PQuest>*,
                                        const std::vector<std::string>*) override
    {
        return std::nullopt;
    }
    std::optional<PPatrol> CreatePatrol(int, const Game::User&) override { return std::nullopt; }
    int GetIndexPatrolInfo(const std::string&) override { return -1; }
    void SetNewPatrol(PPatrol) override {}
    void ApplyPetHP(const std::string&, int) override {}
    void ApplySpellEnergy(const std::string&, int) override {}
};

} // namespace TestSupport
