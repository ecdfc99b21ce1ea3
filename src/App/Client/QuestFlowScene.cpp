/*
 * Builds the quest flow scene and plays it: a board laid over the main scene, with a figure for
 * each quest giver, a log of the chain's lines and one bark bubble at a time. `RunQuestFlow`
 * starts `PlayFlow` after the local start-up; that finds the board, puts a `BoardScreen` behind
 * the quests controller, runs the chain and then talks to the giver once more. The bark comes back
 * through the controller's screen to `QuestFlowBoard::ShowBark`, while `PlayFlow` polls the board
 * for it. The scene must be built and the screen installed before the chain starts. The run's exit
 * code tells whether a bark appeared.
 */
#include "QuestFlowScene.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/GamePlay/Quests/QuestScreen.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Global/Translator.h"
#include "Game/Main/GameModeScreens.h"
#include "Game/Main/MainScene.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "LocalSession.h"
#include "QuestChain.h"
#include "Snapshot.h"

namespace Client {

namespace {

using Engine::Color;
using Engine::GameObject;

// Over the main scene's loading screen and its top canvas.
constexpr int BoardSortingOrder = 2000;
// The layout is in canvas pixels. Figures stand 200 apart (140 + 60), so a 420-wide bubble reaches
// over the neighbouring figures.
constexpr float FigureSize = 140.0f;
constexpr float FigureGap = 60.0f;
constexpr float LabelHeight = 44.0f;
constexpr float BarkWidth = 420.0f;
constexpr float BarkHeight = 90.0f;
constexpr float StemWidth = 6.0f;
// The frames the scene waits for the bark after its talk, and the frames it keeps it on screen before a run that
// ends on it stops (long enough for the window to draw it).
constexpr int BarkWaitFrames = 240;
constexpr int BarkShownFrames = 10;

// The zero size delta makes the rectangle fill the area between its anchors. Where both anchors
// are the same point that area is empty, so such callers set a size afterwards.
Engine::RectTransform& Rect(GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
{
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0.0f, 0.0f});
    return *rect;
}

Engine::Image& Fill(GameObject& object, Color color)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return *image;
}

Engine::Text& Label(GameObject& object, float size, Color color)
{
    auto* text = object.AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetHorizontalAlignment(Engine::HorizontalTextAlignment::Center);
    text->SetVerticalAlignment(Engine::VerticalTextAlignment::Middle);
    text->SetWordWrapping(true);
    text->SetRaycastTarget(false);
    return *text;
}

// The figures' colours, one after the other.
Color FigureColor(std::size_t index)
{
    // The index wraps, so with five colours a sixth giver gets the first one's. The result of
    // `FromHex` is dereferenced unchecked: each entry must be a valid colour.
    static const char* const palette[] = {"#C0392B", "#2980B9", "#27AE60", "#8E44AD", "#D35400"};
    return *Color::FromHex(palette[index % std::size(palette)]);
}

