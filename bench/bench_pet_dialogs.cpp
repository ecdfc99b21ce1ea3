// The collection and the pet dialog as the game builds them, over the shipped design tables and texts: a refresh
// of the collection's pets tab with 60 tiles, owned pets and locked kinds (aim: under 3 ms), and a refresh of the
// pet dialog without its 3D preview (under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsBuild.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/Utils/Logger.h"
#include "HeadlessRuntime.h"

namespace {

using Game::Dialogs::CardsCollectionDialog;
using Game::Dialogs::CharacterInfoDialog;

constexpr float frameTime = 1.0f / 60.0f;
constexpr int tiles = 60;

// Sets up the runtime, the design data, the player and both dialogs, in that order, as later steps
// read what earlier ones installed. The two dialog pointers do not own their objects and must not
// be used after the fixture is gone.
class Fixture {
public:
    Fixture()
    {
        runtime = Bench::QuietShippedRuntime("pet-dialogs");
        // The card tile's template names the elements' types.
        Game::Elements::ElementTypes::Register(runtime->Types());
        PGameDictionary data = Game::GameDictionary::Parse().ProtoData();
        // Enough pet classes for 60 tiles: the shipped ones, copied under new kinds.
        const int shipped = data.petclassinfoitems_size();
        // Copies are taken only from the shipped rows, and the running index keeps their kinds
        // distinct. With 25 shipped classes, i runs from 0 to 34: i = 0 copies class 0 with the
        // suffix _0, and i = 34 copies class 9 with _34, giving 60. The check for zero prevents a
        // modulo by zero when the table is empty; 60 or more shipped classes get no copies.
        for (int i = 0; shipped > 0 && data.petclassinfoitems_size() < tiles; ++i) {
            PCharacterData copy = data.petclassinfoitems(i % shipped);
            copy.set_kind(copy.kind() + "_" + std::to_string(i));
            *data.add_petclassinfoitems() = copy;
        }
        // Must come before MakeUser, which goes through the pet classes of the installed
        // dictionary, copies included.
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(std::move(data)));
        Game::Translator::Singleton().Init("RU");
        Game::ModelTime::Singleton().Init(1'700'000'000.0);
        Game::UserHolder::ReplaceUser(MakeUser());

        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& dialogs = *Engine::GameObject::Create("Dialogs", canvas.GetTransform());
        dialogs.AddComponent<Engine::RectTransform>();
        const auto built = Game::Dialogs::PetDialogsBuild::Build(dialogs.GetTransform());
        collection = built.collection;
        characterInfo = built.characterInfo;
    }
    ~Fixture()
    {
        // Reset by hand so that the runtime and its objects go before the singletons are cleared.
        // Left to the member's own destruction, it would go after this body, with the singletons
        // already cleared.
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // Advances one frame of 1/60 second. The cast is unchecked and relies on the runtime having a
    // headless backend.
    void Step() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(frameTime); }

    CardsCollectionDialog* collection = nullptr;
    CharacterInfoDialog* characterInfo = nullptr;

private:
    // Offers the player the first 20 classes (60 / 3) and leaves the others locked. The counter
    // moves on for each class visited, so a class for which Create returns null still uses up one
    // of the 20 places.
    static std::shared_ptr<Game::User> MakeUser()
    {
        PUser record;
        record.mutable_userbase()->set_id("bench");
        record.set_stage(PStage_FinishOnyraCardTutorial);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        auto user = std::make_shared<Game::User>(std::move(record));
        int owned = 0;
        for (const auto& info : Game::GameDictionaryHolder::GameDictionary()->PetClassInfoItems())
            if (owned++ < tiles / 3)
                if (auto pet = Game::PetUtils::Create(0.0, info.kind(), false)) user->AddPet(pet);
        return user;
    }

    std::unique_ptr<Engine::Runtime> runtime;
};

void BM_CollectionRefresh(benchmark::State& state)
{
    Fixture fixture;
    fixture.collection->Display(CardsCollectionDialog::TabType::Pets);
    // Thirty frames, half a second of game time, pass before timing starts, so work the opening
    // does in those frames is not measured.
    for (int i = 0; i < 30; ++i) fixture.Step();
    // No frame is stepped inside the loop, so only the Refresh call itself is timed, not what it
    // may leave for a later frame.
    for (auto _ : state) fixture.collection->Refresh();
    // Reports how many tiles the pool has in use, which shows whether the refresh really covered
    // the intended 60.
    state.counters["tiles"] = static_cast<double>(fixture.collection->GetParts().petCardViewPool->InUseCount());
}
BENCHMARK(BM_CollectionRefresh)->Unit(benchmark::kMicrosecond);

void BM_PetDialogRefresh(benchmark::State& state)
{
    Fixture fixture;
    // Needs a player with at least one pet, as front() on an empty list is undefined.
    const std::string kind = Game::UserHolder::User()->Pets().front()->Kind();
    // The returned task is not awaited; the frames stepped next give the opening time to proceed.
    CharacterInfoDialog::DisplayForPet(Engine::Ref<CharacterInfoDialog>(fixture.characterInfo), kind).Forget();
    for (int i = 0; i < 30; ++i) fixture.Step();
    for (auto _ : state) fixture.characterInfo->Refresh();
}
BENCHMARK(BM_PetDialogRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
