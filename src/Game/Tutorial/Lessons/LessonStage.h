#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/UI/Tutorial/TutorialPanelModel.h"
#include "game_proto.pb.h"

namespace Engine {
class Transform;
}

namespace Game::Tutorial {

// A handler of something the player did; lessons only set a flag in it that their waits test.
using LessonHandler = std::function<void()>;

// What every lesson uses of the game around it: the stage, the overlay, the texts and the avatar's bubble.
// Each lesson grows it by what it alone drives; the game's side is `LessonStagesOnGame`, tests give fakes.
class LessonStage {
public:
    virtual ~LessonStage() = default;

    // Raises the player's stage through the tutorial controller (never lowers it).
    virtual void SetStage(PStage stage) = 0;
    virtual void BlockTouches() = 0;
    virtual void DisplayPanel(const TutorialPanelModel& model) = 0;
    virtual void HidePanel() = 0;
    virtual std::string Translate(const std::string& key) = 0;
    // A bubble over the avatar, `offsetY` above it; without a lifetime it stays until hidden.
    virtual void ShowAvatarSpeech(const std::string& text, float offsetY, std::optional<float> seconds) = 0;
    virtual void HideAvatarSpeech() = 0;
};

// The story cutscenes, run by name with the room's characters bound to them.
class CutsceneStage {
public:
    virtual ~CutsceneStage() = default;

    // Starts the cutscene (or puts it off while the screen is busy); `onStopped` comes after its end. A name
    // without a cutscene fails.
    virtual Engine::Task<void> RunCutscene(const std::string& name, LessonHandler onStopped) = 0;
};

// The overlay's full-screen button: a tap anywhere goes on.
class TapStage {
public:
    virtual ~TapStage() = default;

    virtual void SetAllScreenButtonActive(bool active) = 0;
    virtual Engine::Subscription OnAllScreenClicked(LessonHandler handler) = 0;
};

// The quest conversations a lesson shows.
class ConversationStage {
public:
    virtual ~ConversationStage() = default;

    // Shows the conversation now; false when it shows nothing (a missing file or entry).
    virtual bool DisplayFromFile(const std::string& dialogFile, const std::string& dialogKind) = 0;
    // The conversation dialog was hidden, whatever hid it.
    virtual Engine::Subscription OnConversationHidden(LessonHandler handler) = 0;
};

// The end of a lesson the server must hear of; awaited: it completes with the server's answer.
class FinishTutorialStage {
public:
    virtual ~FinishTutorialStage() = default;

    virtual Engine::Task<void> FinishTutorialRequest(PTutorialKind kind) = 0;
};

// The way to the global map from wherever the player is, and back into a location.
class TravelStage {
public:
    virtual ~TravelStage() = default;

    // The screen-change curtain is up.
    virtual bool IsCurtainActive() = 0;
    virtual void CloseAllDialogs() = 0;
    virtual bool IsGlobalMapLoaded() = 0;
    // Curtain shown, the room map unloaded, the global map loaded, curtain hidden.
    virtual Engine::Task<void> LoadGlobalMap() = 0;
    virtual void SelectPoint(const std::string& pointKind, bool withAnim) = 0;
    // The room map host is active and enabled (a location or the arena's battle shows).
    virtual bool IsRoomMapActive() = 0;
};

// The battle's clock: the World tick group the battle and its presentation run on.
class BattleClockStage {
public:
    virtual ~BattleClockStage() = default;

    virtual void SetBattlePaused(bool paused) = 0;
};

enum class HudButtonKind { Collection, Battle, Quests, Shop };

// The HUD as the lessons of the map and the team meet it.
class HudStage {
public:
    virtual ~HudStage() = default;

    // One of the HUD's buttons; null without a HUD.
    virtual Engine::Transform* HudButton(HudButtonKind kind) = 0;
    virtual Engine::Subscription OnHudButtonClicked(HudButtonKind kind, LessonHandler handler) = 0;

    // The HUD has finished its show animation.
    virtual bool IsHudShowed() = 0;
    // The quests button, enabled for the lesson even below the stage that unlocks it; null without a HUD.
    virtual Engine::Transform* EnableQuestButton() = 0;
    virtual Engine::Subscription OnQuestButtonClicked(LessonHandler handler) = 0;
    virtual Engine::Transform* BattleButton() = 0;
    virtual Engine::Subscription OnBattleButtonClicked(LessonHandler handler) = 0;
};

// The global map's points and their labels.
class MapPointsStage {
public:
    virtual ~MapPointsStage() = default;

    virtual bool HasMapPoint(const std::string& pointKind) = 0;
    virtual int CountMaps(const std::string& pointKind) = 0;
    // The point's label on its world canvas; null when it has none yet.
    virtual Engine::Transform* Label(const std::string& pointKind) = 0;
    // The label's button of one of the point's maps; null when the label has none of that kind.
    virtual Engine::Transform* LocationElement(const std::string& pointKind, const std::string& locationKind) = 0;
    // Any map of the point chosen.
    virtual Engine::Subscription OnSelectMap(const std::string& pointKind, LessonHandler handler) = 0;
};

} // namespace Game::Tutorial
