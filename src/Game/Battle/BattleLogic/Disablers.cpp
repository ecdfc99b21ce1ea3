#include "Game/Battle/BattleLogic/Disablers.h"

#include "Engine/Reactive/IDisposable.h"

namespace Game::BattleLogic {

namespace {

class Hold final : public Engine::IDisposable {
public:
    explicit Hold(const std::shared_ptr<int>& holders) : holders(holders) {}
    void Dispose() override
    {
        if (auto count = holders.lock()) --*count;
        holders.reset();
    }

private:
    std::weak_ptr<int> holders;
};

} // namespace

Disablers::Subscription Disablers::Add()
{
    ++*holders;
    return Subscription(Engine::MakePooled<Hold>(holders));
}

} // namespace Game::BattleLogic
