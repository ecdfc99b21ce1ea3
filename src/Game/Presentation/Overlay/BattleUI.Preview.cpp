/*
 * Shows the coming battle's enemies on the pre-battle screen: an animation event pulls them from
 * enemyPreviewSource, and each goes either to the boss panel or into fight mode on its own
 * character view. The views are remembered as weak handles in tmpEnemyViews, so HideEnemyPreview
 * can undo the display later without keeping them alive. Health is handed over as a live property,
 * so the bars can follow it.
 */
#include <exception>

#include "Engine/Debug/Debug.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Model/Characters/Character.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Status/ICharacterStatus.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Presentation/Views/FighterArgs.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("BattleUI");
    return log;
}

std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> Constant(int value)
{
    return std::make_shared<Engine::ReactiveProperty<int>>(value);
}

// The character's live health as a shared handle that keeps the character.
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> HealthOf(const std::shared_ptr<Character>& character)
{
    // Shares ownership with the character while pointing at its member, so the property stays
    // valid as long as a bar holds the handle. The character must not be null; the preview loop
    // skips null enemies first.
    return {character, &character->ExtrapolatedHealthRP()};
}

} // namespace

void BattleUI::Call_ShowEnemyPreview()
{
    if (preBattleArgs && preBattleArgs->IsStub) {
        Engine::Debug::Log("stop ShowEnemyPreview because stub");
        return;
    }
    // Taken down before the source is asked, so a repeated event does not list a view twice, and
    // an absent source leaves no stale preview behind.
    HideEnemyPreview();
    const std::optional<EnemyPreviewSource> source = enemyPreviewSource ? enemyPreviewSource() : std::nullopt;
    if (!source || !source->Views) return;
    for (const std::shared_ptr<Character>& enemy : source->Enemies) {
        if (!enemy) continue;
        // An animation event must not throw: an enemy without a view is left out, with the container's error.
        std::shared_ptr<Views::CharacterView> view;
        try {
            view = source->Views->GetCharacterView(enemy->ID());
        } catch (const std::exception& error) {
            Log().LogError(error.what());
            continue;
        }
        // Recorded before the boss branch, so a boss's view is also in the list that
        // HideEnemyPreview walks.
        tmpEnemyViews.push_back(view);
        if (enemy->Tags().Has(BattleCommon::Tag::boss))
            ShowBossOf(enemy);
        else
            ShowEnemyOf(enemy, *view);
    }
}

void BattleUI::ShowBossOf(const std::shared_ptr<Character>& boss)
{
    Presentation::BossPanel* panel = bossPanel.Get();
    if (!panel) return;
    panel->InitAndDisplay(
        BossPanel::Model(boss->Kind(), boss->Level(),
                         SimpleProgressbarView::Model(HealthOf(boss), Constant(boss->MaxHealth()), nullptr, {}),
                         SimpleProgressbarView::Model(boss->Endurance(), boss->Endurance(), false, {})));
}

void BattleUI::ShowEnemyOf(const std::shared_ptr<Character>& enemy, Views::CharacterView& view)
{
    auto hint = std::make_shared<Widgets::CommonHintTypes::FighterArgs>(true, enemy, nullptr);
    Views::FighterArgs args(false, enemy->Level(), HealthOf(enemy), enemy->MaxHealth(), Constant(0),
                            Constant(enemy->Endurance()), enemy->Endurance(), Constant(enemy->ManaCapacity()),
                            enemy->ManaCapacity(), std::make_shared<Views::FighterArgs::States>(), hint, true,
                            enemy->IsMiniBoss(), nullptr);
    view.ShowFightMode(args);
    if (ICharacterStatus* status = view.Status()) status->DisplayLevel(enemy->Level());
}

void BattleUI::HideEnemyPreview()
{
    // A view destroyed since the preview was shown fails to lock and is skipped.
    for (const std::weak_ptr<Views::CharacterView>& weak : tmpEnemyViews)
        if (const std::shared_ptr<Views::CharacterView> view = weak.lock()) view->DestroyFightMode();
    tmpEnemyViews.clear();
}

} // namespace Game::Presentation
