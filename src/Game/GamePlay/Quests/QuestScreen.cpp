#include "Game/GamePlay/Quests/QuestScreen.h"

#include <source_location>
#include <string_view>

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game::Quests {

namespace {

using Game::Logger;

// The static reference is bound on the first call, so the logger is created when first needed and
// not during program start.
const Logger& logger()
{
    static const Logger& instance = Logger::Create("QuestScreen");
    return instance;
}

void Stop(std::string_view what, std::string_view call, std::source_location caller = std::source_location::current())
{
    logger().LogWarning(fmt::format("stop because no {0} yet: {1}", what, call), caller);
}

// The fixed answers fit together: no conversation, cutscene, dialog or battle is ever reported as
// running, in line with the actions that start none.
class QuestScreenStandInImpl final : public IQuestScreen {
public:
    void ShowDialog(const std::string& file, const std::string& name) override
    {
        Stop("quest conversations", fmt::format("ShowDialog({0}, {1})", file, name));
    }
    bool ConversationsActive() override { return false; }
    Engine::Observable<Conversation> OnShowConversation() override { return {}; }
    Engine::Observable<Conversation> OnCloseConversation() override { return {}; }
    Engine::Observable<Engine::Unit> OnConversationDialogHidden() override { return {}; }

    bool HasRunningCutscene() override { return false; }
    // The stop callback is left unnamed and never called, because nothing was started that could
    // stop. The caller learns the outcome only from the finished task, whose result is false.
    Engine::Task<bool> RunCutscene(std::string cutscene, std::function<void(bool)>) override
    {
        Stop("cutscenes", fmt::format("Run({0}): not started", cutscene));
        return Engine::Task<bool>::FromResult(false);
    }

    // Stays silent, unlike BlockTouches: with no overlay shown there is nothing to hide, so no
    // work is lost that a warning should report.
    void HideOverlay() override {}
    void BlockTouches() override { Stop("tutorial overlay", "BlockTouches"); }

    bool HasDisplayedDialogs() override { return false; }
    Engine::Observable<Engine::Unit> OnDialogsRefreshed() override { return {}; }
    void TryOpenUserBooster() override { Stop("booster dialog", "TryOpenUserBooster"); }
    void TryShowLevelup() override { Stop("level-up dialog", "TryShowLevelup"); }
    void ShowAlert(const std::string& title, const std::string& message) override
    {
        Stop("information window", fmt::format("Display({0}, {1})", title, message));
    }

    // The only state query answered with true; a false here would tell callers that the room map
    // is still missing.
    bool IsRoomMapLoaded() override { return true; }
    Engine::Observable<std::string> OnEnterInRoom() override { return {}; }
    void RefreshVisibleArrows() override {}
    bool IsBattleRunning() override { return false; }
    bool WaitAutoExit() override { return false; }
    // Returns true although no bark appears, so the result does not prove that one was shown. The
    // text key, height and duration are ignored and missing from the warning.
    bool ShowBark(const std::string& questGiver, const std::string&, float, float) override
    {
        Stop("room views", fmt::format("ShowBark({0})", questGiver));
        return true;
    }
    void PlayQuestsButtonAnimation() override { Stop("quests button", "PlayAnimation"); }
};

} // namespace

// Each call makes a new object; as it has no fields, separate instances behave alike.
std::shared_ptr<IQuestScreen> QuestScreenStandIn()
{
    return std::make_shared<QuestScreenStandInImpl>();
}

QuestScreenOver::QuestScreenOver(std::shared_ptr<IQuestScreen> rest)
    : rest(rest ? std::move(rest) : QuestScreenStandIn())
{
}

void QuestScreenOver::ShowDialog(const std::string& file, const std::string& name)
{
    rest->ShowDialog(file, name);
}
bool QuestScreenOver::ConversationsActive()
{
    return rest->ConversationsActive();
}
// The stream is the inner screen's own, not a relay, so subscribers are attached to that screen
// directly. The other streams below are passed on in the same way.
Engine::Observable<IQuestScreen::Conversation> QuestScreenOver::OnShowConversation()
{
    return rest->OnShowConversation();
}
Engine::Observable<IQuestScreen::Conversation> QuestScreenOver::OnCloseConversation()
{
    return rest->OnCloseConversation();
}
Engine::Observable<Engine::Unit> QuestScreenOver::OnConversationDialogHidden()
{
    return rest->OnConversationDialogHidden();
}
bool QuestScreenOver::HasRunningCutscene()
{
    return rest->HasRunningCutscene();
}
// Both arguments were taken by value and are moved on, so neither the text nor the callback is
// copied again. The inner task is returned without being awaited here, and its result reaches the
// caller unchanged.
Engine::Task<bool> QuestScreenOver::RunCutscene(std::string cutscene, std::function<void(bool completed)> onStopped)
{
    return rest->RunCutscene(std::move(cutscene), std::move(onStopped));
}
void QuestScreenOver::HideOverlay()
{
    rest->HideOverlay();
}
void QuestScreenOver::BlockTouches()
{
    rest->BlockTouches();
}
bool QuestScreenOver::HasDisplayedDialogs()
{
    return rest->HasDisplayedDialogs();
}
Engine::Observable<Engine::Unit> QuestScreenOver::OnDialogsRefreshed()
{
    return rest->OnDialogsRefreshed();
}
void QuestScreenOver::TryOpenUserBooster()
{
    rest->TryOpenUserBooster();
}
void QuestScreenOver::TryShowLevelup()
{
    rest->TryShowLevelup();
}
void QuestScreenOver::ShowAlert(const std::string& title, const std::string& message)
{
    rest->ShowAlert(title, message);
}
bool QuestScreenOver::IsRoomMapLoaded()
{
    return rest->IsRoomMapLoaded();
}
Engine::Observable<std::string> QuestScreenOver::OnEnterInRoom()
{
    return rest->OnEnterInRoom();
}
void QuestScreenOver::RefreshVisibleArrows()
{
    rest->RefreshVisibleArrows();
}
bool QuestScreenOver::IsBattleRunning()
{
    return rest->IsBattleRunning();
}
bool QuestScreenOver::WaitAutoExit()
{
    return rest->WaitAutoExit();
}
bool QuestScreenOver::ShowBark(const std::string& questGiver, const std::string& barkKey, float height, float seconds)
{
    return rest->ShowBark(questGiver, barkKey, height, seconds);
}
void QuestScreenOver::PlayQuestsButtonAnimation()
{
    rest->PlayQuestsButtonAnimation();
}

} // namespace Game::Quests
