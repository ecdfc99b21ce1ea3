#pragma once

#include <memory>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Game/Tutorial/TutorialScript.h"

namespace Game::Tutorial {

// The battle team: the avatar asks for a new pet in a bubble, the player opens the battle team dialog from the
// HUD's battle button, taps the first candidate to add it to the team and closes the dialog; the server hears of
// the lesson's end before the close panel is pointed at.
class TutorialBattleDeck final : public TutorialScript {
public:
    class Stage : public LessonStage, public HudStage, public FinishTutorialStage {
    public:
        // The battle team dialog's first candidate card in use; null when there is none.
        virtual Engine::Transform* Candidate() = 0;
        virtual Engine::Subscription OnCandidateClicked(LessonHandler handler) = 0;
        // The battle team dialog's close panel.
        virtual Engine::Transform* TeamClosePanel() = 0;
        virtual Engine::Subscription OnTeamClosePanelClicked(LessonHandler handler) = 0;
    };

    static constexpr const char* NeedPetKey = "tutorial_need_pet_speach";
    static constexpr const char* AddPetKey = "tutorial_new_pet_add";
    static constexpr const char* CloseKey = "tutorial_new_pet_close";

    explicit TutorialBattleDeck(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowBattleButton();
    Engine::Task<void> ShowNewPet();
    Engine::Task<void> SendFinishTutorialRequest();
    Engine::Task<void> ShowExit();
    void HideSpeech();

    std::shared_ptr<Stage> stage;
    bool speaking = false;
};

} // namespace Game::Tutorial
