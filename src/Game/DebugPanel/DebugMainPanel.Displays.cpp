#include <chrono>
#include <ctime>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/DebugPanel/DebugCommandArgs.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/DebugPanel/DebugTestData.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardsDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamInfoDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamSelectionDialog.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"
#include "Game/UI/Dialogs/Progression/DailyTasksDialog.h"
#include "Game/UI/Dialogs/Progression/LevelupDialog.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogV1.h"
#include "Game/UI/Dialogs/Progression/QuestItemDialog.h"
#include "Game/UI/Dialogs/Quests/QuestOverlays.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel {

namespace {

std::string LocalTimeText()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}.{:03}", local.tm_mon + 1, local.tm_mday,
                       local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, millis);
}

const User& CurrentUser()
{
    const std::shared_ptr<User> user = UserHolder::SharedUser();
    if (!user) throw InvalidOperationException("DebugMainPanel: no player");
    return *user;
}

Playables::ObjectAnimations& FirstObjectAnimations()
{
    const std::vector<Playables::ObjectAnimations*> all =
        Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Playables::ObjectAnimations>();
    if (all.empty()) throw InvalidOperationException("Not found objectAnimations");
    return *all.front();
}

} // namespace

const std::vector<std::string>& DebugMainPanel::SkillDialogKinds()
{
    static const std::vector<std::string> kinds{
        "oc_armagedon", "oc_disorientation", "oc_endurance_boost", "oc_finish_him", "oc_first_aid", "oc_healing",
        "oc_rage",      "oc_resurrection",   "oc_shield_passive",  "oc_slowdown",   "oc_speedup",   "oc_weakness"};
    return kinds;
}

const std::vector<std::string>& DebugMainPanel::SpeechTestTexts()
{
    static const std::vector<std::string> texts{
        "123", "123 456 789", "Мой автомобиль находится в соседнем дворе",
        "Мой автомобиль находится в соседнем дворе и я не знаю что с ним делать",
        "Мой автомобиль находится в соседнем дворе и я не знаю что с ним делать и это печально, так что забирай его "
        "себе"};
    return texts;
}

std::string DebugMainPanel::GetRandomTextForShowSpeech()
{
    const std::vector<std::string>& texts = SpeechTestTexts();
    return texts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(texts.size())))];
}

void DebugMainPanel::DisplaySimpleInfoWindow()
{
    const std::string message = "Message " + LocalTimeText();
    SimpleInfoWindow::Callback yes;
    SimpleInfoWindow::Callback no;
    if (DebugTestData::Happens()) yes = [message] { logger().Log("yesCallback " + message); };
    if (DebugTestData::Happens()) no = [message] { logger().Log("noCallback " + message); };
    GameServer::Singleton().SimpleInfoWindow().Display("Test Msg", message, false, {}, std::move(yes), {},
                                                       std::move(no));
}

void DebugMainPanel::DisplayCardsCollectionDialog_Pets()
{
    Dialogs::CardsCollectionDialogSingleton::Component().Display(Dialogs::CardsCollectionDialog::TabType::Pets);
}

void DebugMainPanel::DisplayCardsCollectionDialog_Skills()
{
    Dialogs::CardsCollectionDialogSingleton::Component().Display(Dialogs::CardsCollectionDialog::TabType::Skills);
}

void DebugMainPanel::DisplayBattleCardsDialog_Pets()
{
    Dialogs::BattleCardsDialogSingleton::Component().Display(Dialogs::BattleCardsDialog::TabType::Pets);
}

void DebugMainPanel::DisplayBattleCardsDialog_Skills()
{
    Dialogs::BattleCardsDialogSingleton::Component().Display(Dialogs::BattleCardsDialog::TabType::Skills);
}

void DebugMainPanel::DisplayNewExp()
{
    QuestViews::NewExpPanelSingleton::Component().Display(13, 50, 290);
}

void DebugMainPanel::DisplayShopDialog()
{
    Dialogs::ShopDialogSingleton::Component().Display(std::string(), true);
}

void DebugMainPanel::DisplayBoosterActivationDialog()
{
    // No booster: the dialog's own refusal names the missing one.
    Dialogs::BoosterActivationDialogSingleton::Component().Display(CurrentUser().GetFirstBoosterOrDefault(false));
}

