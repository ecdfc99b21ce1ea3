#pragma once

namespace Engine {
class Transform;
}

namespace Game::QuestViews {

class QuestsDialog;
class NewExpPanel;
class QuestCompleteBubble;

// The quests dialog and the two timed overlays as the main UI holds them, laid out in code. Each is made
// inactive under `parent` with its singleton holder.
struct QuestsDialogBuild {
    static QuestsDialog& Build(Engine::Transform& parent);
    static NewExpPanel& BuildNewExpPanel(Engine::Transform& parent);
    static QuestCompleteBubble& BuildQuestCompleteBubble(Engine::Transform& parent);
};

} // namespace Game::QuestViews
