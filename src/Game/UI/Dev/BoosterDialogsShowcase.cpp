/*
 * Plays a timed demonstration of the booster, level-up, daily task and quest item dialogs,
 * answering their requests itself. Build makes a player with a booster, puts Answer in as the
 * request sender and creates the dialogs; Update then plays the user's taps by the clock. Answer
 * works on the user in UserHolder, so the dialogs and the script share one model. The request
 * sender, the level-up service and the user outlive the scene, so OnDestroy gives them up again.
 */
#include "Game/UI/Dev/BoosterDialogsShowcase.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Dialogs/Progression/DailyTasksDialogBuild.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogBuild.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogV1Build.h"
#include "Game/UI/Dialogs/Progression/QuestItemDialogBuild.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dev {

namespace {

// Three of the five cards open for free, so the last two must go through the charge branch of
// Answer; MakePlayer gives two charges, just enough for the whole pack.
constexpr int CardsCount = 5;
constexpr int FreeCards = 3;

// The scene's answer: an opened card gives gold and, beyond the booster's own openings, takes a charge; a take
// drops the booster; a daily task's reward is marked taken.
Engine::Task<void> Answer(std::shared_ptr<IRequest> request)
{
    // The model is changed before the function returns, and every path gives back a completed
    // task, so a request of another kind, or one sent without a user or booster, still ends
    // normally.
    const PRequest& proto = request->ProtoRequest();
    User* user = UserHolder::User();
    if (user && proto.has_takedailytaskrewardrequest()) {
        // The tasks are copied, changed and handed back as a whole list; those of other kinds go
        // back unchanged.
        std::vector<PDailyTask> tasks(user->DailyTasks().begin(), user->DailyTasks().end());
        for (auto& task : tasks)
            if (task.kind() == proto.takedailytaskrewardrequest().dailytaskkind()) task.set_isrewardtaken(true);
        user->SetNewDailyTasks(std::move(tasks));
        return Engine::Task<void>::CompletedTask();
    }
    std::shared_ptr<Game::Booster> booster = user ? user->GetFirstBoosterOrDefault(false) : nullptr;
    if (!booster) return Engine::Task<void>::CompletedTask();
    if (proto.has_dropboosterrequest()) {
        user->RemoveBooster(booster);
        return Engine::Task<void>::CompletedTask();
    }
    if (!proto.has_openboostercardrequest()) return Engine::Task<void>::CompletedTask();
    const auto& open = proto.openboostercardrequest();
    // A request without a card index opens every closed card it can pay for; one with an index
    // matches just that card, counted from 0. The index is a message of its own, so index 0
    // differs from no index.
    for (int i = 0; i < static_cast<int>(booster->Cards().size()); ++i) {
        auto& card = booster->Cards()[static_cast<std::size_t>(i)];
        if (card->IsOpened() || (open.has_cardindex() && open.cardindex().value() != i)) continue;
        // Asked again for each card, because opening one uses up a free opening. With a full pack
        // and no index, cards 0 to 2 are free, card 3 takes the charges from 2 to 1 and card 4
        // from 1 to 0.
        if (booster->OpenableCount() <= 0) {
            const std::string kind(ProtoEntitiesExtensions::BoosterChargesKind);
            if (user->GetResourceCount(kind) <= 0) break;
            PResource left;
            left.set_kind(kind);
            left.set_count(user->GetResourceCount(kind) - 1);
            user->ReplaceResource(&left);
        }
        PRewardCard reward;
        reward.set_type(PRewardCard::Resource);
        reward.set_kind("rs_gold");
        // The amount tells the cards apart: the first gives 10, the fifth 50.
        reward.set_value(10 * (i + 1));
        reward.set_iscollected(true);
        card->Open(&reward);
    }
    return Engine::Task<void>::CompletedTask();
}

} // namespace

