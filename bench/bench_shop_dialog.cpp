// The shop dialog as the game builds it, on its supplies: one refresh of a model of 40 items (the untaken daily
// chest and 39 pet-card supplies), the pooled item views filled anew.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dev/TeamDialogsShowcase.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Dialogs/Shop/ShopDialogBuild.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "HeadlessRuntime.h"

namespace {

// Supplies only; the daily chest is added on top, hence the + 1 in the check after the timing
// loop.
constexpr int SupplyCount = 39;

// Builds on the showcase player, which must own at least one pet because the supplies are spread
// over its pets by a modulo.
std::shared_ptr<Game::User> ShopPlayer()
{
    std::shared_ptr<Game::User> user = Game::Dev::TeamDialogsShowcase::MakePlayer();
    user->SetStage(PStage_FinishOnyraCardTutorial);
    PDailyChest chest;
    chest.mutable_info()->set_kind("cb_daily");
    chest.mutable_info()->set_level(1);
    user->SetNewDailyChest(chest);
    std::vector<PSupply> supplies;
    const auto& pets = user->Pets();
    for (int i = 0; i < SupplyCount; ++i) {
        PSupply supply;
        // With 4 pets, i = 5 takes pet 1 and suffix 1, with count 3 and price "15G". Pets repeat
        // once i passes their number.
        supply.set_kind("card:pet:" + pets[static_cast<std::size_t>(i) % pets.size()]->Kind() + ":" +
                        std::to_string(i % 2));
        supply.set_count(1 + i % 3);
        supply.set_price(std::to_string(10 + i) + "G");
        supplies.push_back(std::move(supply));
    }
    user->SetNewSupplies(std::move(supplies));
    return user;
}

void BM_ShopRefreshOfFortyItems(benchmark::State& state)
{
    auto runtime = Bench::QuietShippedRuntime("shop-dialog");
    // Types, dictionary, language and the tick manager are all set up before the player and the
    // dialog are made.
    Game::Elements::ElementTypes::Register(runtime->Types());
    Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
    Game::Translator::Singleton().Init(Game::Translator::LangRU);
    Game::TickableManagerSingleton::Component();
    auto assets = runtime->AssetsByAddress().InitializeAsync();
    // The cast is unchecked and relies on the runtime having been made with a headless backend.
    // The reference is good only until runtime.reset().
    auto& backend = static_cast<Engine::HeadlessBackend&>(runtime->GetBackend());
    // Loading advances only as the backend is stepped by hand. The wait ends as soon as it is
    // done, or after 50 steps, one simulated second.
    for (int i = 0; i < 50 && !assets.IsDone(); ++i) backend.Step(0.02f);
    std::shared_ptr<Game::User> user = ShopPlayer();
    // Build and Display are not passed a user, so the player is installed globally before either
    // runs.
    Game::UserHolder::ReplaceUser(user);
    Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas.AddComponent<Engine::Canvas>();
    Game::Dialogs::ShopDialog& shop = Game::Dialogs::ShopDialogBuild::Build(canvas.GetTransform());
    shop.Display(PShopTabType_Supplies, false);
    // Five frames run before timing, so the work that follows the first display is not counted as
    // refresh.
    for (int i = 0; i < 5; ++i) backend.Step(1.0f / 60.0f);
    for (auto _ : state) shop.Refresh();
    // Checked outside the timed loop and before teardown, while shop still refers to a live
    // dialog. Any count but 40 marks the run as failed, so a time for the wrong content is not
    // reported.
    if (shop.Items().size() != SupplyCount + 1)
        state.SkipWithError(("the shop shows " + std::to_string(shop.Items().size()) + " items").c_str());
    // The runtime goes first, while the user and the singletons still exist; canvas, shop and
    // backend must not be touched after this.
    runtime.reset();
    Game::UserHolder::ResetUser();
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_ShopRefreshOfFortyItems)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
