#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../PetDialogsFixture.h"
#include "Engine/Animation/Animator.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsBuild.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsServices.h"
#include "Support/LogCapture.h"

namespace TestSupport {

// The booster dialog built as the game builds it, over the fixture's cb_basic (5 cards, 3 of them free) shown by
// the "pack_shop" figure with rank 2, a player with the charges the test gives, a UI clock, the message box and
// the world around the dialog recorded.
class BoosterDialogTest : public PetDialogsTest {
protected:
    // The base runs first because the steps below use its design data, resource folder and
    // container.
    void SetUp() override
    {
        PetDialogsTest::SetUp();
        PGameDictionary data = designData;
        // The view holds the figure and the rank as "figure:rank", so "pack_shop:2" draws the
        // pack_shop figure with rank 2.
        for (auto& info : *data.mutable_boosterinfoitems())
            if (info.kind() == "cb_basic") info.set_view("pack_shop:2");
        InstallDesignData(std::move(data));
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"pack_shop": "shop pack", "open": "open", "pick_up": "pick up", "rank": "rank",
                      "attempts": "attempts", "open_cards_1": "open the cards", "br_reward_quest": "for a quest",
                      "arena_reward_daily": "day __N__", "arena_reward_competition": "place __N__",
                      "buy": "buy", "alert_no_booster_charges_title": "no charges"})");
        // The table must be on disk before Init loads it. The translator is shared by the whole
        // process, so texts loaded earlier are dropped first.
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("RU");
        UseCharges(0);
        world = std::make_shared<Game::Dialogs::AbsentBoosterDialogsWorld>();
        Game::Dialogs::BoosterDialogsServices::SetWorld(world);
        window = std::make_shared<InfoWindow>();
        Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
        Game::TickableManagerSingleton::Component();
        // The build returns a reference, so this pointer owns nothing.
        dialog = &Game::Dialogs::BoosterDialogsBuild::BuildBoosterActivationDialog(*container);
    }
    // The service outlives the test, so the world is taken out of it before the base clears up.
    void TearDown() override
    {
        Game::Dialogs::BoosterDialogsServices::SetWorld(nullptr);
        PetDialogsTest::TearDown();
    }

    // A new player with these charges and no booster.
    void UseCharges(int charges)
    {
        // Each call makes a whole new user and puts it in the holder. Boosters added before stay
        // with the old user, so call this ahead of AddBooster.
        PUser record = FixtureUserRecord();
        // With zero charges the resource entry still exists, with a count of 0.
        auto* resource = record.add_resources();
        resource->set_kind(std::string(Game::ProtoEntitiesExtensions::BoosterChargesKind));
        resource->set_count(charges);
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
    }
    static PRewardCard Gold(int amount)
    {
        PRewardCard reward;
        reward.set_type(PRewardCard::Resource);
        reward.set_kind("rs_gold");
        reward.set_value(amount);
        reward.set_iscollected(true);
        return reward;
    }
    // The player's cb_basic with its first `opened` cards opened.
    std::shared_ptr<Game::Booster> AddBooster(int opened = 0, PBoosterSourceType source = PBoosterSourceType_Quest)
    {
        PBooster record = FixtureBoosterRecord("cb_basic", 5);
        record.set_sourcetype(source);
        // A card counts as opened once it carries a reward. AddBooster(3) gives cards 0, 1 and 2
        // ten gold each and leaves 3 and 4 closed, so `opened` must not exceed 5.
        for (int i = 0; i < opened; ++i) *record.mutable_cards(i)->mutable_rewardcard() = Gold(10);
        auto booster = std::make_shared<Game::Booster>(std::move(record));
        user->AddBooster(booster);
        return booster;
    }
    // The server's answer to an opening: the card at the index, or every closed one.
    void AnswerOpenings(const std::shared_ptr<Game::Booster>& booster)
    {
        // The lambda holds its own share of the booster, which keeps it alive for as long as the
        // answer is installed.
        sent.answer = [booster](Game::IRequest& request) {
            const auto& open = request.ProtoRequest().openboostercardrequest();
            for (int i = 0; i < static_cast<int>(booster->Cards().size()); ++i)
                if (booster->Cards()[static_cast<std::size_t>(i)]->IsClosed() &&
                    (!open.has_cardindex() || open.cardindex().value() == i)) {
                    // The amount tells the cards apart: index 3 gives 13 gold, index 4 gives 14.
                    // Cards already open are skipped and keep their reward.
                    const PRewardCard reward = Gold(10 + i);
                    booster->Cards()[static_cast<std::size_t>(i)]->Open(&reward);
                }
            return Engine::Task<void>::CompletedTask();
        };
    }
    void Frames(int count, float delta = 0.02f)
    {
        for (int i = 0; i < count; ++i) Frame(delta);
    }
    // The division is cut to a whole number, so one more frame makes sure the time has passed: 1.0
    // gives 50 + 1 frames, or 1.02 seconds.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f) + 1); }
    Game::Dialogs::BoosterCard& CardView(int index) { return *dialog->CardViews()[static_cast<std::size_t>(index)]; }
    std::vector<bool> LitSlots() const
    {
        std::vector<bool> lit;
        for (const auto& slot : dialog->ChargeSlots()) lit.push_back(slot->CurrentModel().IsOn);
        return lit;
    }
    // Looks at the whole hierarchy, so an active object under a hidden parent is not shown. An
    // empty reference counts as not shown.
    bool Shown(const Engine::Ref<Engine::GameObject>& object) const { return object && object->ActiveInHierarchy(); }
    float CardsAlpha() { return dialog->GetParts().cardsCanvasGroup->Alpha(); }

    Game::Dialogs::BoosterActivationDialog* dialog = nullptr;
    std::shared_ptr<Game::Dialogs::AbsentBoosterDialogsWorld> world;
    std::shared_ptr<InfoWindow> window;
};

} // namespace TestSupport
