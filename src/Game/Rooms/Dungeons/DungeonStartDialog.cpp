/*
 * Builds a button for each difficulty of the dungeon on every refresh and passes on the choices
 * the player may enter. InternalRefresh clears the old buttons, clones the template, gives each
 * clone its model and listens to its touches. A touch arrives in SelectDifficult, which tests
 * visits and level before raising selectDifficultEvent. Buttons live only until the next refresh,
 * so references to them should not be kept longer.
 */
#include "Game/Rooms/Dungeons/DungeonStartDialog.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Text.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"

namespace Game::Rooms::Dungeons {

void DungeonStartDialog::InternalRefresh()
{
    Base::InternalRefresh();
    const PDungeonInfo& dungeon = CurrentModel()->Dungeon;
    if (auto* label = parts.nameLabel.Get())
        TextLabelExtension::SetTextFixedTranslated(*label, dungeon.kind(), {}, false);
    touches.clear();
    Engine::Transform* levels = parts.levelsBg.Get();
    if (!levels) return;
    // The old buttons leave the layout at once; their objects go at the end of the frame.
    std::vector<Engine::GameObject*> old;
    // Collected first and detached afterwards, because detaching shifts the child list: with two
    // buttons, removing index 0 would move the second one there and the loop would pass it by. The
    // template may lie under the same parent and has the same component, so it is left out to
    // serve later clones.
    for (std::size_t i = 0; i < levels->ChildCount(); ++i) {
        Engine::GameObject& child = levels->GetChild(i)->GetGameObject();
        if (child.GetComponent<DungeonLevelButton>() &&
            &child != (parts.buttonTemplate ? &parts.buttonTemplate->GetGameObject() : nullptr))
            old.push_back(&child);
    }
    for (Engine::GameObject* child : old) {
        child->GetTransform().SetParent(nullptr, false);
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
    buttons.clear();
    DungeonLevelButton* source = parts.buttonTemplate.Get();
    if (!source) return;
    Game::User* user = User();
    for (const PDungeonDifficultInfo& difficult : dungeon.difficultes()) {
        // Falls back to the dungeon's own record when the lookup gives nothing.
        std::optional<PDungeonDifficultInfo> current =
            GameControllers::Dungeons().GetDungeonDifficultInfo(dungeon, difficult.difficult());
        PDungeonVisit visit;
        visit.set_difficult(difficult.difficult());
        if (user) *visit.mutable_visitinfo() = user->GetDungeonVisitInfo(dungeon.kind(), difficult.difficult());
        Engine::GameObject& copy = Engine::ObjectCloner::Clone(source->GetGameObject(), levels);
        // Lets the template itself be kept switched off.
        copy.SetActive(true);
        auto* button = copy.GetComponent<DungeonLevelButton>();
        button->SetModel({current.value_or(difficult), visit});
        // A Ref instead of `this`, so a touch that arrives after the dialog is gone is ignored.
        Engine::Ref<DungeonStartDialog> self(this);
        touches.push_back(button->OnTouch().Subscribe([self](const DungeonLevelButton::Model& model) {
            if (self) self->SelectDifficult(model);
        }));
        buttons.emplace_back(button);
    }
}

void DungeonStartDialog::SelectDifficult(const DungeonLevelButton::Model& buttonModel)
{
    // With 3 visits allowed, 2 used still passes and 3 used stops here. The buttons stay pressable
    // when locked or used up, so this is where such touches end without an event.
    if (buttonModel.DungeonVisit.visitinfo().currentcountvisit() >= buttonModel.Difficult.visits()) return;
    const Game::User* user = User();
    if (!user || user->Level() < buttonModel.Difficult.needlevel()) return;
    selectDifficultEvent.OnNext(buttonModel.Difficult);
}

Engine::Component* DungeonStartDialog::CopyTo(Engine::GameObject& target) const
{
    // Only the parts are copied, still naming the source's objects until RemapReferences; the
    // clone's buttons come from its own refresh.
    auto* copy = target.AddComponent<DungeonStartDialog>();
    copy->parts = parts;
    return copy;
}

void DungeonStartDialog::RemapReferences(const Engine::CloneMap& map)
{
    parts.buttonTemplate = map.Remap(parts.buttonTemplate);
    parts.levelsBg = map.Remap(parts.levelsBg);
    parts.nameLabel = map.Remap(parts.nameLabel);
}

} // namespace Game::Rooms::Dungeons
