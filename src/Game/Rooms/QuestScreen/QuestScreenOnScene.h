#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Game/Cutscenes/SimpleCutscene/CutsceneServices.h"
#include "Game/GamePlay/Quests/QuestScreen.h"

namespace Game::Quests {

// The quest screen of the game: the conversations go to `QuestsDialogsController` and the cutscenes to
// `CutscenesController`; everything else to `rest`.
std::shared_ptr<IQuestScreen> QuestScreenOnScene(std::shared_ptr<IQuestScreen> rest);

// The cutscenes' conversation step on the quest conversations: the conversation is shown at once and the
// cutscene goes on when the conversation dialog hides; their comics are the tutorial's. The other services are
// `rest`'s.
class QuestCutsceneServices final : public Cutscenes::SimpleCutsceneLogic::ICutsceneServices {
public:
    explicit QuestCutsceneServices(std::shared_ptr<ICutsceneServices> rest);

    void ShowTeam(double duration) override { rest->ShowTeam(duration); }
    void ShowTeamTestMode(const std::vector<std::string>& petKinds, double duration) override
    {
        rest->ShowTeamTestMode(petKinds, duration);
    }
    Engine::Task<> StartBattle() override { return rest->StartBattle(); }
    Engine::Task<> DoBattleTestMode(std::vector<Cutscenes::ObjectAnimationsBinding> bindings,
                                    std::vector<std::string> petKinds) override
    {
        return rest->DoBattleTestMode(std::move(bindings), std::move(petKinds));
    }
    bool DisplayConversation(const std::string& dialogFile, const std::string& dialogKind,
                             const std::vector<Playables::ObjectAnimations*>& characters, Callback onHidden) override;
    // The comic over the main UI; a comic that does not exist throws, and the cutscene goes on without it.
    bool RunComic(const std::string& name, Callback onClosed) override;
    ICutsceneServices& Rest() const { return *rest; }

private:
    std::shared_ptr<ICutsceneServices> rest;
    // One per conversation shown and not yet hidden.
    std::vector<std::shared_ptr<Engine::Subscription>> watches;
};

} // namespace Game::Quests
