#pragma once

#include <string>

#include "Game/UI/Dialogs/Quests/QuestsDialog.h"

namespace Game::Quests {

// Where the quests dialog's help sends the player: the location and the quest go into the world flow's flags,
// which the global map reads when it shows the location next.
class QuestsDialogTravel final : public QuestViews::IQuestsDialogWorld {
public:
    // Puts itself in the stand-in's place.
    static void Install();

    void SetReturnTarget(const std::string& locationName, const std::string& questName) override;
};

} // namespace Game::Quests
