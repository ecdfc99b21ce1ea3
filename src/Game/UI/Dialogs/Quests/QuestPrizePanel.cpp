/*
 * Shows what a quest pays out: a cube for its booster and a list of text lines. The panel's
 * Display stores a function that builds the model, and a refresh then picks the prize kind,
 * updates the cube, and reuses or creates the lines. The lines are views of their own, whose model
 * holds either an experience amount or a location key. The prize kind stays in a member between
 * refreshes because a tap on the cube reads it later.
 */
#include "Game/UI/Dialogs/Quests/QuestPrizePanel.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Dialogs/Quests/ReusedChildren.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::QuestViews {

namespace {

const Logger& logger = Logger::Create("QuestPrizePanel");

std::string T(const std::string& key)
{
    return Translator::Singleton().Translate(key);
}

} // namespace

void QuestPrizeElement::DisplayExp(int exp)
{
    Display(Model{TypeElement::Exp, exp, ""});
}

void QuestPrizeElement::DisplayLocation(const std::string& location)
{
    Display(Model{TypeElement::Location, 0, location});
}

void QuestPrizeElement::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    std::string shown;
    switch (model.Type) {
    case TypeElement::Exp:
        shown = fmt::format("{0} Xp", model.Exp);
        break;
    case TypeElement::Location:
        shown = T("get_access_to_loc") + " " + T(model.Location);
        break;
    default:
        // A type outside the enum throws here, before the label is touched, so the label keeps its
        // earlier text.
        throw ArgumentException(fmt::format("Unknown type element : {0}", static_cast<int>(model.Type)));
    }
    if (auto* label = text.Get()) label->SetText(std::move(shown));
}

void QuestPrizePanel::Display(const PQuestInfo& qinfo, std::vector<std::string> newLocations)
{
    // Both values are captured as copies, because the function stays in modelContainer after this
    // call returns and the caller's quest may be gone by then.
    modelContainer.emplace([qinfo, newLocations = std::move(newLocations)] { return Model{qinfo, newLocations}; });
    AbstractViewBase::Display(true);
}

std::string QuestPrizePanel::PrizeOf(const PQuestInfo& info)
{
    if (!info.prize().empty()) return info.prize();
    // The loops have no early exit, so a later name overwrites an earlier one: sub-tasks naming
    // "a" and then "b" give "b".
    std::string prize;
    for (const PQuestTask& task : info.tasksqueue())
        for (const PQuestSubTask& subTask : task.subtasks())
            if (subTask.typesubtask().has_windungeonsubtask() &&
                !subTask.typesubtask().windungeonsubtask().dungeonprize().empty())
                prize = subTask.typesubtask().windungeonsubtask().dungeonprize();
    return prize;
}

void QuestPrizePanel::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // The listeners hold a Ref and look it up at the tap, so a tap that comes after the panel is
    // gone does nothing.
    Engine::Ref<QuestPrizePanel> self(this);
    if (auto* back = parts.backButton.Get())
        wiring.Add(back->AddListener([self] {
            if (auto* alive = self.Get()) alive->backButtonEv.OnNext(Engine::Unit{});
        }));
    if (auto* cube = parts.prizeButton.Get())
        wiring.Add(cube->AddListener([self] {
            QuestPrizePanel* alive = self.Get();
            // The prize is read at the tap and not when the listener is added, so one listener
            // serves all later refreshes. Without a prize there is no hint.
            if (!alive || alive->currentPrize.empty()) return;
            Engine::Ref<Engine::RectTransform> place;
            if (auto* icon = alive->parts.prizeIcon.Get())
                place = icon->GetGameObject().GetComponent<Engine::RectTransform>();
            MainUISingleton::TryShowItemHint(alive->currentPrize, place, 0.0f, 0.0f, false, false);
        }));
}

void QuestPrizePanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (auto* back = parts.backButton.Get())
        if (auto* caption = back->GetGameObject().GetComponentInChildren<Engine::Text>(true))
            caption->SetText(T("back"));
    // currentPrize must be set before ShowCube, which reads the member and not the quest's own
    // prize field.
    currentPrize = PrizeOf(model.QuestInfo);
    ShowCube(model.QuestInfo);
    if (auto* list = parts.prizesList.Get()) {
        // The experience first, then a line for each location.
        const std::vector<QuestPrizeElement*> lines = ReusedChildren<QuestPrizeElement>::Take(
            *list, model.NewLocations.size() + 1, nullptr,
            [this](Engine::Transform& at, std::size_t) { return parts.element ? parts.element(at) : nullptr; });
        if (lines[0]) lines[0]->DisplayExp(model.QuestInfo.exp());
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (lines[i]) lines[i]->DisplayLocation(model.NewLocations[i - 1]);
    }
}

void QuestPrizePanel::ShowCube(const PQuestInfo& info)
{
    Engine::GameObject* cube = parts.cubeContainer.Get();
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    // A missing dictionary ends in the same null as an unknown kind: both are logged below and
    // hide the cube. An empty prize hides it without a log entry.
    const PBoosterInfo* booster =
        currentPrize.empty() || !dictionary ? nullptr : dictionary->GetBoosterInfo(currentPrize, true);
    if (!currentPrize.empty() && !booster) {
        // The lines still tell the experience and the locations; only the cube has nothing to show.
        logger.LogError(
            fmt::format("Not found boosterInfo, kind='{0}', for the prize of quest {1}", currentPrize, info.kind()));
    }
    if (cube) cube->SetActive(booster != nullptr);
    if (!booster) return;
    // rank starts empty and is read after GetView. A rank of 3 shows the badge with "3"; with no
    // rank the badge is hidden and its label is left as it was.
    std::optional<std::int32_t> rank;
    const std::string view = ProtoEntitiesExtensions::GetView(*booster, rank);
    if (auto* icon = parts.prizeIcon.Get()) iconRequest.Load(view + ".shop.ui", Engine::Ref<Engine::Image>(icon));
    if (auto* panel = parts.rankTransform.Get()) panel->SetActive(rank.has_value());
    if (auto* label = parts.rankLabel.Get(); label && rank) label->SetText(std::to_string(*rank));
}

} // namespace Game::QuestViews
