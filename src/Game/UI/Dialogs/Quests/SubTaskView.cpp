/*
 * Fills one quest row from its model and reacts to its buttons. SetModel stores the model and runs
 * Refresh, which writes the icon, counter, text and place marks into whichever bound parts are
 * alive. Start wires the buttons: help publishes the row's sub-task, while the question and back
 * buttons flip prizeVisible and let ShowPrizePart apply it. Refresh also ends in ShowPrizePart, so
 * an open prize stays open when a new model arrives.
 */
#include "Game/UI/Dialogs/Quests/SubTaskView.h"

#include <fmt/format.h>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UIBase/GlobalUIConstants/EnemyNames.h"
#include "Game/Utils/Logger.h"

namespace Game::QuestViews {

namespace {

const Logger& logger = Logger::Create("SubTaskView");

std::string T(const std::string& key)
{
    return Translator::Singleton().Translate(key);
}

Engine::Color ColorOf(Engine::Color32 color)
{
    return Engine::Color::FromBytes(color.r, color.g, color.b, color.a);
}

// A part that is unbound or already destroyed is skipped, so a row may lack some of its parts.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* alive = object.Get()) alive->SetActive(active);
}

template <class T>
void SetActive(const Engine::Ref<T>& component, bool active)
{
    if (auto* alive = component.Get()) alive->GetGameObject().SetActive(active);
}

} // namespace

// Compares each point's needQuest with the kind exactly; without a player the list is empty, and
// the prize panel is then given no locations.
std::vector<std::string> NewLocationsOf(const std::string& questKind)
{
    std::vector<std::string> kinds;
    User* user = UserHolder::User();
    if (!user) return kinds;
    for (const QuestPointForLocation& point : user->QuestLocations())
        if (point.needQuest == questKind) kinds.push_back(point.kind);
    return kinds;
}

std::string SubTaskView::LocationOf(const PQuestSubTask& subTask, const PQuestInfo& info)
{
    std::string location;
    if (subTask.typesubtask().has_talkwithcharactersubtask())
        if (const auto giver =
                GameControllers::Quests().GetGiver(subTask.typesubtask().talkwithcharactersubtask().characterkind()))
            location = giver->location();
    // Reached for a talk too when its giver is unknown or has an empty location, so each source
    // counts only if it names a place.
    if (location.empty()) location = subTask.location();
    if (location.empty()) location = info.location();
    return location;
}

std::string SubTaskView::RowText(const PQuestSubTask& subTask, const PQuestSubTaskProgess& progress,
                                 const PQuestInfo& info)
{
    const PTypeQuestSubTask& type = subTask.typesubtask();
    // Only these two read otherwise than the quests' own line without its counter: the counter is the row's.
    if (type.has_getitemsubtask()) return T("GetItem") + " : <b>" + T(type.getitemsubtask().itemkind()) + "</b> ";
    if (type.has_killenemysubtask())
        return T("KillEnemy") + ": <b>" + GlobalUIConstants::GetEnemyName(type.killenemysubtask().enemykind()) + "</b>";
    return GameControllers::Quests().GetTextForSubTask(subTask, progress, info, false);
}

void SubTaskView::SetModel(Model newModel)
{
    model = std::move(newModel);
    Refresh();
}

// The listeners hold an Engine::Ref instead of `this` and resolve it on each call, so one that
// fires after the row is gone does nothing. OnDestroy disposes the wiring.
void SubTaskView::Start()
{
    Engine::Ref<SubTaskView> self(this);
    if (auto* help = parts.helpBt.Get())
        wiring.Add(help->AddListener([self] {
            // Sends the model held at the moment of the click, not the one held when the listener
            // was added; a row without a model sends nothing.
            if (auto* alive = self.Get(); alive && alive->model) alive->helpEvent.OnNext(alive->model->SubTask);
        }));
    if (auto* question = parts.questionBt.Get())
        wiring.Add(question->AddListener([self] {
            if (auto* alive = self.Get()) {
                alive->prizeVisible = true;
                alive->ShowPrizePart();
            }
        }));
    if (auto* panel = parts.prizePanel.Get())
        wiring.Add(panel->OnBackButton().Subscribe([self](const Engine::Unit&) {
            if (auto* alive = self.Get()) {
                alive->prizeVisible = false;
                alive->ShowPrizePart();
            }
        }));
}

void SubTaskView::Refresh()
{
    if (!model) return;
    IQuestsController& quests = GameControllers::Quests();
    const PQuestInfo& info = model->QuestInfo;
    const PQuestSubTask& subTask = model->SubTask;
    const std::string location = LocationOf(subTask, info);

    const std::string& icon = info.mainquest() ? info.bigicon() : info.smallicon();
    if (auto* image = parts.iconQuest.Get()) {
        // A quest without an icon shows none rather than a blank square.
        image->GetGameObject().SetActive(!icon.empty());
        if (!icon.empty()) iconRequest.Load(icon, Engine::Ref<Engine::Image>(image));
    }

    const bool showDebug = DebugConfig::Singleton().IsShowDebugInDialogs();
    if (auto* debug = parts.debugText.Get()) {
        if (showDebug) debug->SetTextFixed("q kind: " + info.kind());
        debug->GetGameObject().SetActive(showDebug);
    } else {
        logger.LogWarning("null debugText, " + TransformExtension::GetHierarchyString(GetGameObject().GetTransform()));
    }

    // Must run before the counts are read: a get-level row shows the player's present level, so
    // whatever count the entry came with is overwritten in the row's own model.
    if (subTask.typesubtask().has_getlevelsubtask())
        if (const User* user = UserHolder::User())
            model->QuestSubTaskProgess.mutable_progress()->mutable_progresscount()->set_count(user->Level());
    const int current = quests.GetCurrentCountSubTaskProgress(model->QuestSubTaskProgess, subTask.typesubtask());
    const int need = quests.GetNeedCountSubTaskProgress(subTask);
    if (auto* progress = parts.progressText.Get()) {
        progress->SetText(fmt::format("{0}/{1}", current, need));
        // Reaching the need counts as complete: 4/5 takes notCompleteColor, 5/5 and 6/5 take
        // completeColor.
        progress->SetColor(ColorOf(current < need ? parts.notCompleteColor : parts.completeColor));
    }
    if (auto* target = parts.targetText.Get()) {
        target->SetText(RowText(subTask, model->QuestSubTaskProgess, info));
    }

    // The mark and the help button are exact opposites, so a row shows one of them whatever the
    // two names are, even when both are empty.
    SetActive(parts.locationIcon, model->CurrentMap == location);
    SetActive(parts.helpBt, model->CurrentMap != location);
    SetActive(parts.questionBt, model->IsLast);
    if (auto* panel = parts.prizePanel.Get()) panel->Display(info, NewLocationsOf(info.kind()));
    ShowPrizePart();
}

void SubTaskView::ShowPrizePart()
{
    SetActive(parts.descParent, !prizeVisible);
    SetActive(parts.prizePanel, prizeVisible);
}

} // namespace Game::QuestViews
