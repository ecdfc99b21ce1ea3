#pragma once

#include <optional>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.pb.h"

namespace Game {
class IQuestsController;
} // namespace Game

namespace Game::HUD {

// The first sub-task of the quest's current task that is not finished, with its progress entry (the entry at
// the same place); none when all are finished or the records do not reach that far.
struct QuestStep {
    const PQuestSubTask* SubTask = nullptr;
    const PQuestSubTaskProgess* Progress = nullptr;
};
std::optional<QuestStep> FirstUnfinishedSubTask(IQuestsController& quests, const PQuest& quest, const PQuestInfo& info);

namespace HudQuestInfoTypes {
struct Model {
    std::string Icon;
    int CurrentProgress = 0;
    int NeedProgress = 1;
    bool NeedShow = false;
    std::string HintMessage = "hint";
};
} // namespace HudQuestInfoTypes

// The quest of the location now loaded as the HUD shows it: the quests controller's current step, or a hidden
// indicator without a quest. A controller failure while walking the sub-tasks reaches the caller.
HudQuestInfoTypes::Model BuildHudQuestInfoModel();

// The small icon of the location's quest with the count of its current step; a click shows the step in a hint.
class HudQuestInfo final : public AbstractView<HudQuestInfoTypes::Model> {
public:
    using Model = HudQuestInfoTypes::Model;

    struct Parts {
        Engine::Ref<Elements::ExImage> imageIcon;
        Engine::Ref<Engine::Text> progressLabel;
        Engine::Ref<Engine::GameObject> container;
        Engine::Ref<Engine::Button> button;
    };
    Parts& GetParts() { return parts; }

    void QuestInfoClick();

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    Elements::LatestSpriteRequest iconRequest;
    Engine::CompositeDisposable wiring;
};

namespace HudPatrolProgressTypes {
struct Model {
    int CurrentProgress = 0;
    int NeedProgress = 1;
};
} // namespace HudPatrolProgressTypes

// The fill and count of the current patrol's cleared rooms.
class HudPatrolProgress final : public AbstractView<HudPatrolProgressTypes::Model> {
public:
    using Model = HudPatrolProgressTypes::Model;

    struct Parts {
        Engine::Ref<Elements::ExImage> progressImage;
        Engine::Ref<Engine::Text> progressLabel;
    };
    Parts& GetParts() { return parts; }

    // Current over needed, held to 0..1; nothing needed fills nothing.
    static float Fill(int current, int need);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
};

} // namespace Game::HUD
