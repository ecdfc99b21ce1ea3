/*
 * Shows the ability, skill and pet stats dialogs for the player in UserHolder, and makes one from
 * the design data if there is none. Build sets up the language, player, descriptions, buttons and
 * dialogs in that order; a button calls Open with its index, and Update calls it once by itself.
 * Open reads the player afresh at each call and works with its first pet and first skill card.
 */
#include "Game/UI/Dev/CardDialogsShowcase.h"

#include <array>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/CharacterStatsInfoDialog.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Logger.h"

namespace Game::Dev {

using UiBuild::Child;
using UiBuild::Fill;

namespace {

const Logger& ShowcaseLogger()
{
    static const Logger& instance = Logger::Create("CardDialogsShowcase");
    return instance;
}

std::shared_ptr<User> MakeStandIn()
{
    // Comes first, since the skill kinds below are read from the dictionary.
    if (!GameDictionaryHolder::IsInitialized())
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(GameDictionary::Parse()));
    PUser record;
    record.mutable_userbase()->set_id("stand-in");
    record.mutable_userbase()->set_level(1);
    record.set_nickname("Stand-in");
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    auto* gold = record.add_resources();
    gold->set_kind("rs_gold");
    gold->set_count(1234567);
    auto user = std::make_shared<User>(std::move(record));
    for (const char* kind : {"un_dog", "un_bear"}) {
        auto pet = PetUtils::Create(0.0, kind, false);
        if (!pet) continue;
        // Star and ability slots are filled to their card limit; a pet without a star slot skips
        // that part.
        if (const auto& stars = pet->StarsSlot()) stars->SetCardsField(stars->MaxCards());
        for (const auto& slot : pet->AbilitySlots()) slot->SetCardsField(slot->MaxCards());
        user->AddPet(pet);
    }
    const auto kinds = GameDictionaryHolder::GameDictionary()->GetAllOnyraSkillsKinds();
    // Stops at two kinds or at the end of a shorter list. The cards differ in their count, 1 for
    // the first and 2 for the second.
    for (std::size_t i = 0; i < kinds.size() && i < 2; ++i) {
        PBaseCard card;
        card.set_type(PBaseCardType_OnyraCard);
        card.set_kind(kinds[i]);
        card.set_level(1);
        card.set_cards(static_cast<int>(i) + 1);
        card.mutable_energy()->set_value(10);
        card.mutable_energy()->set_valuemode(PRegenerableValueMode_Regen);
        user->AddSkill(std::make_shared<Skill>(std::move(card)));
    }
    return user;
}

} // namespace

class CardDialogsShowcaseBuilder {
public:
    static void Build(Engine::Scene& scene)
    {
        Translator::Singleton().Init(Translator::LangRU);
        UiBuild::EventSystem(scene);
        Engine::GameObject& root = UiBuild::RootCanvas(scene, "CardDialogs");
        Fill(root, "#1B2430");
        auto* showcase = root.AddComponent<CardDialogsShowcase>();
        if (!UserHolder::User()) {
            try {
                // standIn is set before the holder gets the user, so OnDestroy can recognise it.
                // An exception here is logged and the scene is still built; Open then finds no
                // user and stops.
                showcase->standIn = MakeStandIn();
                UserHolder::ReplaceUser(showcase->standIn);
            } catch (const std::exception& error) {
                ShowcaseLogger().LogError(std::string("no stand-in player, the dialogs stay shut: ") + error.what());
            }
        }
        // Descriptions that are already loaded are not read twice; after a failed load
        // IsInitialized stays false, and the next opening of the scene tries again.
        if (!UIDescriptionsManager::Singleton().IsInitialized()) UIDescriptionsManager::Singleton().Init();

        Engine::GameObject& row = Child(root, "Buttons", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 130}});
        const std::array<const char*, 5> names{"Ability", "Passive", "Skill", "Stars", "Level"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The buttons take equal shares of the row: with five of them, the second spans 0.2 to
            // 0.4 of the width.
            const float from = static_cast<float>(i) / static_cast<float>(names.size());
            const float to = static_cast<float>(i + 1) / static_cast<float>(names.size());
            Engine::GameObject& object = Child(row, names[i], {{from, 0}, {to, 1}, {0.5f, 0.5f}, {}, {-16, -16}});
            Engine::Image& face = Fill(object, "#3D6B8C", true);
            auto* button = object.AddComponent<Engine::Button>();
            button->SetTargetGraphic(&face);
            UiBuild::Label(Child(object, "Text"), 34, "#FFFFFF")->SetText(names[i]);
            // The index picks the case in Open, so the order of names must match the switch. The
            // listener holds a Ref to the component and checks it at the click, when the component
            // may be gone.
            showcase->subscriptions.push_back(
                button->AddListener([showcase = Engine::Ref<CardDialogsShowcase>(showcase), i] {
                    if (auto* alive = showcase.Get()) alive->Open(static_cast<int>(i));
                }));
        }
        Dialogs::CharacterDialogsBuild::BuildAll(Child(root, "Dialogs"));
    }
};

void CardDialogsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &CardDialogsShowcase::Build);
}

void CardDialogsShowcase::Build(Engine::Scene& scene)
{
    CardDialogsShowcaseBuilder::Build(scene);
}

void CardDialogsShowcase::Open(int index)
{
    User* user = UserHolder::User();
    // A pet is required for every index, the skill dialog included, since the pet's kind is read
    // before the switch.
    if (!user || user->Pets().empty()) {
        ShowcaseLogger().LogWarning("stop because the player has no pet");
        return;
    }
    const std::string petKind = user->Pets().front()->Kind();
    // Captures the pet's kind, not the pet: each call looks it up again in the current user, and
    // gives null without a user.
    auto petGetter = [petKind]() -> std::shared_ptr<const Pet> {
        User* current = UserHolder::User();
        return current ? current->GetPet(petKind) : nullptr;
    };
    // Makes a getter for the pet's first passive or first ability slot. It too looks the pet up at
    // each call, and gives null when the pet has no such slot.
    auto slotOf = [petKind](bool passive) {
        return [petKind, passive]() -> std::shared_ptr<PetSlot> {
            User* current = UserHolder::User();
            auto pet = current ? current->GetPet(petKind) : nullptr;
            if (!pet) return nullptr;
            auto slots = passive ? pet->PassiveSlots() : pet->AbilitySlots();
            return slots.empty() ? nullptr : slots.front();
        };
    };
    switch (index) {
    case 0:
    case 1:
        Dialogs::AbilityInfoDialogSingleton::Component().DisplayForAbility(slotOf(index == 1),
                                                                           std::make_shared<PetUIAdapter>(petGetter));
        break;
    case 2:
        if (!user->Skills().empty())
            Dialogs::SkillDialogScriptSingleton::Component().Display(user->Skills().front()->Kind());
        break;
    case 3:
        Dialogs::CharacterStatsInfoDialogSingleton::Component().Display(Dialogs::CharacterStatsInfoDialog::Mode::Stars,
                                                                        petKind);
        break;
    default:
        Dialogs::CharacterStatsInfoDialogSingleton::Component().Display(Dialogs::CharacterStatsInfoDialog::Mode::Level,
                                                                        petKind);
        break;
    }
}

void CardDialogsShowcase::Update()
{
    if (opened || Engine::Time::SinceStart() < 0.5) return;
    // Set before the call, so a dialog that fails to open is logged once and not tried again in
    // each frame.
    opened = true;
    try {
        Open(2);
    } catch (const std::exception& error) {
        ShowcaseLogger().LogError(std::string("the skill dialog did not open: ") + error.what());
    }
}

void CardDialogsShowcase::OnDestroy()
{
    subscriptions.clear();
    if (standIn && UserHolder::User() == standIn.get()) UserHolder::ResetUser();
}

Engine::Component* CardDialogsShowcase::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<CardDialogsShowcase>();
}

} // namespace Game::Dev