void DebugMainPanel::DisplayLevelupDialog()
{
    const DebugCommandArgs::LevelupArgs args = Input().ReadFromInputField(&DebugCommandArgs::Levelup);
    for (int level = args.firstLevel; level <= args.lastLevel; ++level) {
        if (args.version == 1)
            Dialogs::v1::LevelupDialogSingleton::Component().Display(level);
        else
            Dialogs::LevelupDialogSingleton::Component().Display(level);
    }
}

void DebugMainPanel::DisplayQuestItemDialog()
{
    const std::string text = Input().GetStringFromInputField(true);
    for (const std::string& kind : DebugCommandArgs::Split(text, ';', false))
        Dialogs::QuestItemDialogSingleton::Component().Display(kind, 1);
}

void DebugMainPanel::DisplayArenaRewardsDialog()
{
    const DebugTestData::ArenaRewards rewards = DebugTestData::MakeArenaRewards();
    const auto done = []() -> Engine::Task<void> { co_return; };
    Dialogs::ArenaRewardsDialogSingleton::Component().Display(rewards.infoMode, rewards.position, rewards.newLeague,
                                                              done, done);
}

void DebugMainPanel::DisplayArenaTeamInfoDialog()
{
    std::string nickname = DebugTestData::Happens() ? "Test Nickname 1" : "Test Nickname 2 Father";
    Dialogs::ArenaTeamInfoDialogSingleton::Component().TestDisplay(std::move(nickname),
                                                                   Dialogs::ArenaTeamInfoDialog::Test_CreatePets());
}

void DebugMainPanel::DisplayArenaTeamSelectionDialog()
{
    const std::int32_t value = Input().GetInt32FromInputField();
    PArenaTeamType teamType = PArenaTeamType_Attack;
    if (value == 0)
        logger().LogError(fmt::format("bad teamType={0} => auto fix...", value));
    else
        teamType = DebugCommandArgs::ArenaTeamType(value);
    Dialogs::ArenaTeamSelectionDialogSingleton::Component().Display(teamType);
}

void DebugMainPanel::DisplayArenaMainDialog()
{
    Dialogs::ArenaMainDialogSingleton::Component().Display(
        Dialogs::ArenaBattleClicked([](const std::string& id) { logger().Log("onBattleClicked x=" + id); }));
}

void DebugMainPanel::DisplayDailyTasksDialog()
{
    Dialogs::DailyTasksDialogSingleton::Component().Display(true);
}

void DebugMainPanel::DisplayBattleResultDialog()
{
    DebugTestData::BattleResult result = DebugTestData::MakeBattleResult();
    Dialogs::BattleResultDialogSingleton::Component().Display(result.battleType, result.isWin, {}, result.duration,
                                                              std::move(result.pets), std::nullopt, result.arenaData);
}

void DebugMainPanel::DisplaySkillDialog()
{
    const std::int32_t index = Input().GetInt32FromInputField();
    const std::vector<std::string>& kinds = SkillDialogKinds();
    if (index < 0 || static_cast<std::size_t>(index) >= kinds.size())
        throw ArgumentOutOfRangeException("index", fmt::format("{0} names no special card of the test list", index));
    Dialogs::SkillDialogScriptSingleton::Component().Display(kinds[static_cast<std::size_t>(index)]);
}

void DebugMainPanel::ShowCharactersConversationDialog()
{
    Dialogs::CharactersConversationDialogComponentSingleton::Component().TestDisplay1();
}

void DebugMainPanel::ShowSpeech()
{
    Playables::ObjectAnimations& animations = FirstObjectAnimations();
    Engine::Transform* target = animations.statusTarget.Get();
    if (!target) target = &animations.GetTransform();
    Elements::ObjectSpeechManager::Singleton().ShowSpeech(target, animations.statusTargetOffsetY,
                                                          GetRandomTextForShowSpeech(), 1.5f);
}

void DebugMainPanel::DisplayPetLevelUpAlert()
{
    const DebugTestData::PetLevelUp alert = DebugTestData::MakePetLevelUp();
    Dialogs::PetLevelUpAlertSingleton::Component().Display(alert.level, alert.items);
}

void DebugMainPanel::DisplayArenaCompetitionFinishedDialog()
{
    throw NotImplementedException("DisplayArenaCompetitionFinishedDialog");
}

void DebugMainPanel::DisplayArenaOpponentSelectionDialog()
{
    throw NotImplementedException("DisplayArenaOpponentSelectionDialog");
}

void DebugMainPanel::DisplayBackButton(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("DisplayBackButton");
}

} // namespace Game::DebugPanel
