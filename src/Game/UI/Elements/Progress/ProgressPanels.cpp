/*
 * Fills the panels built around the common progress bar. A level or stars panel takes a model made
 * from a pet, hands its progress to CommonProgressbarPanelView, and that hands it on to the bar
 * and adds the amount text. ProgressbarDelimiters works apart from them: it gathers its ticks at
 * initialization, and a refresh shows the first n of them with a spacing worked out from the
 * container's width. Nothing here subscribes to a model, so the amount text keeps its numbers
 * until the next refresh.
 */
#include "Game/UI/Elements/Progress/ProgressPanels.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/UI/Elements/Progress/CharacterProgressProvider.h"
#include "Game/UI/Elements/Progress/CommonProgressbarView.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {

Logger& logger = Logger::Create("ProgressbarDelimiters");

// An empty or dead reference is skipped, which lets a panel go without the part.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown)
{
    if (T* alive = part.Get()) alive->GetGameObject().SetActive(shown);
}

} // namespace

void CommonProgressbarPanelView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (CommonProgressbarView* bar = parts.progressbarView.Get()) bar->Refresh(model);
    Show(parts.amountTextContainer, !model.IsFullMax());
    if (Engine::Text* text = parts.amountText.Get()) {
        // Written even while its container is hidden; 3 of 10 reads "3/10". The colour is set in
        // both cases, so the default returns once an upgrade is no longer possible.
        text->SetTextFixed(fmt::format("{0}/{1}", model.Progress.Cur(), model.Progress.Max()));
        text->SetColor(model.UpgradePossible() ? parts.upgradePossibleAmountTextColor : parts.defaultAmountTextColor);
    }
}

Engine::Component* CommonProgressbarPanelView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CommonProgressbarPanelView>();
    copy->parts = parts;
    return copy;
}

// Just the references go through the map; the two colours came over with the parts in CopyTo.
void CommonProgressbarPanelView::RemapReferences(const Engine::CloneMap& map)
{
    parts.progressbarView = map.Remap(parts.progressbarView);
    parts.amountTextContainer = map.Remap(parts.amountTextContainer);
    parts.amountText = map.Remap(parts.amountText);
}

void ProgressbarDelimiters::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // Emptied first, so that a repeated initialization does not list the same ticks twice.
    delimiters.clear();
    Engine::HorizontalOrVerticalLayout* container = delimitersContainer.Get();
    if (!container) return;
    // Depth first in hierarchy order, inactive ones included, the container's own transform left out.
    std::vector<Engine::Transform*> pending;
    Engine::Transform& root = container->GetTransform();
    // Children are pushed last to first, so the stack gives the first one back first. With
    // children A and B, where A holds A1, the list becomes A, A1, B. Nested objects count as ticks
    // of their own.
    for (std::size_t i = root.ChildCount(); i > 0; --i) pending.push_back(root.GetChild(i - 1));
    while (!pending.empty()) {
        Engine::Transform* next = pending.back();
        pending.pop_back();
        delimiters.emplace_back(next);
        for (std::size_t i = next->ChildCount(); i > 0; --i) pending.push_back(next->GetChild(i - 1));
    }
}

void ProgressbarDelimiters::InternalRefresh()
{
    AbstractView::InternalRefresh();
    Engine::HorizontalOrVerticalLayout* container = delimitersContainer.Get();
    // Returning here leaves the spacing and the ticks' visibility as they were.
    if (!container || delimiters.empty()) {
        logger.LogError(
            fmt::format("stop because no {0}, this={1}", container ? "delimiters" : "delimitersContainer", ToString()));
        return;
    }
    const int available = static_cast<int>(delimiters.size());
    int n = CurrentModel().DelimitersCount;
    if (n > available) {
        logger.LogError(fmt::format("big {0}={1}, delimiters.Length={2}", "modelCount", n, available));
        n = available;
    }
    // This limit also protects the division below: a count of -1 would make n + 1 zero.
    if (n < 0) {
        logger.LogError(fmt::format("negative {0}={1}, no delimiters shown", "modelCount", n));
        n = 0;
    }
    const auto* rect = container->GetGameObject().GetComponent<Engine::RectTransform>();
    // The first tick's width stands for all of them, so the even spacing relies on ticks of equal
    // width. If it or its rectangle is missing, the width counts as 0.
    const Engine::Transform* firstTick = delimiters.front().Get();
    const auto* first = firstTick ? firstTick->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    const float width = rect ? rect->GetRect().width : 0.0f;
    const float tick = first ? first->GetRect().width : 0.0f;
    // The layout's spacing is the gap between ticks, so one tick's width is taken off each part. A
    // width of 400 with 3 ticks of 4 gives 400 / 4 - 4 = 96; centred in the container, the ticks
    // then have their middles at 100, 200 and 300.
    container->SetSpacing(width / static_cast<float>(n + 1) - tick);
    // Goes through the whole list, not just the first n, so ticks shown for an earlier, larger
    // count are hidden again.
    for (int i = 0; i < available; ++i) {
        if (Engine::Transform* delimiter = delimiters[static_cast<std::size_t>(i)].Get())
            delimiter->GetGameObject().SetActive(i < n);
    }
}