void BuildBoard(Engine::Scene& scene)
{
    // The main scene comes first because its entry object runs the start-up that later leads to
    // `PlayFlow`; the board is an extra root object beside it.
    Game::MainScene::Build(scene);
    GameObject* root = GameObject::Create("Quest Flow");
    Rect(*root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(BoardSortingOrder);
    root->AddComponent<Engine::CanvasScaler>();
    Fill(*root, *Color::FromHex("#1C2833"));

    GameObject* row = GameObject::Create("Givers", root->GetTransform());
    Engine::RectTransform& rowRect = Rect(*row, {0.0f, 0.55f}, {1.0f, 0.75f});

    GameObject* logPanel = GameObject::Create("Log", root->GetTransform());
    Rect(*logPanel, {0.04f, 0.04f}, {0.96f, 0.45f});
    Fill(*logPanel, {0.0f, 0.0f, 0.0f, 0.45f});
    GameObject* logObject = GameObject::Create("Lines", logPanel->GetTransform());
    Engine::RectTransform& logRect = Rect(*logObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    logRect.SetOffsetMin({20.0f, 20.0f});
    logRect.SetOffsetMax({-20.0f, -20.0f});
    Engine::Text& log = Label(*logObject, 26.0f, *Color::FromHex("#ECF0F1"));
    log.SetHorizontalAlignment(Engine::HorizontalTextAlignment::Left);
    log.SetVerticalAlignment(Engine::VerticalTextAlignment::Top);

    auto* board = root->AddComponent<QuestFlowBoard>();
    // The component works through these two references: without the row `AddGiver` does nothing,
    // and without the text `AddLine` just stores its line.
    board->giversRow = Engine::Ref<Engine::RectTransform>(&rowRect);
    board->log = Engine::Ref<Engine::Text>(&log);
}

QuestFlowBoard* FindBoard()
{
    const auto boards = Game::ApplicationExtension::FindObjectsOfTypeIncludingDisabled<QuestFlowBoard>();
    return boards.empty() ? nullptr : boards.front();
}

// The quest screen of the scene: the giver barks go to the board, everything else to the warning stand-in.
class BoardScreen final : public Game::Quests::QuestScreenOver {
public:
    explicit BoardScreen(Engine::Ref<QuestFlowBoard> board) : QuestScreenOver(nullptr), board(std::move(board)) {}

    bool ShowBark(const std::string& questGiver, const std::string& barkKey, float height, float seconds) override
    {
        // The controller shares ownership of this screen, which can therefore outlive the board.
        // The reference is asked each time, and a board that is gone counts as a bark not shown.
        QuestFlowBoard* shown = board.Get();
        if (!shown) return false;
        const Game::Translator& translator = Game::Translator::Singleton();
        // An untranslated bark shows its key: the scene is for developers.
        const std::string text = translator.ExistKey(barkKey) ? translator.Translate(barkKey) : barkKey;
        return shown->ShowBark(questGiver, text, height, seconds);
    }

private:
    Engine::Ref<QuestFlowBoard> board;
};

// Puts the board's screen behind the quest events for the scene's run; false when the quests controller is not
// the game's own.
bool InstallScreen(QuestFlowBoard& board)
{
    auto* quests = dynamic_cast<Game::Quests::QuestsController*>(&Game::GameControllers::Quests());
    if (!quests) return false;
    quests->SetScreen(std::make_shared<BoardScreen>(Engine::Ref<QuestFlowBoard>(&board)));
    return true;
}

// Plays the chain, then provokes the bark and waits for it. A missing board, a missing controller
// or a failed chain ends the run with 1 before any bark is tried. `run` is taken by value so that
// it lives in the coroutine's frame across the waits.
Engine::Task<> PlayFlow(QuestFlowRun run)
{
    QuestFlowBoard* board = FindBoard();
    if (!board || !InstallScreen(*board)) {
        fmt::print("quest flow: no board or no quests controller\n");
        Engine::Application::Quit(1);
        co_return;
    }
    // From the first wait on, the board is reached through this reference, since the scene may be
    // gone when the coroutine resumes. The raw pointer is used just until then.
    const Engine::Ref<QuestFlowBoard> held(board);
    // The figures must exist before the chain plays: a bark for a giver without one is refused.
    for (const auto& [kind, giver] : Game::GameControllers::Quests().QuestGivers()) board->AddGiver(kind);
    const auto print = [held](const std::string& line) {
        fmt::print("quest flow: {}\n", line);
        if (QuestFlowBoard* shown = held.Get()) shown->AddLine(line);
    };
    QuestChain chain(print);
    const bool played = co_await chain.Run();
    if (!played) {
        Engine::Application::Quit(1);
        co_return;
    }
    // The kind is empty when the chain found no open quest, so the lookup may give nothing and the
    // giver then starts out empty.
    const PQuestInfo* info = Game::GameControllers::Quests().GetQuestInfo(chain.QuestKind());
    std::string giver = info ? info->questgiver() : std::string();
    // A quest given by no one: the bark is asked of the first giver on the board.
    if (giver.empty() && !Game::GameControllers::Quests().QuestGivers().empty())
        giver = Game::GameControllers::Quests().QuestGivers().begin()->first;
    if (!giver.empty()) {
        print("tap " + giver + " again");
        // A failed talk does not end the run by itself. It is printed, and the wait below still
        // decides, normally by running into its limit.
        std::string failure;
        try {
            co_await Game::GameControllers::Quests().TalkRequest(giver);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty()) print("the talk with " + giver + " failed: " + failure);
    }
    int frames = 0;
    // True once a bark shows or after 240 checks without one, so a bark that never comes, or a
    // destroyed board, cannot hang the run. The locals it captures by reference stay alive in the
    // suspended coroutine's frame.
    std::function<bool()> shown = [&] {
        const QuestFlowBoard* alive = held.Get();
        return (alive && alive->IsBarkShown()) || ++frames > BarkWaitFrames;
    };
    co_await Engine::WaitUntil(std::move(shown));
    // The wait ends on its limit too, so its end proves nothing; the board is looked up and asked
    // again.
    const QuestFlowBoard* alive = held.Get();
    const bool barked = alive && alive->IsBarkShown();
    print(barked ? fmt::format("{} barks: \"{}\"", giver, alive->BarkText()) : giver + " shows no bark");
    for (int i = 0; i < BarkShownFrames; ++i) co_await Engine::NextFrame();
    // Written after the extra frames and before the quit, so the draw list is taken from a frame
    // that followed the bark's appearance.
    if (!run.snapshot.empty() && !WriteSnapshot(run.snapshot))
        fmt::print("quest flow: cannot write the draw list to {}\n", run.snapshot);
    // No bark ends the run with 1, even in a window. With a bark the run ends with 0 when
    // `quitOnBark` is set, and otherwise stays open.
    if (run.quitOnBark || !barked) Engine::Application::Quit(barked ? 0 : 1);
}

// The scenes' own screens without the room map or the global map.
class BoardScreens final : public Game::GameModeScreens {
public:
    // Finished tasks let whoever awaits a map carry on at once, with nothing loaded under the
    // board.
    Engine::Task<> LoadMap(std::string, std::string) override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> LoadGlobalMap() override { return Engine::Task<>::CompletedTask(); }
};

} // namespace

std::shared_ptr<Game::GameModeScreens> QuestFlowBoard::Screens()
{
    return std::make_shared<BoardScreens>();
}

void QuestFlowBoard::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, BuildBoard);
}

