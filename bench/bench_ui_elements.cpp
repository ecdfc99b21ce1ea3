// The UI elements' hot paths over the shipped design tables and tile template: card tile models mapped from a
// player with the shipped pets (aim: 200 under 1 ms); a list of 60 tiles made, displayed, laid out and drawn in one
// frame (under 4 ms), and the same tiles of a pool shown again; a steady frame of 60 shown tiles with and without
// their time-until-full texts (the texts should add under 0.3 ms); 20 bars over characters whose values change
// every frame (under 0.2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Elements/Progress/CharacterProgressbar.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Image.h"
#include "HeadlessRuntime.h"

namespace {

using Game::Elements::BaseCardToCardViewModelMapper;
using Game::Elements::CardView;
using Game::Elements::CharacterUIType;
using Game::Elements::PetToCardViewModelMapper;
using CardModel = Game::CardView::Model;

// A runtime over the shipped resources with the design tables and a player holding every shipped pet.
class Fixture {
public:
    Fixture()
    {
        Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
        runtime = Bench::HeadlessRuntime("ui-elements");
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
        Game::Translator::Singleton().Init("RU");
        PUser record;
        record.mutable_userbase()->set_id("bench");
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        user = std::make_shared<Game::User>(std::move(record));
        for (const auto& info : Game::GameDictionaryHolder::GameDictionary()->PetClassInfoItems())
            if (auto pet = Game::PetUtils::Create(0.0, info.kind(), false)) user->AddPet(pet);
        Game::UserHolder::ReplaceUser(user);
    }
    ~Fixture()
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // `count` models: each pet in both modes, then its slots in the pet's context, round the pets again.
    std::vector<CardModel> MapModels(std::size_t count) const
    {
        std::vector<CardModel> models;
        models.reserve(count);
        while (models.size() < count) {
            for (const auto& pet : user->Pets()) {
                if (models.size() >= count) break;
                models.push_back(PetToCardViewModelMapper::Map(pet, models.size() % 2 == 0, "", std::nullopt, nullptr,
                                                               std::nullopt, true));
                for (const auto& slot : pet->Slots()) {
                    if (models.size() >= count) break;
                    models.push_back(
                        BaseCardToCardViewModelMapper::Map(slot, true, CharacterUIType::Pet, pet->Kind(), false));
                }
            }
        }
        return models;
    }

    // Shows the models once and runs frames until their sprites' atlases are in.
    void Warm(const std::vector<CardModel>& models)
    {
        Engine::GameObject& holder = MakeList();
        const auto tile = Engine::ObjectTemplate::Load("UI/Elements/CardTile");
        for (const CardModel& model : models)
            tile->Instantiate(&holder.GetTransform()).GetComponent<CardView>()->Display(model);
        auto& backend = static_cast<Engine::HeadlessBackend&>(runtime->GetBackend());
        for (int i = 0; i < 10; ++i) backend.Step(0.016f);
        Engine::Object::DestroyImmediate(
            holder.GetTransform().Parent() ? &holder.GetTransform().Parent()->GetGameObject() : &holder);
    }

    Engine::GameObject& MakeList()
    {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* list = Engine::GameObject::Create("List", canvas->GetTransform());
        list->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 1900});
        auto* grid = list->AddComponent<Engine::GridLayout>();
        grid->SetCellSize({200, 272});
        grid->SetSpacing({12, 12});
        return *list;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<Game::User> user;
};

void BM_Map200TileModels(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) benchmark::DoNotOptimize(fixture.MapModels(200));
}
BENCHMARK(BM_Map200TileModels)->Unit(benchmark::kMicrosecond);

