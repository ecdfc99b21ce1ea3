/*
 * Builds the pet dialogs around a scripted player and plays a timed sequence on them. Build
 * creates the canvas, installs the player if no user is held, routes requests to AnswerUpgrade and
 * keeps references to two dialogs. Update then moves a step counter through the actions, while
 * AnswerUpgrade changes the held user directly. The user holder and the request sender outlive the
 * component, so OnDestroy clears the sender and resets the user if it is still this scene's own.
 */
#include "Game/UI/Dev/PetDialogsShowcase.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Framework/BackKey/BackButtonHandler.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Logger.h"

namespace Game::Dev {

using UiBuild::Child;
using UiBuild::Fill;

namespace {

const Logger& ShowcaseLogger()
{
    // Created on the first call and reused by later ones.
    static const Logger& logger = Logger::Create("PetDialogsShowcase");
    return logger;
}

// The scene's answer to an upgrade: the slot one level up, its price paid; a star also brings a level.
Engine::Task<void> AnswerUpgrade(std::shared_ptr<IRequest> request)
{
    const PRequest& proto = request->ProtoRequest();
    User* user = UserHolder::User();
    // Requests of another kind, or for a pet the user does not have, change nothing but still get
    // a completed task, so awaiting them does not stall.
    if (!user || !proto.has_upgradecardentityrequest()) return Engine::Task<void>::CompletedTask();
    const PUpgradeCardEntityRequest& upgrade = proto.upgradecardentityrequest();
    std::shared_ptr<Pet> pet = user->GetPet(upgrade.petkind());
    if (!pet) return Engine::Task<void>::CompletedTask();
    for (const auto& slot : pet->Slots()) {
        // Type and kind together pick the slot. The loop ends at the first match, whether or not
        // the upgrade succeeds.
        if (slot->Type() != upgrade.type() || slot->Kind() != upgrade.kind()) continue;
        std::shared_ptr<Pet> next;
        int experience = 0;
        std::optional<PUpgradeCost> cost;
        // Fills next and cost. On failure the loop ends before anything is paid or replaced, so
        // the user stays as it was.
        if (!PetUtils::Pet_TryCreateNewWithUpgradedSlot(pet, slot->Id(), next, experience, cost) || !next) break;
        // A star takes a pet of level 4, strength 10 and maximum health 100 to 5, 12 and 120; the
        // final Pet is then built from that edited record.
        if (upgrade.type() == PBaseCardType_Star) {
            PPet& record = next->ProtoData();
            record.set_level(record.level() + 1);
            record.set_strength(record.strength() + 2);
            record.set_maxhealth(record.maxhealth() + 20);
            next = std::make_shared<Pet>(record);
        }
        if (cost)
            for (const PResource& price : cost->resources()) {
                PResource paid;
                paid.set_kind(price.kind());
                // The replacement carries the amount left, not the difference: 150 held and a
                // price of 100 give 50.
                paid.set_count(user->GetResourceCount(price.kind()) - price.count());
                user->ReplaceResource(&paid);
            }
        user->ReplacePet(next);
        break;
    }
    return Engine::Task<void>::CompletedTask();
}

} // namespace

class PetDialogsShowcaseBuilder {
public:
    static void Build(Engine::Scene& scene)
    {
        if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
        UiBuild::EventSystem(scene);
        Engine::GameObject& root = UiBuild::RootCanvas(scene, "PetDialogsShowcase");
        Fill(root, "#10161D");
        auto* showcase = root.AddComponent<PetDialogsShowcase>();
        showcase->player = PetDialogsShowcase::MakePlayer();
        // A user already held is kept, and the scripted player then stays only in the component;
        // OnDestroy relies on this difference.
        if (showcase->player && !UserHolder::User()) UserHolder::ReplaceUser(showcase->player);
        Dialogs::PetDialogsServices::SetRequestSender(&AnswerUpgrade);
        Engine::GameObject& dialogs = Child(root, "Dialogs");
        const Dialogs::PetDialogsBuild::Built built = Dialogs::PetDialogsBuild::Build(dialogs.GetTransform());
        // Above them the card dialogs the pet dialog opens beside itself.
        Dialogs::CharacterDialogsBuild::BuildAll(dialogs);
        showcase->collection = built.collection;
        showcase->characterInfo = built.characterInfo;
        // This is a copy, so the changed delay takes effect only through SetSettings below.
        auto settings = built.characterInfo->GetSettings();
        // The scene's frames are few: the wait before the level-up is shorter than the game's.
        settings.delayBeforeLevelUp = 0.6f;
        built.characterInfo->SetSettings(settings);
        BackButtonHandler::Singleton().Init();
    }
};

std::shared_ptr<User> PetDialogsShowcase::MakePlayer()
{
    // The tables are parsed only if nobody has initialised them yet, so an existing dictionary is
    // shared.
    if (!GameDictionaryHolder::IsInitialized())
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(GameDictionary::Parse()));
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    // A null player is allowed: Build then leaves the user holder untouched.
    if (!dictionary) return nullptr;
    PUser record;
    record.mutable_userbase()->set_id("pet-dialogs");
    record.mutable_userbase()->set_level(3);
    record.set_nickname("Pet dialogs");
    record.set_stage(PStage_FinishOnyraCardTutorial);
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    auto* gold = record.add_resources();
    gold->set_kind("rs_gold");
    gold->set_count(150);
    auto user = std::make_shared<User>(std::move(record));
    int added = 0;
    for (const PCharacterData& info : dictionary->PetClassInfoItems()) {
        if (added == 3) break;
        auto pet = PetUtils::Create(0.0, info.kind(), false);
        // A kind that cannot be created is skipped without counting, so later kinds can still fill
        // the three places.
        if (!pet) continue;
        // Enough copies for the next star.
        if (const auto& slot = pet->StarsSlot()) slot->SetCardsField(slot->MaxCards() + 1);
        user->AddPet(pet);
        ++added;
    }
    const auto kinds = dictionary->GetAllOnyraSkillsKinds();
    // Takes up to three skills, with 0, 1 and 2 cards in turn, so the dialogs have different
    // counts to show.
    for (std::size_t i = 0; i < kinds.size() && i < 3; ++i) {
        PBaseCard card;
        card.set_type(PBaseCardType_OnyraCard);
        card.set_kind(kinds[i]);
        card.set_level(1);
        card.set_cards(static_cast<int>(i));
        card.mutable_energy()->set_value(10);
        card.mutable_energy()->set_valuemode(PRegenerableValueMode_Regen);
        user->AddSkill(std::make_shared<Skill>(std::move(card)));
    }
    return user;
}

void PetDialogsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &PetDialogsShowcase::Build);
}

void PetDialogsShowcase::Build(Engine::Scene& scene)
{
    PetDialogsShowcaseBuilder::Build(scene);
}

// At most one step runs per frame, in order. If the first frame comes at 1.0 s, the collection
// opens in it, the pet in the next and the upgrade in the one after. A missing dialog holds the
// script at its step.
void PetDialogsShowcase::Update()
{
    const double now = Engine::Time::SinceStart();
    const User* user = UserHolder::User();
    // Without a user or pets the script waits, and its step is kept.
    if (!user || user->Pets().empty()) return;
    const std::string first = user->Pets().front()->Kind();
    if (step == 0 && now >= collectionAt && collection) {
        ++step;
        collection->Display(Dialogs::CardsCollectionDialog::TabType::Pets);
    } else if (step == 1 && now >= petAt && characterInfo) {
        ++step;
        // The task is not awaited; the upgrade step runs in a later frame at the earliest.
        Dialogs::CharacterInfoDialog::DisplayForPet(characterInfo, first).Forget();
    } else if (step == 2 && now >= upgradeAt && characterInfo) {
        // The step advances before the clicks, so they are made once and not repeated every frame.
        ++step;
        characterInfo->EnhanceButton_Clicked();
        characterInfo->StarUpgradeClicked();
    } else if (step == 3 && now >= abilityAt && characterInfo) {
        ++step;
        auto cards = characterInfo->ActiveCards();
        // With no active cards the click is left out, and the script still ends here.
        if (!cards.empty()) characterInfo->CardClicked(cards.front()->CurrentModel());
        ShowcaseLogger().Log("the ability panel is open");
    }
}

void PetDialogsShowcase::OnDestroy()
{
    Dialogs::PetDialogsServices::SetRequestSender(nullptr);
    // Resets the holder only while it still points to this scene's player, so a user installed by
    // someone else survives.
    if (player && UserHolder::User() == player.get()) UserHolder::ResetUser();
}

Engine::Component* PetDialogsShowcase::CopyTo(Engine::GameObject& target) const
{
    // The copy receives none of the dialog references, the player or the step reached.
    return target.AddComponent<PetDialogsShowcase>();
}

} // namespace Game::Dev
