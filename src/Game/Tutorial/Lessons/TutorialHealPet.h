#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/Tutorial/Lessons/LessonStage.h"

namespace Game::Tutorial {

// Healing the team before a fight: the avatar says its pets need it, the player opens the battle team dialog
// from the HUD, heals all with the dialog's button when a pet is hurt, and leaves the dialog again.
class TutorialHealPet final : public TutorialScript {
public:
    // A card in one of the team's member places; its health progress when the card carries one.
    struct TeamMember {
        std::optional<float> cur;
        std::optional<float> max;
    };

    class Stage : public LessonStage, public HudStage {
    public:
        virtual void PlaceAvatar(Position hex) = 0;
        virtual void AvatarLookTo(Position hex, bool force) = 0;
        // The member places of the battle team dialog's current tab, empty ones as none.
        virtual std::vector<std::optional<TeamMember>> TeamMembers() = 0;
        virtual Engine::Transform* HealAllButton() = 0;
        virtual Engine::Subscription OnHealAllClicked(LessonHandler handler) = 0;
        // The battle team dialog's close panel.
        virtual Engine::Transform* ClosePanel() = 0;
        virtual Engine::Subscription OnClosePanelClicked(LessonHandler handler) = 0;
    };

    static constexpr Position AvatarHex{3, 3};
    static constexpr Position LookHex{3, 5};
    static constexpr const char* NeedHealKey = "tutorial_need_heal_my_team";
    static constexpr const char* HealNowKey = "tutorial_heal_guard_now";
    static constexpr const char* ReturnKey = "tutorial_heal_return_to_search";

    explicit TutorialHealPet(std::shared_ptr<Stage> stage);

    // A member needs healing: a present card whose progress is below its maximum. A card without its health
    // progress is not taken for hurt.
    static bool AnyMemberHurt(const std::vector<std::optional<TeamMember>>& members);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowTeamButton();
    Engine::Task<void> ShowHealButton();
    Engine::Task<void> ShowExit();
    Engine::Task<void> WaitClicked();
    void HideSpeech();

    std::shared_ptr<Stage> stage;
    Engine::Subscription buttonClick;
    bool clicked = false;
    bool speaking = false;
};

} // namespace Game::Tutorial