// Lists clone a prototype tile, as the pools do; the atlases are loaded once before (the loader keeps them).
void BM_Show60TileList(benchmark::State& state)
{
    Fixture fixture;
    const std::vector<CardModel> models = fixture.MapModels(60);
    Engine::GameObject& list = fixture.MakeList();
    Engine::GameObject& prototype = Engine::ObjectTemplate::Load("UI/Elements/CardTile")->Instantiate();
    prototype.SetActive(false);
    fixture.Warm(models);
    auto& backend = static_cast<Engine::HeadlessBackend&>(fixture.runtime->GetBackend());
    Engine::DrawList draw;
    for (auto _ : state) {
        std::vector<Engine::GameObject*> made;
        for (const CardModel& model : models) {
            Engine::GameObject& shown = Engine::ObjectCloner::Clone(prototype, &list.GetTransform());
            shown.SetActive(true);
            shown.GetComponent<CardView>()->Display(model);
            made.push_back(&shown);
        }
        // One frame lays the list out (and drains the layout queue, as every frame of the game does).
        backend.Step(0.016f);
        draw.Clear();
        Engine::CanvasDrawing::Append(draw, *fixture.runtime);
        benchmark::DoNotOptimize(draw);
        state.PauseTiming();
        for (Engine::GameObject* object : made) Engine::Object::DestroyImmediate(object);
        backend.Step(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Show60TileList)->Unit(benchmark::kMicrosecond);

// The same 60 tiles kept (a pool's) and displayed again with other models, laid out and drawn in one frame.
void BM_Redisplay60PooledTiles(benchmark::State& state)
{
    Fixture fixture;
    const std::vector<CardModel> models = fixture.MapModels(120);
    Engine::GameObject& list = fixture.MakeList();
    const auto tile = Engine::ObjectTemplate::Load("UI/Elements/CardTile");
    std::vector<CardView*> tiles;
    for (int i = 0; i < 60; ++i) tiles.push_back(tile->Instantiate(&list.GetTransform()).GetComponent<CardView>());
    fixture.Warm(models);
    auto& backend = static_cast<Engine::HeadlessBackend&>(fixture.runtime->GetBackend());
    Engine::DrawList draw;
    std::size_t round = 0;
    for (auto _ : state) {
        const std::size_t offset = (round++ % 2) * 60;
        for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->Display(models[offset + i]);
        backend.Step(0.016f);
        draw.Clear();
        Engine::CanvasDrawing::Append(draw, *fixture.runtime);
        benchmark::DoNotOptimize(draw);
    }
}
BENCHMARK(BM_Redisplay60PooledTiles)->Unit(benchmark::kMicrosecond);

// A frame of 60 shown tiles; with `withTime` each has a time until full, written when its progress or the model
// clock moves (here: the progress of every tile, every frame).
void SteadyFrame(benchmark::State& state, bool withTime)
{
    Fixture fixture;
    const auto tile = Engine::ObjectTemplate::Load("UI/Elements/CardTile");
    Engine::GameObject& list = fixture.MakeList();
    std::vector<std::shared_ptr<Engine::ReactiveProperty<int>>> values;
    for (int i = 0; i < 60; ++i) {
        auto value = std::make_shared<Engine::ReactiveProperty<int>>(10);
        values.push_back(value);
        CardModel::TimeToFull timeToFull;
        if (withTime) timeToFull = [value](std::optional<int>) { return 3600.0 - value->Value(); };
        CardModel model(PBaseCardType_Star, std::string("un_dog"), "un_dog", 0, "un_dog.avatars.ui",
                        std::make_shared<Engine::ReactiveProperty<int>>(1),
                        std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(2), nullptr, std::nullopt,
                        Game::SimpleProgressbarView::Model(value, std::make_shared<Engine::ReactiveProperty<int>>(100),
                                                           nullptr, ""),
                        std::nullopt, false, true, std::nullopt, std::move(timeToFull), nullptr, false);
        tile->Instantiate(&list.GetTransform()).GetComponent<CardView>()->Display(model);
    }
    auto& backend = static_cast<Engine::HeadlessBackend&>(fixture.runtime->GetBackend());
    backend.Step(0.016f);
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (auto& value : values) value->SetValue(10 + step % 50);
        backend.Step(0.016f);
    }
}

void BM_SteadyFrame60TilesWithoutTimeTexts(benchmark::State& state)
{
    SteadyFrame(state, false);
}
BENCHMARK(BM_SteadyFrame60TilesWithoutTimeTexts)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrame60TilesWithTimeTexts(benchmark::State& state)
{
    SteadyFrame(state, true);
}
BENCHMARK(BM_SteadyFrame60TilesWithTimeTexts)->Unit(benchmark::kMicrosecond);

} // namespace

// Twenty health bars with armour and segments, as the fighters' status panels show them, each value changing every
// frame; the frame lays the bars out and draws them.
void BM_Frame20OverHeadBarsChanging(benchmark::State& state)
{
    using Game::Elements::CharacterProgressbar;
    Fixture fixture;
    Engine::GameObject& list = fixture.MakeList();
    std::vector<std::shared_ptr<Engine::ReactiveProperty<int>>> values;
    for (int i = 0; i < 20; ++i) {
        Engine::GameObject& bar = *Engine::GameObject::Create("Bar", list.GetTransform());
        bar.AddComponent<Engine::RectTransform>()->SetSizeDelta({150, 18});
        auto* background = bar.AddComponent<Engine::Image>();
        Engine::GameObject& mask = *Engine::GameObject::Create("Mask", bar.GetTransform());
        auto* maskRect = mask.AddComponent<Engine::RectTransform>();
        Engine::GameObject& fill = *Engine::GameObject::Create("Fill", mask.GetTransform());
        fill.AddComponent<Engine::RectTransform>();
        auto* fillImage = fill.AddComponent<Engine::Image>();
        Engine::GameObject& extra = *Engine::GameObject::Create("Extra", fill.GetTransform());
        auto* extraRect = extra.AddComponent<Engine::RectTransform>();
        extra.AddComponent<Engine::Image>();
        Engine::GameObject& items = *Engine::GameObject::Create("Items", bar.GetTransform());
        auto* itemsRect = items.AddComponent<Engine::RectTransform>();
        items.AddComponent<Engine::HorizontalLayout>();
        auto* view = bar.AddComponent<CharacterProgressbar>();
        view->background = Engine::Ref<Engine::Image>(background);
        view->barMask = Engine::Ref<Engine::RectTransform>(maskRect);
        view->barBackground = Engine::Ref<Engine::Image>(fillImage);
        view->extraFiller = Engine::Ref<Engine::RectTransform>(extraRect);
        view->barItems = Engine::Ref<Engine::RectTransform>(itemsRect);
        auto health = std::make_shared<Engine::ReactiveProperty<int>>(500);
        auto armour = std::make_shared<Engine::ReactiveProperty<int>>(100);
        view->Init(CharacterProgressbar::Model(
            health, armour, 1000, 300, true,
            Game::CharacterProgressbarSkin{"bar_bg.battle.ui", "bar_health_player.battle.ui"}));
        values.push_back(health);
        values.push_back(armour);
    }
    auto& backend = static_cast<Engine::HeadlessBackend&>(fixture.runtime->GetBackend());
    for (int i = 0; i < 10; ++i) backend.Step(0.016f);
    Engine::DrawList draw;
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i]->SetValue(100 + (step * 7 + static_cast<int>(i) * 13) % 800);
        backend.Step(0.016f);
        draw.Clear();
        Engine::CanvasDrawing::Append(draw, *fixture.runtime);
        benchmark::DoNotOptimize(draw);
    }
}
BENCHMARK(BM_Frame20OverHeadBarsChanging)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
