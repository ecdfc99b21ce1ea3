/*
 * Turns quest and patrol progress into what the HUD displays. BuildHudQuestInfoModel asks the
 * controllers for the current location's quest, uses FirstUnfinishedSubTask to pick the step to
 * show, and returns a plain model. HudQuestInfo displays that model and opens a hint on click,
 * while HudPatrolProgress turns two counts into a fill and a label.
 */
#include "Game/UI/HUD/HudProgress.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "Engine/Objects/ComponentCast.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Framework/Root/MainUI.h"

namespace Game::HUD {

// The returned pointers reach into the quest and info passed in, so both must outlive the step and
// stay unmodified while it is used.
std::optional<QuestStep> FirstUnfinishedSubTask(IQuestsController& quests, const PQuest& quest, const PQuestInfo& info)
{
    const int index = quests.CurrentTaskIndex(quest);
    // The index has to fit both lists, as the task comes from the quest's info and its progress
    // from the quest itself.
    if (index < 0 || index >= info.tasksqueue_size() || index >= quest.tasksprogress_size()) return std::nullopt;
    const auto& subTasks = info.tasksqueue(index).subtasks();
    const PQuestTaskProgress& progress = quest.tasksprogress(index);
    // Sub-tasks and progress entries pair up by position, so the shorter list sets the limit: with
    // three sub-tasks and two entries, only the first two are examined.
    const int count = std::min(subTasks.size(), progress.subtasksprogess_size());
    for (int i = 0; i < count; ++i) {
        const PQuestSubTask& subTask = subTasks.Get(i);
        const PQuestSubTaskProgess& entry = progress.subtasksprogess(i);
        if (!quests.SubTaskIsFinished(entry, subTask)) return QuestStep{&subTask, &entry};
    }
    return std::nullopt;
}

HudQuestInfoTypes::Model BuildHudQuestInfoModel()
{
    IQuestsController& quests = GameControllers::Quests();
    HudQuestInfoTypes::Model model;
    const std::optional<PQuest> quest = quests.GetQuestByLocation(GameControllers::Rooms().CurrentMap());
    // The default model has NeedShow false, which hides the indicator.
    if (!quest) return model;
    model.Icon = quests.SmallIconForQuest(*quest);
    // Set before the info lookup, so a quest without info, or without an unfinished step, still
    // shows its icon with the default count 0/1.
    model.NeedShow = true;
    const PQuestInfo* info = quests.GetQuestInfo(quest->kind());
    if (!info) return model;
    if (const std::optional<QuestStep> step = FirstUnfinishedSubTask(quests, *quest, *info)) {
        model.CurrentProgress = quests.GetCurrentCountSubTaskProgress(*step->Progress, step->SubTask->typesubtask());
        model.NeedProgress = quests.GetNeedCountSubTaskProgress(*step->SubTask);
        model.HintMessage = quests.GetTextForSubTask(*step->SubTask, *step->Progress, *info, true);
    }
    return model;
}

void HudQuestInfo::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Ref<HudQuestInfo> self(this);
    if (Engine::Button* face = parts.button.Get()) {
        wiring.Add(face->AddListener([self] {
            if (HudQuestInfo* alive = self.Get()) alive->QuestInfoClick();
        }));
    }
}

void HudQuestInfo::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (Engine::GameObject* holder = parts.container.Get()) holder->SetActive(model.NeedShow);
    // A hidden indicator skips the icon and label, which keep their earlier content until a model
    // with NeedShow arrives.
    if (!model.NeedShow) return;
    iconRequest.Load(model.Icon, Engine::Ref<Engine::Image>(parts.imageIcon.Get()));
    if (Engine::Text* label = parts.progressLabel.Get()) {
        label->SetText(fmt::format("{0}/{1}", model.CurrentProgress, model.NeedProgress));
    }
}

// The hint text is read from the model at the time of the click, so it follows the latest one.
void HudQuestInfo::QuestInfoClick()
{
    auto* rect = Engine::FirstComponentOf<Engine::RectTransform>(GetGameObject());
    MainUISingleton::TryShowItemHint(
        "", Engine::Ref<Engine::RectTransform>(rect), 0.0f, 0.5f, false, true,
        Simple1ItemHint::CustomArgs(Simple1ItemHint::ElementsMode::_2, std::string(), CurrentModel().HintMessage));
}

Engine::Component* HudQuestInfo::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<HudQuestInfo>();
    copy->parts = parts;
    return copy;
}

// Moves the copied references from the source's objects to their counterparts in the clone; each
// reference in Parts needs a line here.
void HudQuestInfo::RemapReferences(const Engine::CloneMap& map)
{
    parts.imageIcon = map.Remap(parts.imageIcon);
    parts.progressLabel = map.Remap(parts.progressLabel);
    parts.container = map.Remap(parts.container);
    parts.button = map.Remap(parts.button);
}

float HudPatrolProgress::Fill(int current, int need)
{
    // Also prevents a division by zero. The casts below keep the fraction: 3 of 4 gives 0.75,
    // where integer division would give 0, and 5 of 4 is held to 1.
    if (need <= 0) return 0.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(need), 0.0f, 1.0f);
}

void HudPatrolProgress::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (Engine::Image* fill = parts.progressImage.Get())
        fill->SetFillAmount(Fill(model.CurrentProgress, model.NeedProgress));
    if (Engine::Text* label = parts.progressLabel.Get()) {
        // The label prints the raw counts, so 5 of 4 reads 5/4 beside a full bar. The size tag
        // affects only the current count.
        label->SetText(fmt::format("<size=40>{0}</size>/{1}", model.CurrentProgress, model.NeedProgress));
    }
}

// The copy shares the source's part references until RemapReferences runs; the model is not
// carried over here.
Engine::Component* HudPatrolProgress::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<HudPatrolProgress>();
    copy->parts = parts;
    return copy;
}

void HudPatrolProgress::RemapReferences(const Engine::CloneMap& map)
{
    parts.progressImage = map.Remap(parts.progressImage);
    parts.progressLabel = map.Remap(parts.progressLabel);
}

} // namespace Game::HUD
