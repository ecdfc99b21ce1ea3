#pragma once

#include <memory>
#include <string>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/Tutorial/Lessons/LessonStage.h"

namespace Game::Tutorial {

// The first lesson after the intro: the story conversation that opens the first quest, then the message with
// its arrow (the HUD blocked, the room free) until the player sets off into another room.
class TutorialGoToRoom final : public TutorialScript {
public:
    class Stage : public LessonStage {
    public:
        // Shows the conversation now; false when it shows nothing (a missing file or entry).
        virtual bool DisplayFromFile(const std::string& dialogFile, const std::string& dialogKind) = 0;
        // The conversation dialog was hidden, whatever hid it.
        virtual Engine::Subscription OnConversationHidden(LessonHandler handler) = 0;
        // The avatar sets off towards another room.
        virtual Engine::Subscription OnStartMoveToRoom(LessonHandler handler) = 0;
    };

    static constexpr const char* DialogFile = "QCity1_Q1";
    static constexpr const char* DialogKind = "StartTutorial";
    static constexpr const char* MessageKey = "tutorial1_msg1";
    static constexpr float MessageOffsetY = 300;

    explicit TutorialGoToRoom(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowConversation();
    Engine::Task<void> ShowArrow();
    void FinishTutorial();

    std::shared_ptr<Stage> stage;
    Engine::Subscription conversationHidden;
    Engine::Subscription startMove;
    bool hidden = false;
    bool moved = false;
};

} // namespace Game::Tutorial