// The tick list is left out because it refers to the source's objects; OnInitialization builds a
// list from the container.
Engine::Component* ProgressbarDelimiters::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ProgressbarDelimiters>();
    copy->delimitersContainer = delimitersContainer;
    return copy;
}

void ProgressbarDelimiters::RemapReferences(const Engine::CloneMap& map)
{
    delimitersContainer = map.Remap(delimitersContainer);
}

// The level is read from the given pet, but the bar is looked up by its kind, so a pet the
// provider cannot find shows its level beside an empty bar.
LevelProgressPanelTypes::Model LevelProgressPanelTypes::Model::Create(const Pet& pet)
{
    return Model(pet.Level(), CharacterProgressProvider::GetPetLevelExperienceProgress(pet.Kind()));
}

StarsProgressPanelTypes::Model StarsProgressPanelTypes::Model::Create(const Pet& pet)
{
    // The delta of 0 asks for the cards as they are, without a preview of coming ones.
    return Model(GlobalUIConstants::GetCharacterAvatarName_Small(pet.Kind()),
                 CharacterProgressProvider::GetPetStarsCardsProgress(pet.Kind(), 0));
}

void LevelProgressPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    // The title is translated from the key "level", while the number below is written as it is.
    if (Engine::Text* title = parts.titleText.Get()) TextLabelExtension::SetTextFixedTranslated(*title, "level");
    if (Engine::Text* level = parts.levelText.Get()) level->SetTextFixed(std::to_string(model.Level));
    if (CommonProgressbarPanelView* bar = parts.progressbarPanelView.Get()) bar->Refresh(model.ExpProgress);
}

Engine::Component* LevelProgressPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<LevelProgressPanel>();
    copy->parts = parts;
    return copy;
}

void LevelProgressPanel::RemapReferences(const Engine::CloneMap& map)
{
    parts.titleText = map.Remap(parts.titleText);
    parts.levelText = map.Remap(parts.levelText);
    parts.progressbarPanelView = map.Remap(parts.progressbarPanelView);
}

void StarsProgressPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    avatarSprite.Load(model.Avatar, parts.avatar);
    if (CommonProgressbarPanelView* bar = parts.progressbarPanelView.Get()) bar->Refresh(model.Progress);
    // Uses the same test as the amount text's colour, so the mark and the coloured text appear for
    // the same progress.
    Show(parts.notification, model.Progress.UpgradePossible());
}

// The avatar request is not handed over; a copy loads its avatar with its own request when it is
// refreshed.
Engine::Component* StarsProgressPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<StarsProgressPanel>();
    copy->parts = parts;
    return copy;
}

void StarsProgressPanel::RemapReferences(const Engine::CloneMap& map)
{
    parts.avatar = map.Remap(parts.avatar);
    parts.progressbarPanelView = map.Remap(parts.progressbarPanelView);
    parts.notification = map.Remap(parts.notification);
}

// The icon is the one field to carry over, and the view has no refresh of its own.
Engine::Component* StarView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<StarView>();
    copy->icon = icon;
    return copy;
}

void StarView::RemapReferences(const Engine::CloneMap& map)
{
    icon = map.Remap(icon);
}

} // namespace Game::Elements
