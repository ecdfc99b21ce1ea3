/*
 * Sorts states into pooled marks, one per kind, and lays the marks along the arc. The pool's
 * in-use list is the only record of which marks are shown and in what order; nothing is cached
 * here, so each query walks that list afresh. Add and Remove end by setting all offsets again,
 * since a change in the number of marks moves the middle.
 */
#include "Game/Presentation/Status/CharacterStateIconsPanel.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation {

namespace {

Logger& logger = Logger::Create("CharacterStateIconsPanel");

} // namespace

std::vector<CharacterStateIcon*> CharacterStateIconsPanel::ActiveIcons() const
{
    std::vector<CharacterStateIcon*> active;
    CharacterStateIconPool* icons = pool.Get();
    if (!icons) return active;
    // Marks that no longer exist are passed over, so callers get no null pointers.
    for (const Engine::Ref<CharacterStateIcon>& icon : icons->InUse())
        if (CharacterStateIcon* alive = icon.Get()) active.push_back(alive);
    return active;
}

void CharacterStateIconsPanel::Add(State state)
{
    CharacterStateIconPool* icons = pool.Get();
    if (!icons) {
        logger.LogWarning("stop, no pool of icons for " + state.ToString());
        return;
    }
    CharacterStateIcon* target = nullptr;
    for (CharacterStateIcon* icon : ActiveIcons()) {
        if (icon->CurrentModel() && icon->CurrentModel()->StateKind == state.BaseInfo.Kind) {
            target = icon;
            break;
        }
    }
    if (!target) {
        target = icons->Get().Get();
        // Init has to precede Add, because a mark without a model ignores the states it is given.
        target->Init(state.BaseInfo.Kind);
    }
    target->Add(std::move(state));
    // Needed for the old marks too: with the default table two marks stand at 0, 0, and a third
    // turns this into -25, 0, -25.
    RefreshOffsets();
}

void CharacterStateIconsPanel::Remove(const StateBaseInfo& info)
{
    if (CharacterStateIcon* icon = FindActiveIcon(info)) {
        icon->Remove(info);
        // The model can be read here: FindActiveIcon returns only marks that have one, and
        // removing the last state empties the model without dropping it.
        if (icon->CurrentModel()->IsEmpty()) {
            // Cleared before its return, so that an idle mark keeps no model and no sprite
            // request.
            icon->Clear();
            pool->Release(Engine::Ref<CharacterStateIcon>(icon));
        }
    }
    RefreshOffsets();
}

void CharacterStateIconsPanel::Clear()
{
    CharacterStateIconPool* icons = pool.Get();
    if (!icons) return;
    // The marks are cleared while the pool still lists them as in use, as ActiveIcons finds them
    // by that list.
    for (CharacterStateIcon* icon : ActiveIcons()) icon->Clear();
    icons->ReleaseAll();
}

CharacterStateIcon* CharacterStateIconsPanel::FindActiveIcon(const StateBaseInfo& info) const
{
    for (CharacterStateIcon* icon : ActiveIcons())
        if (icon->CurrentModel() && icon->CurrentModel()->ContainsStateBaseInfo(info)) return icon;
    return nullptr;
}

CharacterStateIconsPanel::State CharacterStateIconsPanel::FindStateModel(const StateBaseInfo& info) const
{
    CharacterStateIcon* icon = FindActiveIcon(info);
    return icon ? icon->CurrentModel()->FindState(info) : State{};
}

std::vector<CharacterStateIconTypes::Model> CharacterStateIconsPanel::Models() const
{
    std::vector<CharacterStateIconTypes::Model> models;
    // A mark without a model is skipped here but not in Offsets, so the two lists match by index
    // only while each mark has its model.
    for (CharacterStateIcon* icon : ActiveIcons())
        if (icon->CurrentModel()) models.push_back(*icon->CurrentModel());
    return models;
}

std::vector<int> CharacterStateIconsPanel::Offsets() const
{
    std::vector<int> offsets;
    for (CharacterStateIcon* icon : ActiveIcons()) offsets.push_back(icon->Offset());
    return offsets;
}

void CharacterStateIconsPanel::RefreshOffsets()
{
    const std::vector<CharacterStateIcon*> icons = ActiveIcons();
    const std::vector<int> offsets = CharacterStateIconTypes::ArcOffsets(icons.size(), yOffsets);
    // ArcOffsets returns exactly one entry per mark, so one index serves both lists.
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->RefreshOffset(offsets[i]);
}

Engine::Component* CharacterStateIconsPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterStateIconsPanel>();
    // The copy refers to the original's pool until RemapReferences runs.
    copy->pool = pool;
    copy->yOffsets = yOffsets;
    return copy;
}

void CharacterStateIconsPanel::RemapReferences(const Engine::CloneMap& map)
{
    pool = map.Remap(pool);
}

} // namespace Game::Presentation
