#pragma once

#include <memory>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Game/Tutorial/TutorialScript.h"

namespace Game::Tutorial {

// The first pet upgrade: after a short conversation, from the HUD's collection button to the first unlocked pet
// card, then to the pet dialog's enhance button and its upgrade-star button. The dialogs' own handlers do the work;
// the lesson only points and waits for each tap.
class TutorialUpgradePet final : public TutorialScript {
public:
    class Stage : public LessonStage, public HudStage, public ConversationStage {
    public:
        // The collection's first pet card in use whose pet is unlocked; null when there is none.
        virtual Engine::Transform* FirstPetCard() = 0;
        virtual Engine::Subscription OnFirstPetCardClicked(LessonHandler handler) = 0;
        // The pet dialog's enhance and upgrade-star buttons.
        virtual Engine::Transform* EnhanceButton() = 0;
        virtual Engine::Subscription OnEnhanceClicked(LessonHandler handler) = 0;
        virtual Engine::Transform* UpgradeStarButton() = 0;
        virtual Engine::Subscription OnUpgradeStarClicked(LessonHandler handler) = 0;
    };

    static constexpr const char* DialogFile = "QCity1_Q1_3_onyra_talk";
    static constexpr const char* DialogKind = "Start";
    static constexpr const char* SelectPetKey = "tutorial_select_guard_for_upgrade";
    static constexpr const char* UpgradeStarsKey = "tutorial_upgrade_stars";

    explicit TutorialUpgradePet(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    // Leaves the overlay as it is: the last step hides it, a failure's release does.
    void OnDestroy() override {}

private:
    Engine::Task<void> ShowCollectionButton();
    Engine::Task<void> ShowPet();
    Engine::Task<void> ShowUpgradeStars();
    Engine::Task<void> ShowUpgradeButton();
    void Highlight(Engine::Transform& target, const char* key, float angle, TutorialAlignMessage align);

    std::shared_ptr<Stage> stage;
};

} // namespace Game::Tutorial