void QuestFlowBoard::AddGiver(const std::string& kind)
{
    Engine::RectTransform* row = giversRow.Get();
    if (!row || givers.contains(kind)) return;
    GameObject* figure = GameObject::Create(kind, row->GetTransform());
    Engine::RectTransform& rect = Rect(*figure, {0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({FigureSize, FigureSize});
    // The kind joins `order` further down, so the size here is the new figure's own index,
    // starting at 0.
    Fill(*figure, FigureColor(order.size()));
    GameObject* name = GameObject::Create("Name", figure->GetTransform());
    Engine::RectTransform& nameRect = Rect(*name, {0.5f, 0.0f}, {0.5f, 0.0f});
    nameRect.SetSizeDelta({FigureSize + FigureGap, LabelHeight});
    nameRect.SetAnchoredPosition({0.0f, -LabelHeight / 2.0f});
    Label(*name, 28.0f, *Color::FromHex("#ECF0F1")).SetText(kind);

    // The bark's bubble hangs from the figure's top; its height is set when it is shown.
    GameObject* bubble = GameObject::Create("Bark", figure->GetTransform());
    Engine::RectTransform& bubbleRect = Rect(*bubble, {0.5f, 1.0f}, {0.5f, 1.0f});
    bubbleRect.SetSizeDelta({BarkWidth, BarkHeight});
    Fill(*bubble, *Color::FromHex("#FDFEFE"));
    GameObject* line = GameObject::Create("Text", bubble->GetTransform());
    Rect(*line, {0.0f, 0.0f}, {1.0f, 1.0f});
    Engine::Text& text = Label(*line, 30.0f, *Color::FromHex("#17202A"));
    // The stem spans the bark's height between the figure's top and the bubble.
    GameObject* stem = GameObject::Create("Stem", bubble->GetTransform());
    Engine::RectTransform& stemRect = Rect(*stem, {0.5f, 0.0f}, {0.5f, 0.0f});
    Fill(*stem, *Color::FromHex("#FDFEFE"));
    bubble->SetActive(false);

    givers.emplace(kind,
                   Figure{Engine::Ref<Engine::RectTransform>(&rect), Engine::Ref<Engine::RectTransform>(&bubbleRect),
                          Engine::Ref<Engine::RectTransform>(&stemRect), Engine::Ref<Engine::Text>(&text)});
    order.push_back(kind);
    // Side by side around the middle, in the order they came.
    const float step = FigureSize + FigureGap;
    // Centres the row on x = 0: two figures stand at -100 and 100, three at -200, 0 and 200. All
    // are placed again because each newcomer shifts the earlier ones.
    float x = -step * static_cast<float>(order.size() - 1) / 2.0f;
    for (const std::string& each : order) {
        if (Engine::RectTransform* placed = givers[each].figure.Get()) placed->SetAnchoredPosition({x, 0.0f});
        x += step;
    }
}

void QuestFlowBoard::AddLine(const std::string& line)
{
    lines.push_back(line);
    std::string text;
    for (const std::string& each : lines) text += (text.empty() ? "" : "\n") + each;
    if (Engine::Text* shown = log.Get()) shown->SetText(text);
}

// Shows one bark at a time. An unknown giver or a lost bubble returns before `HideBark`, so the
// bark already on screen stays.
bool QuestFlowBoard::ShowBark(const std::string& giver, const std::string& text, float height, float seconds)
{
    const auto found = givers.find(giver);
    if (found == givers.end()) return false;
    Engine::RectTransform* bubble = found->second.bark.Get();
    Engine::Text* line = found->second.barkText.Get();
    if (!bubble || !line) return false;
    // Must come before the new values are stored: it finds the old bubble by `shownBark` and
    // resets `barkRaise` to 0.
    HideBark();
    line->SetText(text);
    barkRaise = height * PixelsPerUnit;
    // A height of 2 gives a raise of 120, so the bubble sits at 120 + 45 = 165 above the figure's
    // top. The stem is 120 long and centred 60 below the bubble's lower edge, which spans the gap.
    bubble->SetAnchoredPosition({0.0f, barkRaise + BarkHeight / 2.0f});
    if (Engine::RectTransform* stem = found->second.stem.Get()) {
        stem->SetSizeDelta({StemWidth, barkRaise});
        stem->SetAnchoredPosition({0.0f, -barkRaise / 2.0f});
    }
    bubble->GetGameObject().SetActive(true);
    shownBark = giver;
    barkEnds = Engine::Time::SinceStart() + seconds;
    return true;
}

std::string QuestFlowBoard::BarkText() const
{
    const auto found = givers.find(shownBark);
    const Engine::Text* line = found == givers.end() ? nullptr : found->second.barkText.Get();
    return line ? line->GetText() : std::string();
}

// The name is cleared last, being the key to the bubble. It is also what `IsBarkShown` tests, so
// `barkEnds` can keep its old value.
void QuestFlowBoard::HideBark()
{
    const auto found = givers.find(shownBark);
    if (found != givers.end())
        if (Engine::RectTransform* bubble = found->second.bark.Get()) bubble->GetGameObject().SetActive(false);
    shownBark.clear();
    barkRaise = 0.0f;
}

void QuestFlowBoard::Update()
{
    if (IsBarkShown() && Engine::Time::SinceStart() >= barkEnds) HideBark();
}

Engine::Task<> RunQuestFlow(QuestFlowRun run)
{
    // `PlayFlow` gets its own copy of `run`, so it does not depend on how long this lambda lives.
    return RunLocalStartUpAnd([run = std::move(run)] { return PlayFlow(run); });
}

} // namespace Client
