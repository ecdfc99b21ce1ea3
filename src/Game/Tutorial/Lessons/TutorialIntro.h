#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/Tutorial/Lessons/LessonStage.h"

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::Rooms {
class QuestTouchObject;
}

namespace Game::Tutorial {

// The new player's first room: the entry cutscene, the room's objects showing their icons, a bubble nudging
// the player until one is touched, the avatar walking to each touched object and playing its action, the story
// character's view taking the avatar's place, and the final cutscene on a fixed spot.
class TutorialIntro final : public TutorialScript {
public:
    using CharacterView = Presentation::Views::CharacterView;
    using TouchObjectRef = Engine::Ref<Rooms::QuestTouchObject>;

    class Stage : public LessonStage, public CutsceneStage {
    public:
        // Sends the stage to the server without waiting for the answer.
        virtual void SendStageRequest(PStage stage) = 0;
        virtual void SetFloorBlocked(bool blocked) = 0;
        virtual void SetFloorMoveBlocked(bool blocked) = 0;
        virtual Engine::Task<std::shared_ptr<CharacterView>> CreatePlayerView(std::string kind) = 0;
        // The tutorial controller's list of the lessons' characters.
        virtual void AddTutorialCharacter(std::shared_ptr<CharacterView> view) = 0;
        // Empties the list without destroying its views, then holds `view` there until the list is cleared.
        virtual void KeepOnlyTutorialCharacter(std::shared_ptr<CharacterView> view) = 0;
        // Destroys the views of the list.
        virtual void ClearTutorialCharacters() = 0;
        // The first comic that starts; a handler for as long as the subscription lives.
        virtual Engine::Subscription OnStartedComics(LessonHandler handler) = 0;
        // The quest objects of the rooms controller's current room view.
        virtual std::vector<TouchObjectRef> TouchObjects() = 0;

        // The avatar.
        virtual std::shared_ptr<CharacterView> AvatarView() = 0;
        virtual void InitAvatar(std::shared_ptr<CharacterView> view) = 0;
        virtual void DeactivateAvatar() = 0;
        virtual void SetAvatarCustomIdle(const std::string& idle) = 0;
        // Walks to the hex and calls `onArrival` there; false when the walk gave way or stopped.
        virtual Engine::Task<bool> MoveAvatar(Position hex, std::function<void()> onArrival) = 0;
        virtual void AvatarLookTo(Engine::Vector3 worldPoint, bool force) = 0;
        virtual void AvatarLookTo(Position hex, bool force) = 0;
        virtual void PlayAvatarAnimation(const std::string& name, bool force) = 0;
        virtual Engine::Subscription OnCancelMove(LessonHandler handler) = 0;
    };

    static constexpr const char* OnyraIdle = "idle_introRoom";
    static constexpr const char* DefaultIdle = "idle";
    static constexpr const char* LookAboutAnimation = "look_about_introRoom";
    static constexpr const char* EnterCutscene = "IntroEnterInRoomCutscene";
    static constexpr const char* FinalCutscene = "IntroFinalCutscene";
    static constexpr const char* StoryCharacterKind = "ch_onyra";
    static constexpr const char* LoopBarkKey = "intro_loop_bark";
    static constexpr const char* TableKind = "Table";
    static constexpr int FirstBarkMilliseconds = 3000;
    static constexpr int LaterBarkMilliseconds = 5000;
    static constexpr int ChangeViewFrames = 15;
    static constexpr Position FinalHex{3, 3};
    static constexpr Position FinalLookHex{3, 0};

    explicit TutorialIntro(std::shared_ptr<Stage> stage);

    const std::shared_ptr<CharacterView>& NewPlayerView() const { return newPlayerView; }

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> EnterInRoom();
    Engine::Task<void> Init();
    Engine::Task<void> WaitTouchObject();
    Engine::Task<void> ShowFinalCutscene();
    Engine::Task<void> Finish();
    Engine::Task<void> PlayCutscene(std::string sceneName);
    Engine::Task<void> ChangePlayerView();
    void ShowStoryView();
    Engine::Task<void> RecursiveBark();
    Engine::Task<void> ActivateObject(TouchObjectRef object);
    void OnTouchObject(Rooms::QuestTouchObject& object);
    void OnFinishAction(Rooms::QuestTouchObject& object);
    void CancelBark();
    void ShowIcons();
    void HideIcons(const std::string& notHideQT = {});
    void OnCancelMovePlayer();
    void SetFloorBlocked(bool blocked);
    bool AllTouched() const;
    // What `Destroy` gives back, also at the lesson's own end.
    void Release();

    std::shared_ptr<Stage> stage;
    std::vector<Engine::Subscription> disposables;
    Engine::Subscription startedComics;
    std::optional<Engine::Task<void>> preparation;
    std::shared_ptr<CharacterView> newPlayerView;
    std::unique_ptr<Engine::CancellationTokenSource> cancellation;
    // The objects of the room the lesson waits on; those it marked blocked so the room leaves them to it.
    std::vector<TouchObjectRef> objects;
    std::vector<TouchObjectRef> blockedObjects;
    // Objects whose action failed: they count as done, or the lesson would never end.
    std::vector<const Rooms::QuestTouchObject*> failedObjects;
    std::vector<const Rooms::QuestTouchObject*> activated;
    bool started = false;
    bool storyViewShown = false;
    bool isFinal = false;
    bool isShowRecursive = false;
    int timeToNextBark = FirstBarkMilliseconds;
    bool cutsceneFinished = false;
    bool floorBlocked = false;
    bool moveBlocked = false;
};

} // namespace Game::Tutorial
