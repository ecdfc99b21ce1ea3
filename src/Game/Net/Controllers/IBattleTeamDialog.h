#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Engine {
class Button;
}

namespace Game {

// The battle team dialog (subsystem 21) as the room map and the tutorial reach it: through
// `BattleTeamDialogs::Dialog()`, which is null until the dialog installs itself. Whoever needs it and finds none
// says so and goes without it.
class IBattleTeamDialog {
public:
    enum class Tab { Pets = 0, Skills = 1 };
    // A member place's card health, when the card carries its health progress.
    struct MemberHealth {
        std::optional<float> Cur;
        std::optional<float> Max;
    };

    virtual ~IBattleTeamDialog() = default;
    virtual void Display(Tab tab) = 0;
    // The member places of the current tab in order, an empty place as none.
    virtual std::vector<std::optional<MemberHealth>> CurrentMembers() = 0;
    // The heal-all button, whose click the dialog handles itself; null while the dialog has none.
    virtual Engine::Button* ApplyToAllButton() = 0;
    // The close panel's button; its click closes the dialog through the dialog's own handler.
    virtual Engine::Button* ClosePanelButton() = 0;
};

// The holder of the installed battle team dialog, of the `GameControllers` kind: the soft restart clears it with
// the other singletons, and the dialog installs itself anew.
class BattleTeamDialogs final : public ObjectSingleton<BattleTeamDialogs> {
public:
    static IBattleTeamDialog* Dialog() { return Singleton().dialog.get(); }
    // Installs the dialog and returns the one it replaces; null takes it away.
    static std::shared_ptr<IBattleTeamDialog> Set(std::shared_ptr<IBattleTeamDialog> value)
    {
        std::swap(Singleton().dialog, value);
        return value;
    }

private:
    std::shared_ptr<IBattleTeamDialog> dialog;
};

} // namespace Game
