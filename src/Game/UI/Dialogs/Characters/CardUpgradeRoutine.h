#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Game/Model/CardEntities/BaseCard.h"

namespace Game {
class Logger;
}

namespace Game::Dialogs {

// What every card dialog's upgrade shares: the one upgrade check with the button look it gives, the check that
// explains a refusal before anything is sent, and the request, after whose answer only a dialog whose display
// still stands goes on.
class CardUpgradeRoutine final {
public:
    // Whether the display that started the upgrade is still the one shown.
    using DisplayCheck = std::function<bool()>;

    // The card's check against the player's resources; the button looks enabled also when only resources are
    // missing (the press then tells which).
    static BaseCard::UpgradeResult Check(const BaseCard& card, bool& isEnabled);
    // False, once the player has been shown why, when the card cannot be upgraded now; `type` tells the result.
    static bool PreCheck(const BaseCard& card, BaseCard::UpgradeResultType& type);
    // Sends the card's upgrade for the pet kind and waits for the answer. False, with a warning in the dialog's
    // log, when the server refused it (its window has said why) or the display ended meanwhile: the caller stops
    // there.
    // Every argument is the awaiting caller's own: it is read after the answer too. (Passed by value, the checks'
    // captures would be destroyed twice by the compiler's awaited coroutines.)
    static Engine::Task<bool> Send(const BaseCard& card, const std::optional<std::string>& petKind,
                                   const DisplayCheck& isSameDisplay, const Logger& logger);

    // The check of a dialog whose ended displays the view base counts.
    template <class TDialog>
    static DisplayCheck SameDisplay(Engine::Ref<TDialog> dialog)
    {
        const std::uint64_t ended = dialog ? dialog->EndedDisplays() : 0;
        return [dialog, ended] { return dialog && dialog->EndedDisplays() == ended; };
    }
};

} // namespace Game::Dialogs
