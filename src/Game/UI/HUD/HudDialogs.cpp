#include "Game/UI/HUD/HudDialogs.h"

#include <string_view>
#include <utility>

#include "Game/Utils/Logger.h"

namespace Game::HUD {

namespace {

class AbsentHudDialogs final : public IHudDialogs {
public:
    void DisplayUserInfo() override { Stop("DisplayUserInfo"); }
    void DisplayShop(const std::optional<std::string>& tabKind) override
    {
        // A tab kind of "pets" is logged as DisplayShop(tabKind='pets'), an absent one as
        // DisplayShop(tabKind=none).
        Stop("DisplayShop(tabKind=" + (tabKind ? "'" + *tabKind + "'" : std::string("none")) + ")");
    }
    void DisplayCardsCollection() override { Stop("DisplayCardsCollection"); }
    void DisplayBattleCards() override { Stop("DisplayBattleCards"); }
    void DisplayQuests() override { Stop("DisplayQuests"); }
    void DisplayDailyTasks() override { Stop("DisplayDailyTasks"); }

private:
    static void Stop(std::string_view call)
    {
        static const Logger& logger = Logger::Create("HudDialogs");
        logger.LogWarning("stop because no dialogs yet: " + std::string(call));
    }
};

} // namespace

// Together with the null replacement in SetOpener this keeps opener non-null, which Opener()
// relies on when it dereferences it.
HudDialogs::HudDialogs() : opener(std::make_shared<AbsentHudDialogs>()) {}

std::shared_ptr<IHudDialogs> HudDialogs::SetOpener(std::shared_ptr<IHudDialogs> value)
{
    if (!value) value = std::make_shared<AbsentHudDialogs>();
    return std::exchange(Singleton().opener, std::move(value));
}

} // namespace Game::HUD
