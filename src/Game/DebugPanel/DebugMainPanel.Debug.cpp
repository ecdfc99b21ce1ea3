#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/DebugPanel/DebugCommandArgs.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Global/Translator.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Net/Requests/Battle/AbortBattleRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel {

namespace {
// The device id in the log: enough to tell devices apart, not enough to act as one.
std::string MaskedId(const std::string& id)
{
    if (id.size() <= 4) return std::string(id.size(), '*');
    return std::string(id.size() - 4, '*') + id.substr(id.size() - 4);
}
} // namespace

void DebugMainPanel::TogglePausedForTickable()
{
    TickableManager& manager = TickableManagerSingleton::Component();
    manager.SetGlobalPaused(!manager.IsGlobalPaused());
    logger().Log(fmt::format("tickableManager.Paused:{0}", manager.IsGlobalPaused()));
}

void DebugMainPanel::SetTimeCoefForTickable()
{
    logger().Log("SetTimeCoefForTickable begin, format: groupId SPACE timeCoef");
    const DebugCommandArgs::TimeCoefArgs args = Input().ReadFromInputField(&DebugCommandArgs::TimeCoef);
    TickableManager& manager = TickableManagerSingleton::Component();
    if (args.groupId < 0) {
        logger().Log("SetGlobalTimeCoef");
        manager.SetGlobalTimeCoef(args.timeCoef);
    } else {
        logger().Log("SetGroupTimeCoef");
        manager.SetGroupTimeCoef(args.groupId, args.timeCoef);
    }
    logger().Log(fmt::format("SetTimeCoefForTickable end, groupId={0}, timeCoef={1}", args.groupId, args.timeCoef));
}

void DebugMainPanel::InitTranslator()
{
    const std::string lang = Input().GetStringFromInputField(true);
    Translator::Singleton().Init(lang);
    logger().Log("InitTranslator end, s='" + lang + "'");
}

void DebugMainPanel::ClearTranslator()
{
    Translator::Singleton().ClearDict();
    logger().Log("ClearTranslator end");
}

void DebugMainPanel::SaveLocalData()
{
    // A failed write is said as one: the log line of success comes only after a save.
    if (!GameLocalDataHelper::Singleton().SaveToLocalData("")) {
        logger().LogError("SaveToLocalData failed");
        return;
    }
    logger().Log("SaveToLocalData end");
}

void DebugMainPanel::PrintDeviceUniqueId()
{
    const std::string& id = ApplicationExtension::DeviceUniqueIdentifier();
    logger().Log("PrintDeviceUniqueId, deviceUniqueId=" + MaskedId(id));
    GameServer::Singleton().SimpleInfoWindow().Display("Debug",
                                                       "Look console for copy uniq id.\ndeviceUniqueId:\n" + id, false);
}

void DebugMainPanel::ToggleSceneObjectActive()
{
    const std::string name = Input().GetStringFromInputField(false);
    Engine::GameObject* object = nullptr;
    if (const auto cached = sceneObjects.find(name); cached != sceneObjects.end()) object = cached->second.Get();
    // A cached object that went is looked up again.
    if (!object) {
        object = Engine::GameObject::Find(name);
        if (!object) {
            throw KeyNotFoundException(
                fmt::format("Not found scene object '{0}': only active objects can be found by name", name));
        }
        sceneObjects[name] = Engine::Ref<Engine::GameObject>(object);
    }
    object->SetActive(!object->ActiveSelf());
    logger().Log(fmt::format("ToggleSceneObjectActive name='{0}', object={1}, activeSelf={2}", name, object->Name(),
                             object->ActiveSelf()));
}

void DebugMainPanel::ToggleFpsMeterVisibility()
{
    const std::int32_t caseNum = Input().GetInt32FromInputField();
    const bool plain = caseNum >= 0 && caseNum <= 3;
    const bool errorStyle = caseNum >= 10 && caseNum <= 13;
    if (plain || errorStyle) {
        const int buttons = caseNum % 10;
        SimpleInfoWindow::Callback yes;
        SimpleInfoWindow::Callback no;
        if (buttons == 1 || buttons == 3) yes = [caseNum] { logger().Log(fmt::format("yesCallback {0}", caseNum)); };
        if (buttons == 2 || buttons == 3) no = [caseNum] { logger().Log(fmt::format("noCallback {0}", caseNum)); };
        GameServer::Singleton().SimpleInfoWindow().Display(fmt::format("title case {0}", caseNum),
                                                           fmt::format("message case {0}", caseNum), errorStyle, {},
                                                           std::move(yes), {}, std::move(no));
        return;
    }
    if (caseNum == 100) {
        SendForget(std::make_shared<AbortBattleRequest>());
        return;
    }
    if (caseNum >= 200 && caseNum <= 203) {
        NotifyPauseTest(caseNum);
        return;
    }
    if (caseNum == 300) {
        DisplayPetLevelUpAlert();
        return;
    }
    logger().LogError(fmt::format("bad {0}={1}", "caseNum", caseNum));
}

void DebugMainPanel::NotifyPauseTest(std::int32_t caseNum) const
{
    // As the platform would on leaving (even) and entering (odd) the application, but to one object alone, so
    // that its own answer to a pause is seen apart from everyone else's.
    const bool paused = caseNum % 2 == 0;
    if (caseNum <= 201) {
        if (!services.pauseEntryObject) throw InvalidOperationException("DebugMainPanel: no entry object (Main)");
        services.pauseEntryObject(paused);
        return;
    }
    if (!Presentation::BattleUISingleton::HasComponent() &&
        Engine::Runtime::Current()
            .Scenes()
            .FindObjectsOfTypeIncludingDisabled<Presentation::BattleUISingleton>()
            .empty())
        throw InvalidOperationException("DebugMainPanel: no battle overlay (BattleUI) in the scene");
    Presentation::BattleUI& overlay = Presentation::BattleUISingleton::Component();
    // The platform tells running components only.
    if (!overlay.IsActiveAndEnabled()) {
        logger().LogWarning(fmt::format("the battle overlay does not run: no pause={0} told", paused));
        return;
    }
    overlay.OnApplicationPause(paused);
}

