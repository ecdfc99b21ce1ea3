// The UI's hot paths: the hit test under a pointer over a canvas of many graphics, the layout pass plus the
// canvas draw list of a big tree (rows of icons in nested layout groups, and the same with a label on every
// row), and rich-text labels laid out from scratch. Labels are set in the shipped font (DejaVu Sans). The dialog
// framework: a dialog's display to hide, a round of the stack's refreshed signal, a card selection refresh. Also
// the expansion of an ability description with five placeholders (a coloured name, formulas, a translation).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/UI/Framework/CardSelection/BaseCardSelectionDialog.h"
#include "Game/UI/Framework/Dialogs/AbstractDialog.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"

namespace {

// Gives each runtime here a data folder under the system's temporary directory, away from a
// player's own data.
Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-ui";
    return settings;
}

// Makes a root canvas that can be both drawn and hit. Create is not told which runtime to use, so
// an Engine::Runtime must already be alive; the benchmarks that build canvases make theirs first.
// The raycaster is what lets the event system find graphics under a point.
Engine::GameObject* MakeCanvas(const char* name)
{
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasRaycaster>();
    return object;
}

// Makes a child of the given size at an anchored position. It has no graphic of its own: the
// caller adds an image, a label or a layout to the object behind the returned rectangle.
Engine::RectTransform* MakeElement(Engine::GameObject& parent, const char* name, Engine::Vector2 at,
                                   Engine::Vector2 size)
{
    Engine::GameObject* object = Engine::GameObject::Create(name, parent.GetTransform());
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// 1000 images in a 25 x 40 grid over a 1080 x 1920 overlay canvas; a tap at a random point.
void BM_HitTest1000Graphics(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Engine::GameObject* events = Engine::GameObject::Create("Events");
    auto* eventSystem = events->AddComponent<Engine::EventSystem>();
    Engine::GameObject* canvas = MakeCanvas("Canvas");
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 25; ++column) {
            // A cell is 1080 / 25 = 43.2 wide and 1920 / 40 = 48 high, and positions are those of
            // the cell centres: columns run from -518.4 to 518.4, rows from -936 to 936. The tiles
            // are 40 x 44, so narrow gaps remain and a tap can also hit nothing.
            auto* rect = MakeElement(
                *canvas, "Tile",
                {-540.0f + 21.6f + 43.2f * static_cast<float>(column), -936.0f + 48.0f * static_cast<float>(row)},
                {40, 44});
            rect->GetGameObject().AddComponent<Engine::Image>();
        }
    // A fixed seed gives the same series of points on every run, so that two runs can be compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 1080);
    std::uniform_real_distribution<float> y(0, 1920);
    std::size_t hits = 0;
    for (auto _ : state) {
        // The two draws for the point are inside the timed loop, a small fixed cost beside the
        // search.
        const auto found = eventSystem->RaycastAll({x(random), y(random)});
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    // The average number of graphics found per tap. Tiles do not overlap, so a tap finds one tile
    // at most, and the figure stays below 1 by the share of taps that land in the gaps.
    state.counters["hits/test"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitTest1000Graphics);

// A list of 100 rows (vertical layout), each a horizontal layout of four icons: 501 elements under the canvas.
struct Tree {
    Engine::RectTransform* list = nullptr;
    Engine::LayoutElement* changing = nullptr;
};
// Rows are 16 high with 2 between them, so without padding the list needs 100 * 16 + 99 * 2 = 1798
// of its 1800. One icon growing to 17 brings that to 1799, which still fits.
Tree MakeTree()
{
    Engine::GameObject* canvas = MakeCanvas("Canvas");
    Tree tree;
    tree.list = MakeElement(*canvas, "List", {0, 0}, {1000, 1800});
    tree.list->GetGameObject().AddComponent<Engine::VerticalLayout>()->SetSpacing(2);
    for (int row = 0; row < 100; ++row) {
        Engine::RectTransform* rowRect = MakeElement(tree.list->GetGameObject(), "Row", {0, 0}, {100, 16});
        rowRect->GetGameObject().AddComponent<Engine::HorizontalLayout>()->SetSpacing(4);
        for (int icon = 0; icon < 4; ++icon) {
            Engine::RectTransform* iconRect = MakeElement(rowRect->GetGameObject(), "Icon", {0, 0}, {16, 16});
            iconRect->GetGameObject().AddComponent<Engine::Image>();
            auto* element = iconRect->GetGameObject().AddComponent<Engine::LayoutElement>();
            element->SetPreferredWidth(60);
            element->SetPreferredHeight(16);
            // Keeps the first icon of the first row. A change there concerns its row and, through
            // the row's height, the list above it.
            if (!tree.changing) tree.changing = element;
        }
    }
    return tree;
}

// What one frame costs when something in the list changed: the whole layout again, then the draw list.
void BM_LayoutAndDrawList500Elements(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Tree tree = MakeTree();
    Engine::DrawList list;
    float height = 16;
    for (auto _ : state) {
        // The height goes back and forth between 16 and 17, starting with 17, so each iteration
        // brings a real change. Both values are exact in a float, so the comparison is reliable.
        height = height == 16 ? 17 : 16;
        tree.changing->SetPreferredHeight(height);
        // The layout comes before the draw list, which is then built from the new positions and
        // sizes.
        Engine::Layout::RebuildNow(*tree.list);
        // Append adds to what is there: without the clear the list would grow with every iteration
        // and the later ones would cost more.
        list.Clear();
        Engine::CanvasDrawing::Append(list, runtime);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    // The size of the last iteration's list. It tells whether a change in time comes from more
    // commands or from dearer ones.
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_LayoutAndDrawList500Elements)->Unit(benchmark::kMicrosecond);

// The layout half of the benchmark above, with the same change but no drawing. Together with the
// draw list half below it shows which side a slowdown comes from.
void BM_Layout500Elements(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Tree tree = MakeTree();
    float height = 16;
    for (auto _ : state) {
        height = height == 16 ? 17 : 16;
        tree.changing->SetPreferredHeight(height);
        Engine::Layout::RebuildNow(*tree.list);
    }
}
BENCHMARK(BM_Layout500Elements)->Unit(benchmark::kMicrosecond);

void BM_DrawList500Elements(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Tree tree = MakeTree();
    // Laid out once before the loop and not changed afterwards, so the iterations pay for the draw
    // list alone.
    Engine::Layout::RebuildNow(*tree.list);
    Engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        Engine::CanvasDrawing::Append(list, runtime);
        benchmark::DoNotOptimize(list.Commands().data());
    }
}
BENCHMARK(BM_DrawList500Elements)->Unit(benchmark::kMicrosecond);

// 100 rows (vertical layout), each a horizontal layout of three icons and a label: 501 elements, 100 labels.
struct LabelledTree {
    Engine::RectTransform* list = nullptr;
    Engine::LayoutElement* changing = nullptr;
    std::vector<Engine::Text*> labels;
};
// Differs from MakeTree in each row's fourth child: a 400 wide label takes the place of the last
// icon. The labels carry no LayoutElement, so no preferred size is set for them here as it is for
// the icons.
LabelledTree MakeLabelledTree()
{
    Engine::GameObject* canvas = MakeCanvas("Canvas");
    LabelledTree tree;
    tree.list = MakeElement(*canvas, "List", {0, 0}, {1000, 1800});
    tree.list->GetGameObject().AddComponent<Engine::VerticalLayout>()->SetSpacing(2);
    for (int row = 0; row < 100; ++row) {
        Engine::RectTransform* rowRect = MakeElement(tree.list->GetGameObject(), "Row", {0, 0}, {100, 16});
        rowRect->GetGameObject().AddComponent<Engine::HorizontalLayout>()->SetSpacing(4);
        for (int icon = 0; icon < 3; ++icon) {
            Engine::RectTransform* iconRect = MakeElement(rowRect->GetGameObject(), "Icon", {0, 0}, {16, 16});
            iconRect->GetGameObject().AddComponent<Engine::Image>();
            auto* element = iconRect->GetGameObject().AddComponent<Engine::LayoutElement>();
            element->SetPreferredWidth(60);
            element->SetPreferredHeight(16);
            if (!tree.changing) tree.changing = element;
        }
        Engine::RectTransform* labelRect = MakeElement(rowRect->GetGameObject(), "Label", {0, 0}, {400, 16});
        auto* label = labelRect->GetGameObject().AddComponent<Engine::Text>();
        label->SetFontSize(14);
        // Each row has its own text with two kinds of markup: row 5 reads "Row 5: 50 gold", the
        // name in bold and the amount coloured.
        label->SetText(fmt::format("<b>Row {}</b>: <color=#FFD54F>{} gold</color>", row, row * 10));
        tree.labels.push_back(label);
    }
    return tree;
}

// A frame in which a layout size changed: the whole layout again, then the draw list (labels keep their text).
void BM_LayoutAndDrawList500ElementsWith100Labels(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    LabelledTree tree = MakeLabelledTree();
    Engine::DrawList list;
    float height = 16;
    for (auto _ : state) {
        height = height == 16 ? 17 : 16;
        // Only an icon's height changes here. The texts are left alone, which is the difference
        // from the next benchmark.
        tree.changing->SetPreferredHeight(height);
        Engine::Layout::RebuildNow(*tree.list);
        list.Clear();
        Engine::CanvasDrawing::Append(list, runtime);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_LayoutAndDrawList500ElementsWith100Labels)->Unit(benchmark::kMicrosecond);

// The worst frame: every label's text changed, so each is laid out again as well.
void BM_LayoutAndDrawList500ElementsAll100LabelsChanged(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    LabelledTree tree = MakeLabelledTree();
    Engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // The frame number is part of every text, so no label repeats its last one. The first
        // iteration differs from the built texts too: it writes 1 gold, while those hold multiples
        // of ten.
        ++frame;
        for (std::size_t i = 0; i < tree.labels.size(); ++i)
            tree.labels[i]->SetText(fmt::format("<b>Row {}</b>: <color=#FFD54F>{} gold</color>", i, frame));
        Engine::Layout::RebuildNow(*tree.list);
        list.Clear();
        Engine::CanvasDrawing::Append(list, runtime);
        benchmark::DoNotOptimize(list.Commands().data());
    }
}
BENCHMARK(BM_LayoutAndDrawList500ElementsAll100LabelsChanged)->Unit(benchmark::kMicrosecond);

// One rich-text label laid out from a new text each time: markup read, lines wrapped at 400, glyphs placed.
void BM_RichTextLabelLayout(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Engine::GameObject* canvas = MakeCanvas("Canvas");
    auto* label = MakeElement(*canvas, "Label", {0, 0}, {400, 200})->GetGameObject().AddComponent<Engine::Text>();
    label->SetFontSize(28);
    std::int64_t n = 0;
    for (auto _ : state) {
        // The growing n makes each text new, so no layout of an earlier one fits. The numbers also
        // vary in length: n = 150 gives 150 * 7 % 1000 = 50 gold and 150 % 97 = 53 experience.
        label->SetText(fmt::format("<b>Hero {}</b> gets <color=#FFD54F>+{}</color> gold and <i>{} experience</i> "
                                   "for the <size=32>victory</size> at the old mill",
                                   n, n * 7 % 1000, n % 97));
        // No frame runs in this loop, so the finished layout is asked for here, inside the timed
        // part.
        benchmark::DoNotOptimize(label->TextInfo().characters.data());
        ++n;
    }
    state.SetItemsProcessed(n);
}
BENCHMARK(BM_RichTextLabelLayout);

struct LabelsModel {
    int value = 0;
};

// A dialog whose every refresh writes its labels from the model.
class LabelsDialog final : public Game::AbstractDialog<std::shared_ptr<LabelsModel>> {
public:
    std::vector<Engine::Text*> labels;
    bool IsOverlayable() const override { return false; }
    bool HasShowAnim() const override { return false; }
    bool HasHideAnim() const override { return false; }

protected:
    bool IsDefaultModelSupported() const override { return true; }
    std::shared_ptr<LabelsModel> DefaultModel() const override { return model; }
    // The base refresh comes first, then the labels. The text is the same each time, so after the
    // first refresh this is the cost of writing an unchanged text.
    void InternalRefresh() override
    {
        AbstractDialog::InternalRefresh();
        for (auto* label : labels) label->SetText("Gold");
    }

private:
    std::shared_ptr<LabelsModel> model = std::make_shared<LabelsModel>();
};

// Builds a dialog with the given number of elements, the first labelCount of them labels and the
// rest images. They stand ten to a row, 100 apart: element 37 is at 700, 300, where i / 10 is an
// integer division.
LabelsDialog& MakeDialog(Engine::GameObject& canvas, int elements, int labelCount)
{
    Engine::GameObject& root = MakeElement(canvas, "Dialog", {0, 0}, {1000, 1600})->GetGameObject();
    // Switched off before the dialog component is added, so the dialog starts hidden and Display
    // is what brings it up.
    root.SetActive(false);
    auto* dialog = root.AddComponent<LabelsDialog>();
    for (int i = 0; i < elements; ++i) {
        auto* element = MakeElement(root, "Element", {float(i % 10) * 100, float(i / 10) * 100}, {90, 90});
        if (i < labelCount)
            dialog->labels.push_back(element->GetGameObject().AddComponent<Engine::Text>());
        else
            element->GetGameObject().AddComponent<Engine::Image>();
    }
    return *dialog;
}

// One dialog of 100 elements, 20 of them labels: a whole display (refresh included), then its hide.
void BM_DialogDisplayToHide100Elements(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Engine::GameObject* canvas = MakeCanvas("Canvas");
    LabelsDialog& dialog = MakeDialog(*canvas, 100, 20);
    for (auto _ : state) {
        // Each display is paired with its hide, so every iteration starts with the dialog hidden
        // and the stack does not grow.
        dialog.Display();
        dialog.Hide();
    }
    // The runtime is a local and is destroyed after this call, so the singletons are cleared while
    // the scene still exists.
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_DialogDisplayToHide100Elements)->Unit(benchmark::kMicrosecond);

// 30 dialogs on the stack, each follower of DialogsRefreshed asking the stack's queries once a signal.
void BM_DialogsRefreshedRound30Dialogs(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Engine::GameObject* canvas = MakeCanvas("Canvas");
    std::vector<LabelsDialog*> dialogs;
    // One image each and no labels: the dialogs are there to fill the stack, and their own content
    // should weigh little.
    for (int i = 0; i < 30; ++i) dialogs.push_back(&MakeDialog(*canvas, 1, 0));
    for (auto* dialog : dialogs) dialog->Display();
    auto& manager = Game::DialogsManager::Singleton();
    int busy = 0;
    std::vector<Engine::Subscription> followers;
    // The followers share one counter by reference. With dialogs on display each adds 1, so one
    // signal adds 30, and the sum keeps the queries from being dropped as unused.
    for (int i = 0; i < 30; ++i) {
        followers.push_back(manager.DialogsRefreshed().Subscribe(
            [&](const Engine::Unit&) { busy += manager.HasDisplayedDialogs() ? 1 : 0; }));
    }
    for (auto _ : state) {
        manager.FireDialogsRefreshed();
        benchmark::DoNotOptimize(busy);
    }
    // The subscriptions end before the singletons are cleared, while the manager they were made
    // with still exists.
    followers.clear();
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_DialogsRefreshedRound30Dialogs)->Unit(benchmark::kMicrosecond);

// The least a tile can do, so that the refresh measured is the dialog's. It keeps a pointer to the
// kind inside the model, not a copy: the model must outlive the tile's use of it, and Kind may be
// called only after a Refresh.
class BenchTile final : public Game::ICardTile {
public:
    void Refresh(const Game::CardView::Model& model) override { kind = &model.Kind; }
    const std::string& Kind() const override { return *kind; }
    void SetClicked(std::function<void(Game::ICardTile&)> value) override { handler = std::move(value); }
    void HideDebugPanel() override {}

private:
    const std::string* kind = nullptr;
    std::function<void(Game::ICardTile&)> handler;
};

// A pool of fixed size. The vector never grows after construction, so the references handed out
// stay good. Taking more tiles than it has throws from at(); ReturnAll only sets the index back,
// and the tiles keep their last kind until refreshed.
class BenchPool final : public Game::ICardTilePool {
public:
    explicit BenchPool(std::size_t count) : tiles(count) {}
    Game::ICardTile& Take() override { return tiles.at(used++); }
    void ReturnAll() override { used = 0; }

private:
    std::vector<BenchTile> tiles;
    std::size_t used = 0;
};

// A card with only a type and a kind, the rest empty, null or false. It also serves as the
// function that turns a kind into a card in the model below.
Game::CardView::Model BenchCard(const std::string& kind)
{
    return Game::CardView::Model(PBaseCardType_Star, std::nullopt, kind, std::nullopt, "", nullptr, nullptr, nullptr,
                                 std::nullopt, std::nullopt, std::nullopt, false, false, std::nullopt, nullptr, nullptr,
                                 false);
}

// A selection with 60 candidates and one member slot, which starts with an empty model. The
// current items and the pets are the same object, so a change made through one is seen through the
// other.
struct BenchTeam final : Game::ICardSelectionModel {
    static std::vector<Game::CardView::Model> Candidates()
    {
        std::vector<Game::CardView::Model> cards;
        // 37 and 60 have no common factor, so each number from 0 to 59 comes exactly once but out
        // of order: un_00, un_37, un_14, un_51 and so on. This gives the sort real work, and the
        // two digits make text order the same as number order.
        for (int i = 0; i < 60; ++i) cards.push_back(BenchCard(fmt::format("un_{:02}", (i * 37) % 60)));
        return cards;
    }
    Game::CardSelectionItemsModel pets{
        Candidates(), {Game::MemberCardView::Model()}, BenchCard, [](const std::string& kind) {
            return Game::MemberCardView::Model(BenchCard(kind));
        }};
    Game::CardSelectionItemsModel& CurrentItems() override { return pets; }
    Game::CardSelectionItemsModel& Pets() override { return pets; }
};

// Allows one member, to match the model's one slot and the single tile in the layout. Returning
// false with the vector untouched reports nothing new to save.
class BenchTeamDialog final : public Game::BaseCardSelectionDialog<std::shared_ptr<BenchTeam>> {
public:
    bool IsOverlayable() const override { return false; }

protected:
    int MaxMembersCount() const override { return 1; }
    int CurMaxMembersCount() const override { return 1; }
    bool GetNewItemsForSave(std::vector<PBattleTeamItems>&) override { return false; }
};

// A team dialog's refresh that sorts 60 candidates and hands each a tile of the pool.
void BM_CardSelectionRefresh60Candidates(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Engine::GameObject* canvas = MakeCanvas("Canvas");
    Engine::GameObject& root = MakeElement(*canvas, "Team", {0, 0}, {1000, 1600})->GetGameObject();
    root.SetActive(false);
    auto* dialog = root.AddComponent<BenchTeamDialog>();
    // One tile for each of the 60 candidates. Each refresh has to return the tiles before it takes
    // them again, or the next Take would throw.
    BenchPool pool(60);
    // Unlike BenchTile, the slot keeps a copy of the model it is shown, so CurrentModel is valid
    // even before the first Display.
    class Slot final : public Game::IMemberTile {
    public:
        void Display(const Game::MemberCardView::Model& value) override { model = value; }
        void Hide() override {}
        const Game::MemberCardView::Model& CurrentModel() const override { return model; }
        void SetClicked(std::function<void(Game::IMemberTile&)>) override {}
        Game::ICardTile& CardTile() override { return tile; }

    private:
        Game::MemberCardView::Model model;
        BenchTile tile;
    } slot;
    BenchTeamDialog::Layout layout;
    layout.memberCardViews.push_back(&slot);
    layout.candidateViewPool = &pool;
    // The layout goes in before the first display, which needs tiles to fill. It points to the
    // local slot and pool, so the dialog must not be used beyond this function.
    dialog->SetLayout(std::move(layout));
    dialog->Display(std::make_shared<BenchTeam>());
    for (auto _ : state) dialog->Refresh();
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_CardSelectionRefresh60Candidates)->Unit(benchmark::kMicrosecond);

// A description of five placeholders: a coloured pet name, three formulas (as is, percentage, time) over
// level arguments and a translation, in the shipped colour bank and Russian texts.
void BM_FivePlaceholderDescription(benchmark::State& state)
{
    // The resource root is set first, so that the translator's start finds the shipped texts. No
    // Engine::Runtime is made here: the expansion works on strings only.
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    Game::Translator::Singleton().Init("RU");
    Game::AbilityUIDescription record;
    record.Kind = "ab_bench";
    // The place in this list is the number in the text's placeholder: __EXP_0__ is the damage,
    // __EXP_1__ the crit and __EXP_2__ the duration.
    record.Expressions = {"s.damage*2+sp.damage", "s.crit#%", "s.duration*1000#s"};
    const Game::UIDescriptionsManager::Context context(
        "ab_bench", 3,
        [](std::string_view key, int level) -> std::optional<Game::BattleCommon::VariadicValue> {
            // Asked for level 3, damage is 10 + 3 = 13. The crit of 0.125 is a share, 12.5 as a
            // percentage, and any other key, here the duration, gives 1.5, which the expression
            // turns into 1500 before it is formatted as a time.
            if (key == "damage") return 10 + level;
            if (key == "crit") return 0.125f;
            return 1.5f;
        },
        {});
    auto& manager = Game::UIDescriptionsManager::Singleton();
    const std::string text = "__PET_un_bear__ deals __EXP_0__ damage, __EXP_1__ crit for __EXP_2__ (__KEY_close__)";
    std::int64_t n = 0;
    for (auto _ : state) {
        // The record is passed in directly, so the made-up kind does not have to exist in the
        // shipped descriptions.
        benchmark::DoNotOptimize(manager.GetFormattedDescription(context, text, &record));
        ++n;
    }
    state.SetItemsProcessed(n);
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_FivePlaceholderDescription);

// 100 floating messages in flight on one tick group, each started again when it ends, with the frame's draw list
// of their canvas: one iteration is one frame of 1/60 s.
void BM_HundredFloatingMessagesInFlight(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Engine::GameObject* canvas = MakeCanvas("FlyingMessages");
    Game::TickableManager::Group group{1};
    Game::FlyingMessageSkin skin;
    skin.fontSize = 44;
    constexpr int count = 100;
    std::vector<Game::FlyingMessageView*> views;
    for (int i = 0; i < count; ++i) {
        Engine::RectTransform* rect = MakeElement(*canvas, "FlyingMessage", {}, {300, 80});
        rect->GetGameObject().AddComponent<Engine::CanvasGroup>();
        Engine::RectTransform* label = MakeElement(rect->GetGameObject(), "Text", {}, {300, 80});
        auto* view = rect->GetGameObject().AddComponent<Game::FlyingMessageView>();
        // The label sits on a child object, and the view is given it before its first Display.
        view->Bind(Engine::Ref<Engine::Text>(label->GetGameObject().AddComponent<Engine::Text>()));
        views.push_back(view);
    }
    const auto display = [&](int i) {
        // Targets form a grid in fractions of the screen: i = 37 gives x = 7 / 10 + 0.05 = 0.75
        // and y = 3 / 12 = 0.25, with i / 10 an integer division.
        const Engine::Vector2 target{static_cast<float>(i % 10) / 10.0f + 0.05f, static_cast<float>(i / 10) / 12.0f};
        views[static_cast<std::size_t>(i)]->Display(
            group, &views, [target] { return target; }, [] { return true; }, fmt::format("-{}", 100 + i), 0.15f, {},
            skin);
    };
    // Spread over the flight, so that every frame has messages in each of its steps.
    for (int i = 0; i < count; ++i) {
        display(i);
        // 0.8 s over 100 messages is 8 ms between starts: after the loop the first message is 0.8
        // s old and the last 8 ms.
        group.SimpleTick(0.8f / count);
    }
    // Their first frame starts them: the texts and positions reach the labels from then on.
    runtime.RunFrame(0.0f);
    Engine::DrawList list;
    std::int64_t frames = 0;
    for (auto _ : state) {
        group.SimpleTick(1.0f / 60.0f);
        // A view that has switched its object off has ended its flight. It is started again before
        // the draw list is built, so every frame draws close to 100 messages and the load stays
        // even.
        for (int i = 0; i < count; ++i)
            if (!views[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf()) display(i);
        list.Clear();
        Engine::CanvasDrawing::Append(list, runtime);
        benchmark::DoNotOptimize(list);
        ++frames;
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_HundredFloatingMessagesInFlight)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