class BoosterDialogsShowcaseBuilder {
public:
    static void Build(Engine::Scene& scene)
    {
        if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
        UiBuild::EventSystem(scene);
        Engine::GameObject& root = UiBuild::RootCanvas(scene, "BoosterDialogsShowcase");
        UiBuild::Fill(root, "#10161D");
        auto* showcase = root.AddComponent<BoosterDialogsShowcase>();
        showcase->player = BoosterDialogsShowcase::MakePlayer();
        // A user already in the holder stays. The made player is kept in the component either way,
        // and OnDestroy compares it with the holder's user.
        if (showcase->player && !UserHolder::User()) UserHolder::ReplaceUser(showcase->player);
        Dialogs::PetDialogsServices::SetRequestSender(&Answer);
        Dialogs::PetDialogsServices::SetLevelupDialogs(std::make_shared<Dialogs::HeldLevelupDialogs>());
        TickableManagerSingleton::Component();
        Engine::GameObject& dialogs = UiBuild::Child(root, "Dialogs");
        showcase->booster = Engine::Ref<Dialogs::BoosterActivationDialog>(
            &Dialogs::BoosterDialogsBuild::BuildBoosterActivationDialog(dialogs));
        showcase->levelup = Engine::Ref<Dialogs::LevelupDialog>(&Dialogs::LevelupDialogBuild::Build(dialogs));
        Dialogs::LevelupDialogSingleton::Init();
        showcase->track = Engine::Ref<Dialogs::v1::LevelupDialog>(&Dialogs::v1::LevelupDialogV1Build::Build(dialogs));
        Dialogs::v1::LevelupDialogV1Build::BuildInfo(dialogs);
        showcase->tasks = Engine::Ref<Dialogs::DailyTasksDialog>(&Dialogs::DailyTasksDialogBuild::Build(dialogs));
        showcase->item = Engine::Ref<Dialogs::QuestItemDialog>(&Dialogs::QuestItemDialogBuild::Build(dialogs));
    }
};

// A task paid in gold, with its progress as current of required: 2 of 2 is finished, 1 of 3 is
// not. The reward is not marked as taken, so the script can still claim it.
PDailyTask DevTask(const char* kind, int current, int required, int reward)
{
    PDailyTask task;
    task.set_kind(kind);
    task.set_countcurrent(current);
    task.set_countrequired(required);
    task.mutable_reward()->set_kind("rs_gold");
    task.mutable_reward()->set_count(reward);
    return task;
}

std::shared_ptr<User> BoosterDialogsShowcase::MakePlayer()
{
    // A dictionary already in place is used as it is. Otherwise the extra pack goes into the
    // parsed data first, because the dictionary is then built from that data.
    if (!GameDictionaryHolder::IsInitialized()) {
        PGameDictionary data = GameDictionary::Parse().ProtoData();
        // A pack with cards beyond its own openings, which the shipped ones do not have.
        auto* info = data.add_boosterinfoitems();
        info->set_kind(boosterKind);
        info->set_view("pack_shop:2");
        info->set_cardscount(CardsCount);
        info->set_openablecount(FreeCards);
        info->set_type(PBoosterType_Fixed);
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(std::move(data)));
    }
    PUser record;
    record.mutable_userbase()->set_id("booster-dialogs");
    record.mutable_userbase()->set_level(1);
    record.set_nickname("Booster dialogs");
    record.set_stage(PStage_FinishOnyraCardTutorial);
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    *record.add_dailytasks() = DevTask("dailyquest_heal_pet", 1, 3, 50);
    *record.add_dailytasks() = DevTask("dailyquest_card_open", 2, 2, 3);
    *record.add_dailytasks() = DevTask("dailyquest_arena_battle", 0, 5, 100);
    // Five hours on the model's clock, whether or not it runs in the scene.
    record.set_dailytasksendtime(ModelTime::Singleton().Now().Value() + 5 * 3600);
    auto* charges = record.add_resources();
    charges->set_kind(std::string(ProtoEntitiesExtensions::BoosterChargesKind));
    charges->set_count(2);
    auto user = std::make_shared<User>(std::move(record));
    PBooster booster;
    booster.set_kind(boosterKind);
    booster.set_sourcetype(PBoosterSourceType_ShopPurchased);
    for (int i = 0; i < CardsCount; ++i) {
        auto* card = booster.add_cards();
        card->set_id(i + 1);
        card->set_kind("bc_dev");
        card->set_customshirt(i % 2 == 0 ? "ca_gold" : "ca_onyra");
        card->set_count(1);
    }
    user->AddBooster(std::make_shared<Game::Booster>(std::move(booster)));
    return user;
}

void BoosterDialogsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &BoosterDialogsShowcase::Build);
}

void BoosterDialogsShowcase::Build(Engine::Scene& scene)
{
    BoosterDialogsShowcaseBuilder::Build(scene);
}

// Each call plays at most one step, which needs both its number and its time; if several times
// have already passed, the steps follow in order, one per call. The counter goes up before the
// work, so a step that throws or finds no dialog is not tried again.
void BoosterDialogsShowcase::Update()
{
    const double now = Engine::Time::SinceStart();
    Dialogs::BoosterActivationDialog* dialog = booster.Get();
    // Without the booster dialog the whole script stands still, the later dialogs included.
    if (!dialog) return;
    if (step == 0 && now >= 0.1) {
        ++step;
        Dialogs::BoosterActivationDialog::TryOpenUserBooster();
        Dialogs::LevelupDialogSingleton::AddLevel(2);
        Dialogs::LevelupDialogSingleton::AddLevel(3);
    } else if (step == 1 && now >= 0.5) {
        ++step;
        dialog->OpenBooster();
    } else if (step == 2 && now >= 2.5) {
        ++step;
        // Goes through the card's own button, as a real tap would. This uses one free opening, so
        // two free cards and two charged ones are left for step 3.
        if (!dialog->CardViews().empty()) dialog->CardViews().front()->GetParts().button->Click();
    } else if (step == 3 && now >= 4.0) {
        ++step;
        dialog->ForwardButton_Clicked().Forget();
    } else if (step == 4 && now >= 6.5) {
        ++step;
        dialog->ForwardButton_Clicked().Forget();
        Dialogs::LevelupDialogSingleton::TryShowLevelup();
    } else if ((step == 5 && now >= 8.0) || (step == 6 && now >= 9.5)) {
        // Two steps share the branch, one for each level-up added in step 0.
        ++step;
        if (auto* shown = levelup.Get()) shown->CloseButton_Clicked();
    } else if (step == 7 && now >= 10.0) {
        ++step;
        if (auto* shown = track.Get()) shown->Display(2);
    } else if (step == 8 && now >= 14.0) {
        ++step;
        if (auto* shown = track.Get()) shown->CloseButton_Clicked();
        if (auto* shown = tasks.Get()) shown->Display();
    } else if (step == 9 && now >= 15.5) {
        ++step;
        // The finished task's reward.
        if (auto* shown = tasks.Get())
            for (auto* row : shown->Rows())
                if (row->CurState() == Widgets::DailyTask::State::TakeReward) shown->DailyTask_TakeRewardClicked(*row);
    } else if (step == 10 && now >= 17.5) {
        ++step;
        if (auto* shown = tasks.Get()) shown->Hide();
        if (auto* shown = item.Get()) {
            shown->Display("qi_badge_gold", 1);
            shown->Display("qi_key_red", 2);
            shown->Display("qi_map_old", 3);
        }
    } else if ((step == 11 && now >= 19.0) || (step == 12 && now >= 20.5) || (step == 13 && now >= 22.0)) {
        // Three closes for the three items. The last one leaves the counter at 14, which no branch
        // matches, so the script ends.
        ++step;
        if (auto* shown = item.Get()) shown->CloseButton_Clicked();
    }
}

void BoosterDialogsShowcase::OnDestroy()
{
    Dialogs::PetDialogsServices::SetRequestSender(nullptr);
    Dialogs::PetDialogsServices::SetLevelupDialogs(nullptr);
    // Resets the holder only if it still holds this scene's player, so another user is left alone.
    if (player && UserHolder::User() == player.get()) UserHolder::ResetUser();
}

Engine::Component* BoosterDialogsShowcase::CopyTo(Engine::GameObject& target) const
{
    // The copy gets none of the state; with its booster reference empty, its Update returns at
    // once.
    return target.AddComponent<BoosterDialogsShowcase>();
}

} // namespace Game::Dev