const std::vector<std::pair<const char*, void (DebugMainPanel::*)()>>& DebugMainPanel::DebugCommands()
{
    static const std::vector<std::pair<const char*, void (DebugMainPanel::*)()>> commands{
        {"TogglePausedForTickable", &DebugMainPanel::TogglePausedForTickable},
        {"SetTimeCoefForTickable", &DebugMainPanel::SetTimeCoefForTickable},
        {"ToggleConsoleEnabled", &DebugMainPanel::ToggleConsoleEnabled},
        {"DisplayConsole", &DebugMainPanel::DisplayConsole},
        {"ToggleLoggerLogEnabled", &DebugMainPanel::ToggleLoggerLogEnabled},
        {"InitTranslator", &DebugMainPanel::InitTranslator},
        {"ClearTranslator", &DebugMainPanel::ClearTranslator},
        {"SaveLocalData", &DebugMainPanel::SaveLocalData},
        {"PrintDeviceUniqueId", &DebugMainPanel::PrintDeviceUniqueId},
        {"ToggleSceneObjectActive", &DebugMainPanel::ToggleSceneObjectActive},
        {"ToggleFpsMeterVisibility", &DebugMainPanel::ToggleFpsMeterVisibility},
        {"StopAllCutscenes", &DebugMainPanel::StopAllCutscenes},
        {"RunCutscene", &DebugMainPanel::RunCutscene},
        {"HideGridPanel", &DebugMainPanel::HideGridPanel},
        {"ToggleCameraBloomEnabled", &DebugMainPanel::ToggleCameraBloomEnabled},
        {"Camera_PopAndApplyState", &DebugMainPanel::Camera_PopAndApplyState},
        {"Camera_PopAndApplyNotDefaultStates", &DebugMainPanel::Camera_PopAndApplyNotDefaultStates},
        {"ToggleCameraAudioEnabled", &DebugMainPanel::ToggleCameraAudioEnabled},
        {"RunBattleUltimateSceneEffect", &DebugMainPanel::RunBattleUltimateSceneEffect},
        {"StopBattleUltimateSceneEffect", &DebugMainPanel::StopBattleUltimateSceneEffect},
        {"TestTutorial", &DebugMainPanel::TestTutorial},
        {"SetSwipeK", &DebugMainPanel::SetSwipeK},
        {"SetMinX", &DebugMainPanel::SetMinX},
        {"SetMaxX", &DebugMainPanel::SetMaxX},
        {"SetMinZ", &DebugMainPanel::SetMinZ},
        {"SetMaxZ", &DebugMainPanel::SetMaxZ},
        {"SetGoToNextRoomDiff", &DebugMainPanel::SetGoToNextRoomDiff},
        {"SetTimeGoToNextRoom", &DebugMainPanel::SetTimeGoToNextRoom},
        {"RunAltarPetSummoningCutscene", &DebugMainPanel::RunAltarPetSummoningCutscene},
        {"DisplaySimpleInfoWindow", &DebugMainPanel::DisplaySimpleInfoWindow},
        {"DisplayCardsCollectionDialog_Pets", &DebugMainPanel::DisplayCardsCollectionDialog_Pets},
        {"DisplayCardsCollectionDialog_Skills", &DebugMainPanel::DisplayCardsCollectionDialog_Skills},
        {"DisplayBattleCardsDialog_Pets", &DebugMainPanel::DisplayBattleCardsDialog_Pets},
        {"DisplayBattleCardsDialog_Skills", &DebugMainPanel::DisplayBattleCardsDialog_Skills},
        {"DisplayNewExp", &DebugMainPanel::DisplayNewExp},
        {"DisplayShopDialog", &DebugMainPanel::DisplayShopDialog},
        {"DisplayBoosterActivationDialog", &DebugMainPanel::DisplayBoosterActivationDialog},
        {"DisplayLevelupDialog", &DebugMainPanel::DisplayLevelupDialog},
        {"DisplayQuestItemDialog", &DebugMainPanel::DisplayQuestItemDialog},
        {"DisplayArenaRewardsDialog", &DebugMainPanel::DisplayArenaRewardsDialog},
        {"DisplayArenaTeamInfoDialog", &DebugMainPanel::DisplayArenaTeamInfoDialog},
        {"DisplayArenaTeamSelectionDialog", &DebugMainPanel::DisplayArenaTeamSelectionDialog},
        {"DisplayArenaMainDialog", &DebugMainPanel::DisplayArenaMainDialog},
        {"DisplayDailyTasksDialog", &DebugMainPanel::DisplayDailyTasksDialog},
        {"DisplayBattleResultDialog", &DebugMainPanel::DisplayBattleResultDialog},
        {"DisplaySkillDialog", &DebugMainPanel::DisplaySkillDialog},
        {"ShowCharactersConversationDialog", &DebugMainPanel::ShowCharactersConversationDialog},
        {"ShowSpeech", &DebugMainPanel::ShowSpeech},
        {"DisplayArenaCompetitionFinishedDialog", &DebugMainPanel::DisplayArenaCompetitionFinishedDialog},
        {"DisplayArenaOpponentSelectionDialog", &DebugMainPanel::DisplayArenaOpponentSelectionDialog},
    };
    return commands;
}

} // namespace Game::DebugPanel
