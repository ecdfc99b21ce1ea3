/*
 * Plays a timed tour of the battle team dialog and the battle result dialog on a player made in
 * code. The builder prepares the language, the element types, the player and the request sender
 * first, then creates both dialogs and stores references to them in the component. Update walks a
 * step counter along the clock: it opens the team, switches its tab, hides it and fills the result
 * from the held user's team. MakePlayer needs the game dictionary and loads it if nothing has done
 * so yet.
 */
#include "Game/UI/Dev/TeamDialogsShowcase.h"

#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Battle/BattleDialogsBuild.h"
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dev {

namespace {

// Drops the request and returns a finished task, so a dialog that awaits its request goes on at
// once and no server is needed.
Engine::Task<void> Answer(std::shared_ptr<IRequest>)
{
    return Engine::Task<void>::CompletedTask();
}

} // namespace

// A friend of the component, which lets it fill the private player, team and result after
// AddComponent.
class TeamDialogsShowcaseBuilder {
public:
    static void Build(Engine::Scene& scene)
    {
        // A language that is already chosen is kept; Russian is the choice for a scene opened on
        // its own.
        if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
        // The shipped card tile is made of the elements' types.
        Elements::ElementTypes::Register(Engine::Runtime::Current().Types());
        UiBuild::EventSystem(scene);
        Engine::GameObject& root = UiBuild::RootCanvas(scene, "TeamDialogsShowcase");
        UiBuild::Fill(root, "#10161D");
        auto* showcase = root.AddComponent<TeamDialogsShowcase>();
        showcase->player = TeamDialogsShowcase::MakePlayer();
        // A user who is already held stays in place. Update takes the team from UserHolder, so the
        // result then shows that user's pets and not those of the scripted player.
        if (showcase->player && !UserHolder::User()) UserHolder::ReplaceUser(showcase->player);
        Dialogs::PetDialogsServices::SetRequestSender(&Answer);
        TickableManagerSingleton::Component();
        Engine::Transform& dialogs = UiBuild::Child(root, "Dialogs").GetTransform();
        showcase->team =
            Engine::Ref<Dialogs::BattleCardsDialog>(&Dialogs::BattleDialogsBuild::BuildBattleCards(dialogs));
        showcase->result =
            Engine::Ref<Dialogs::BattleResultDialog>(&Dialogs::BattleDialogsBuild::BuildBattleResult(dialogs));
    }
};

std::shared_ptr<User> TeamDialogsShowcase::MakePlayer()
{
    // The pet classes, the skill kinds and PetUtils below depend on these tables; a dictionary
    // that is already loaded is reused.
    if (!GameDictionaryHolder::IsInitialized())
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(GameDictionary::Parse().ProtoData()));
    const GameDictionary& data = *GameDictionaryHolder::GameDictionary();
    PUser record;
    record.mutable_userbase()->set_id("team-dialogs");
    record.mutable_userbase()->set_level(5);
    record.set_nickname("Team dialogs");
    record.set_stage(PStage_FinishOnyraCardTutorial);
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_elixirbottle()->set_currentvalue(300);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    record.mutable_energycrystalbottle()->set_currentvalue(20);
    auto* crystals = record.add_resources();
    crystals->set_kind("rs_crystal");
    crystals->set_count(20);
    // One moment stamps the health of the pets and the energy of the cards, so their regeneration
    // counts from the same point.
    const double now = ModelTime::Singleton().Now().Value();
    // Counts the pets taken so far and decides each one's role: 0 and 1 are hurt, 0 to 2 also join
    // the battle team, and the loop ends at 6 or when the classes run out. The divisor is index +
    // 2, so with a maximum health of 300 the first pet would have 150 and the second 100.
    int index = 0;
    for (const PCharacterData& info : data.PetClassInfoItems()) {
        if (index >= 6) break;
        PPet pet = PetUtils::Create(now, info.kind(), false)->ProtoData();
        // The first two come back hurt from their last fight.
        if (index < 2) pet.mutable_health()->set_value(pet.maxhealth() / (index + 2));
        pet.mutable_health()->set_valuechangedtime(now);
        if (index < 3) record.add_battlepets(info.kind());
        *record.add_pets() = std::move(pet);
        ++index;
    }
    auto user = std::make_shared<User>(std::move(record));
    for (const std::string& kind : data.GetAllOnyraSkillsKinds()) {
        // The limit is checked against what the user holds, not against the number of kinds tried.
        if (user->Skills().size() >= 3) break;
        PBaseCard card;
        card.set_type(PBaseCardType_OnyraCard);
        card.set_kind(kind);
        card.set_level(1);
        card.mutable_energy()->set_valuechangedtime(now);
        card.mutable_energy()->set_valuemode(PRegenerableValueMode_Regen);
        user->AddSkill(std::make_shared<Skill>(std::move(card)));
    }
    // All of them fight, in the collection's order, as the dialog keeps it.
    std::vector<std::string> skills;
    for (const auto& skill : user->Skills()) skills.push_back(skill->Kind());
    user->SetBattleSkills(std::move(skills));
    return user;
}

void TeamDialogsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &TeamDialogsShowcase::Build);
}

void TeamDialogsShowcase::Build(Engine::Scene& scene)
{
    TeamDialogsShowcaseBuilder::Build(scene);
}

void TeamDialogsShowcase::Update()
{
    const double now = Engine::Time::SinceStart();
    auto* dialog = team.Get();
    if (!dialog) return;
    // At most one step runs per frame, and the steps keep their order even when frames come late:
    // if the first Update came at 7 s, the dialog would open, switch and hide on three successive
    // frames.
    if (step == 0 && now >= 0.1) {
        ++step;
        dialog->Display(Dialogs::BattleCardsDialog::TabType::Pets);
    } else if (step == 1 && now >= 3.0) {
        ++step;
        dialog->SwitchTab(Dialogs::BattleCardsDialog::TabType::Skills);
    } else if (step == 2 && now >= 6.0) {
        ++step;
        dialog->Hide();
        std::vector<Game::CardView::Model> pets;
        PBattleStats stats;
        const User* user = UserHolder::User();
        int value = 500;
        // With no user held the loop runs over an empty list, and the result is displayed without
        // pets or stats.
        for (const auto& pet : user ? user->GetTeam(false) : std::vector<std::shared_ptr<Pet>>{}) {
            pets.push_back(Elements::PetToCardViewModelMapper::Map(pet, true));
            // Each pet gets one entry in each of the four lists, under the same kind as its card.
            for (auto* list : {stats.mutable_applieddamage(), stats.mutable_receiveddamage(),
                               stats.mutable_appliedheal(), stats.mutable_appliedstates()}) {
                PBattleStat& stat = *list->Add();
                stat.set_kind(pet->Kind());
                // As value falls 500, 400, 300, the applied damage is 500, 500, 300, so the first
                // two pets tie for the maximum; the other three lists get 50, 40, 30.
                stat.set_value(list == stats.mutable_applieddamage() ? (value == 300 ? 300 : 500) : value / 10);
            }
            value -= 100;
        }
        if (auto* shown = result.Get())
            shown->Display(PBattleType_ArenaPVP, true, {}, 75.4f, std::move(pets), std::move(stats),
                           Dialogs::BattleResultDialog::ArenaData{12, 40, 35});
    }
}

Engine::Component* TeamDialogsShowcase::CopyTo(Engine::GameObject& target) const
{
    // The copy gets no dialogs and no player, so its Update returns at the check of team.
    return target.AddComponent<TeamDialogsShowcase>();
}

} // namespace Game::Dev
