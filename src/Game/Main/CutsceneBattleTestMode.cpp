/*
 * Runs a battle straight out of a cutscene: enemies come from the cutscene's bindings, pets from a
 * list of kinds. DoBattleTestMode first checks the board, the design data and the start positions,
 * then makes the teams and views, and finally awaits the battle with a performer that works on
 * those views. Battle, views and performer depend on each other, so they are taken down in a fixed
 * order on success and on failure alike.
 */
#include "Game/Main/CutsceneBattleTestMode.h"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Characters/BattleLookups.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

using BattleLogic::BattleConfig;

Logger& Log()
{
    static Logger& log = Logger::Create("CutsceneBattleTestMode");
    return log;
}

// The views' holder stays in the scene from one battle to the next.
Engine::Transform& ViewsHolder()
{
    const std::string name(CutsceneBattleTestMode::ViewsContainerObjectName);
    Engine::GameObject* holder = Engine::GameObject::Find(name);
    if (!holder) holder = Engine::GameObject::Create(name);
    return holder->GetTransform();
}

} // namespace

// Maps one enemy kind to another and returns the rest unchanged. The whole id must match:
// en_bandit_bb becomes en_bandit_melee, while en_bandit_bb_2 stays as it is.
std::string CutsceneBattleTestMode::EnemyKind(const std::string& bindingId)
{
    static constexpr const char* OldKind = "en_bandit_bb";
    static constexpr const char* NewKind = "en_bandit_melee";
    if (bindingId != OldKind) return bindingId;
    Log().LogWarning(
        fmt::format("replace enemy kind, '{0}' -> '{1}', this={2}", OldKind, NewKind, "CutsceneBattleTestMode"));
    return NewKind;
}

// The lists are taken by value because a coroutine's frame keeps its own copy; references could
// dangle once the caller goes on while the battle is awaited.
Engine::Task<> CutsceneBattleTestMode::DoBattleTestMode(std::vector<Cutscenes::ObjectAnimationsBinding> bindings,
                                                        std::vector<std::string> petKinds)
{
    // Everything that can be missing is tested before a view or fighter exists, so these
    // exceptions leave nothing to clean up.
    Camera::HexGrid* grid = Rooms::GlobalParams::HexGrid();
    if (!grid) throw InvalidOperationException("no board for the cutscene's battle");
    std::shared_ptr<GameDictionary> dictionary = GameDictionaryHolder::SharedGameDictionary();
    if (!dictionary) throw InvalidOperationException("no design data for the cutscene's battle");
    if (!BattleLogic::BattleSettings::FightersPositions() && !BattleLogic::BattleSettings::InitFromResources())
        throw InvalidOperationException("the fighters' start positions cannot be read");

    Presentation::Views::CharacterViewsContainer container(grid, &ViewsHolder());
    BattleConfig::Team enemies;
    for (const Cutscenes::ObjectAnimationsBinding& binding : bindings) {
        // Only ids starting with en_ are enemies; other bindings of the cutscene take no part.
        if (!binding.Id.starts_with("en_")) continue;
        const std::string kind = EnemyKind(binding.Id);
        std::shared_ptr<Monster> monster = Monster::Create(kind, 1);
        // The battle begins where the cutscene left its enemy, on the enemy's own object.
        if (Engine::GameObject* object = Engine::GameObject::Find(binding.Id)) {
            // The object is found under the binding's own id, not the replaced kind. Its world
            // position is turned into the board hex it stands on, which the monster and its view
            // then share. Without such an object the monster still joins the team, but gets no hex
            // or view here; without ObjectAnimations it gets the hex but no view.
            const Position hex = grid->HexFromPoint(object->GetTransform().Position());
            monster->SetHexPosition(hex);
            if (auto* animations = object->GetComponent<Playables::ObjectAnimations>())
                Presentation::Views::CharacterView::Create(kind, *animations, container, monster->ID(), hex);
        }
        // Last use of the monster: the move leaves the pointer null, so its ID has to be read
        // before.
        enemies.push_back(std::move(monster));
    }
    BattleConfig::Team pets;
    for (const std::string& kind : petKinds) pets.push_back(PetUtils::Create(0.0, kind, false));
    // Places the pets while the team is still held here; the next statement moves it into the
    // battle. Enemies keep the hexes found above.
    BattleLogic::BattleSettings::FightersPositions()->ArrangePlayer(pets);

    BattleLogic::Battle battle(BattleConfig::FromTeams(std::move(pets), std::move(enemies), BattleMonsterLookup(),
                                                       BattleStateLookup(std::move(dictionary))));
    {
        // The inner block bounds the performer's life: it ends after the views are cleared and
        // before the battle object itself.
        Presentation::BattlePerformer performer(container, PBattleType_Unset);
        try {
            (void)co_await battle.Start(performer);
        } catch (...) {
            // The views go before the performer, the battle last: a view's end resumes whoever walks on it.
            battle.Dispose();
            container.Clear();
            throw;
        }
        // The same order as after a failure, and still inside the block, so the performer is alive
        // while the views end.
        battle.Dispose();
        container.Clear();
    }
}

} // namespace Game
