/*
 * Keeps one mark's images and turns text in step with a model of states of one kind. Init comes
 * first, since Add and Remove do nothing without a model; both change the model and then redraw
 * through Refresh. A change in a state's turns redraws the text alone, through the subscription
 * made in Add. Clear ends those subscriptions and drops the model but does not redraw.
 */
#include "Game/Presentation/Status/CharacterStateIcon.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation {

namespace {

Logger& logger = Logger::Create("CharacterStateIcon");

} // namespace

void CharacterStateIcon::Init(std::string stateKind)
{
    Clear();
    model.emplace(std::move(stateKind));
}

void CharacterStateIcon::Add(State state)
{
    if (!model) return;
    Engine::Ref<CharacterStateIcon> self(this);
    // Subscribed before the move below, which leaves `state` empty. The stored state keeps the
    // same disposables, so its Clear ends this subscription. The callback checks the mark on each
    // call, as a turns source may outlive it.
    state.SubscribeToTurnsCount([self](int) {
        if (CharacterStateIcon* alive = self.Get()) alive->RefreshMaxTurnsCount();
    });
    model->AddState(std::move(state));
    Refresh(true);
}

void CharacterStateIcon::Remove(const StateBaseInfo& info)
{
    if (!model) return;
    // The state comes back by value so that its subscription can be ended; without a match an
    // empty state is cleared, to no effect.
    model->RemoveState(info).Clear();
    Refresh(true);
}

void CharacterStateIcon::Clear()
{
    // Whatever sprite is still on its way was asked for this model; once the model goes it has no place here.
    spriteRequest.Cancel();
    if (!model) return;
    // Clearing copies is enough, because each shares its disposables with the state in the model.
    for (State state : model->States()) state.Clear();
    model->Clear();
    model.reset();
}

void CharacterStateIcon::Refresh(bool withMaxTurnsCount)
{
    if (withMaxTurnsCount) RefreshMaxTurnsCount();
    RefreshIcons();
}

void CharacterStateIcon::RefreshOffset(int yOffset)
{
    Engine::VerticalLayout* layout = mainContainer.Get();
    if (!layout) return;
    Engine::LayoutPadding padding = layout->Padding();
    padding.bottom = static_cast<float>(yOffset);
    layout->SetPadding(padding);
}

int CharacterStateIcon::Offset() const
{
    const Engine::VerticalLayout* layout = mainContainer.Get();
    return layout ? static_cast<int>(layout->Padding().bottom) : 0;
}

const std::vector<Engine::Ref<Engine::Image>>& CharacterStateIcon::Icons()
{
    // Gathered at the first call and kept, even when empty, so images put into the container later
    // are not picked up. The container's own image is left out.
    if (!icons) {
        icons.emplace();
        if (Engine::Transform* container = iconsContainer.Get())
            for (Engine::Image* image : container->GetGameObject().GetComponentsInChildren<Engine::Image>(true))
                if (&image->GetTransform() != container) icons->emplace_back(image);
    }
    return *icons;
}

void CharacterStateIcon::RefreshMaxTurnsCount()
{
    const int most = model ? model->MaxTurnsCount() : 0;
    // A single turn shows no number: counts of 1 and 3 give "3", while 1 and 1 hide the text.
    if (Engine::Transform* container = countTextContainer.Get()) container->GetGameObject().SetActive(most > 1);
    if (Engine::Text* text = countText.Get()) text->SetText(std::to_string(most));
}

void CharacterStateIcon::RefreshIcons()
{
    const std::vector<Engine::Ref<Engine::Image>>& images = Icons();
    std::size_t shown = model ? model->StatesCount() : 0;
    // All go off first, so going from three states to two leaves the third image dark.
    for (const Engine::Ref<Engine::Image>& image : images)
        if (image) image->GetGameObject().SetActive(false);
    if (shown > images.size()) {
        logger.LogWarning(fmt::format("Big statesCount:{0}, this:{1}", shown, ToString()));
        shown = images.size();
    }
    for (std::size_t i = 0; i < shown; ++i)
        if (images[i]) images[i]->GetGameObject().SetActive(true);
    // No image to fill or no kind to name the sprite: an earlier request must not land any more,
    // and front() below needs at least one image.
    if (shown == 0 || !model || model->StateKind.empty()) {
        spriteRequest.Cancel();
        return;
    }
    std::vector<Engine::Ref<Engine::Image>> stacked(images.begin(), images.begin() + static_cast<long>(shown));
    spriteRequest.Load(GlobalUIConstants::GetStateIconName(model->StateKind), stacked.front(),
                       [stacked](Engine::Image&, std::shared_ptr<const Engine::Sprite> sprite) {
                           for (const Engine::Ref<Engine::Image>& image : stacked)
                               if (image) image->SetOverrideSprite(sprite);
                       });
}

std::string CharacterStateIcon::ToString() const
{
    return fmt::format("{0} ({1})", GetGameObject().Name(), model ? model->StateKind : std::string("no model"));
}

Engine::Component* CharacterStateIcon::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterStateIcon>();
    copy->mainContainer = mainContainer;
    copy->iconsContainer = iconsContainer;
    copy->countTextContainer = countTextContainer;
    copy->countText = countText;
    return copy;
}

void CharacterStateIcon::RemapReferences(const Engine::CloneMap& map)
{
    mainContainer = map.Remap(mainContainer);
    iconsContainer = map.Remap(iconsContainer);
    countTextContainer = map.Remap(countTextContainer);
    countText = map.Remap(countText);
}

} // namespace Game::Presentation
