/*
 * Exercises the dialog framework with small implementations of its interfaces: a timeline,
 * dialogs, card tiles, slots, a tile pool and a HUD. Build creates dialogs A, B and C, a team
 * selection dialog, a waiting view and a blocking overlay, and ties six buttons to them; Update
 * opens A and then B by the clock. The team dialog gets its tiles from the pool and its cards from
 * a ShowcaseTeam model. The HUD hook and the UI mode outlive the scene, so OnDestroy clears them.
 */
#include "Game/UI/Dev/DialogsShowcase.h"

#include <array>
#include <memory>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Framework/BackKey/BackButtonHandler.h"
#include "Game/UI/Framework/Blocking/GlobalBlockingOverlay.h"
#include "Game/UI/Framework/Blocking/TopCanvas.h"
#include "Game/UI/Framework/CardSelection/BaseCardSelectionDialog.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/Panels/DialogHeaderPanel.h"
#include "Game/UI/Framework/Root/LoadingView.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dev {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

namespace {

struct Showcased {
    std::string title;
};

// A timeline that only takes time: it stops, completed, 0.3 s of game time after each play.
class TimedTimeline final : public IDialogTimeline, public std::enable_shared_from_this<TimedTimeline> {
public:
    // Starts the wait and returns at once. Every play has a countdown of its own, so two plays
    // raise Stopped twice. The object must be owned by a shared_ptr, or weak_from_this is empty
    // and Stopped is never raised.
    void Play() override { Run(weak_from_this()).Forget(); }
    Engine::Event<bool>& Stopped() override { return stopped; }

private:
    // Static and given a weak pointer, so the waiting coroutine neither keeps the timeline alive
    // nor touches it after its end. A cancelled wait ends without raising Stopped.
    static Engine::Task<void> Run(std::weak_ptr<TimedTimeline> timeline)
    {
        try {
            co_await Engine::DelayFrameTime(0.3);
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
        // The lock is taken only after the wait, and keeps the timeline alive while the listeners
        // run.
        if (auto alive = timeline.lock()) alive->stopped.Raise(true);
    }

    Engine::Event<bool> stopped;
};

// One class serves as dialogs A, B and C, which differ in what Build sets: only A gets a header,
// only B is overlayable, and only C gets timelines through Configure.
class ShowcaseDialog final : public BaseGameDialog<std::shared_ptr<Showcased>> {
public:
    bool overlayable = false;
    std::shared_ptr<Showcased> model = std::make_shared<Showcased>();
    Engine::Ref<DialogHeaderPanel> header;
    std::array<std::shared_ptr<Engine::ReactiveProperty<std::string>>, 3> amounts{
        std::make_shared<Engine::ReactiveProperty<std::string>>("1500"),
        std::make_shared<Engine::ReactiveProperty<std::string>>("40"),
        std::make_shared<Engine::ReactiveProperty<std::string>>("7")};

    bool IsOverlayable() const override { return overlayable; }

protected:
    // Together with DefaultModel this lets Display be called without a model, as the buttons and
    // Update do; the dialog then shows its own one.
    bool IsDefaultModelSupported() const override { return true; }
    std::shared_ptr<Showcased> DefaultModel() const override { return model; }
    void InternalRefresh() override
    {
        BaseGameDialog::InternalRefresh();
        // B and C have no header, so for them only the base refresh runs.
        if (auto* panel = header.Get()) {
            panel->Display(DialogHeaderPanel::Model(
                CurrentModel()->title,
                Values1Panel::Model{Values1Panel::Value("rs_gold", amounts[0]->AsObservable()),
                                    Values1Panel::Value("rs_crystal", amounts[1]->AsObservable()),
                                    Values1Panel::Value("rs_pet_fragment", amounts[2]->AsObservable())}));
        }
    }
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ShowcaseDialog>();
    }
};

// A card tile: a button with the card's kind on it.
class ShowcaseTile final : public Engine::Component, public ICardTile {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> label;

    void Refresh(const CardView::Model& model) override
    {
        kind = model.Kind;
        if (auto* text = label.Get()) text->SetText(kind);
    }
    const std::string& Kind() const override { return kind; }
    void SetClicked(std::function<void(ICardTile&)> handler) override
    {
        // The former handler is dropped first, so a tile used again answers one handler only, and
        // a tile without a button keeps none.
        listener.Dispose();
        if (auto* face = button.Get()) listener = face->AddListener([this, handler] { handler(*this); });
    }
    // kept-empty: HideDebugPanel of the showcase's tile has no debug panel.
    void HideDebugPanel() override {}

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override { return target.AddComponent<ShowcaseTile>(); }

private:
    std::string kind;
    Engine::Subscription listener;
};

// A member place in the team, working through a ShowcaseTile on the same object. The tile has to
// be set before Display or SetClicked, which use it without a check.
class ShowcaseSlot final : public Engine::Component, public IMemberTile {
public:
    Engine::Ref<ShowcaseTile> tile;

    void Display(const MemberCardView::Model& value) override
    {
        model = value;
        GetGameObject().SetActive(true);
        // A place without a card, such as the second one in ShowcaseTeam, stays visible and shows
        // a dash.
        if (model.Card)
            tile->Refresh(*model.Card);
        else if (auto* text = tile->label.Get())
            text->SetText("—");
    }
    void Hide() override { GetGameObject().SetActive(false); }
    const MemberCardView::Model& CurrentModel() const override { return model; }
    void SetClicked(std::function<void(IMemberTile&)> handler) override
    {
        // Wraps the handler so that it receives the slot, not the tile that was clicked.
        tile->SetClicked([this, handler](ICardTile&) { handler(*this); });
    }
    ICardTile& CardTile() override { return *tile; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override { return target.AddComponent<ShowcaseSlot>(); }

private:
    MemberCardView::Model model;
};

// Hands out a fixed set of tiles in order and takes them back only all at once; used is the index
// of the next tile to give.
class ShowcasePool final : public ICardTilePool {
public:
    std::vector<Engine::Ref<ShowcaseTile>> tiles;

    ICardTile& Take() override
    {
        // at throws std::out_of_range if more tiles are taken than Build made. The team has four
        // candidates and two members, so six tiles are enough even when all the cards are
        // candidates.
        ShowcaseTile& tile = *tiles.at(used++);
        tile.GetGameObject().SetActive(true);
        return tile;
    }
    void ReturnAll() override
    {
        for (auto& tile : tiles) tile->GetGameObject().SetActive(false);
        used = 0;
    }

private:
    std::size_t used = 0;
};

// Only the type and the kind are filled in, as the tile shows no more than the kind. ShowcaseTeam
// also passes the function itself, to make a card from a kind.
CardView::Model ShowcaseCard(const std::string& kind)
{
    return CardView::Model(PBaseCardType_Star, std::nullopt, kind, std::nullopt, "", nullptr, nullptr, nullptr,
                           std::nullopt, std::nullopt, std::nullopt, false, false, std::nullopt, nullptr, nullptr,
                           false);
}

MemberCardView::Model ShowcaseMember(const std::string& kind)
{
    return MemberCardView::Model(ShowcaseCard(kind));
}

// Four candidates, then three member places with the middle one empty, then the two functions that
// turn a kind into a candidate or a member. A card stands in one of the lists, not in both.
struct ShowcaseTeam final : ICardSelectionModel {
    CardSelectionItemsModel pets{
        {ShowcaseCard("un_dog"), ShowcaseCard("un_fox"), ShowcaseCard("un_owl"), ShowcaseCard("un_bear")},
        {ShowcaseMember("un_cat"), MemberCardView::Model(), ShowcaseMember("un_wolf")},
        ShowcaseCard,
        ShowcaseMember};
    CardSelectionItemsModel& CurrentItems() override { return pets; }
    CardSelectionItemsModel& Pets() override { return pets; }
};

class ShowcaseTeamDialog final : public BaseCardSelectionDialog<std::shared_ptr<ShowcaseTeam>> {
public:
    // Owned here, because the layout gets only a raw pointer to it; held by a unique_ptr, the pool
    // keeps its address.
    std::unique_ptr<ShowcasePool> pool = std::make_unique<ShowcasePool>();
    bool IsOverlayable() const override { return false; }

protected:
    // Both limits are three, like the member places in ShowcaseTeam and the slot buttons in Build;
    // change them together.
    int MaxMembersCount() const override { return 3; }
    int CurMaxMembersCount() const override { return 3; }
    // The showcase keeps its team on screen only: there is no server to tell.
    bool GetNewItemsForSave(std::vector<PBattleTeamItems>&) override { return false; }
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ShowcaseTeamDialog>();
    }
};

// The HUD stand-in: a strip along the top edge, shown and hidden by the default UI mode.
class StripHud final : public IModeHud {
public:
    // Holds a Ref and checks it at each call, since the strip may be destroyed while the HUD is
    // still in use.
    explicit StripHud(Engine::Ref<Engine::GameObject> strip) : strip(std::move(strip)) {}
    void Display(const Model&) override
    {
        if (auto* object = strip.Get()) object->SetActive(true);
    }
    void Hide() override
    {
        if (auto* object = strip.Get()) object->SetActive(false);
    }

private:
    Engine::Ref<Engine::GameObject> strip;
};

// The name is both the object's name and its caption. The caption is a child object, where the
// tiles later find it with GetComponentInChildren.
Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name, const Place& place)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, "#3D6B8C", true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    Label(Child(object, "Text"), 34, "#FFFFFF")->SetText(name);
    return *button;
}

Engine::Ref<ClosePanel> MakeClosePanel(Engine::GameObject& dialog)
{
    return &ClosePanel::BuildAt(dialog);
}

ShowcaseDialog& MakeDialog(Engine::GameObject& container, const std::string& name, const char* color,
                           const Place& place)
{
    Engine::GameObject& object = Child(container, name, place);
    // Switched off before the dialog component is added, so the dialog stays hidden until it is
    // displayed.
    object.SetActive(false);
    Fill(object, color, true);
    auto* dialog = object.AddComponent<ShowcaseDialog>();
    dialog->model->title = name;
    return *dialog;
}

} // namespace

class DialogsShowcaseBuilder {
public:
    static void Build(Engine::Scene& scene)
    {
        Translator::Singleton().Init(Translator::LangRU);
        UiBuild::EventSystem(scene);
        Engine::GameObject& root = UiBuild::RootCanvas(scene, "Showcase");
        Fill(root, "#1B2430");
        auto* showcase = root.AddComponent<DialogsShowcase>();

        Engine::GameObject& strip = Child(root, "HudStrip", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 140}});
        Fill(strip, "#2E7D32");
        Label(Child(strip, "Text"), 44, "#FFFFFF")->SetText("HUD");
        UIModeHooks::SetHud(std::make_shared<StripHud>(&strip));

        Engine::GameObject& dialogs = Child(root, "Dialogs");
        ShowcaseDialog& a = MakeDialog(dialogs, "Dialog A", "#37474F",
                                       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {900, 1200}});
        Engine::GameObject& headerObject =
            Child(a.GetGameObject(), "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 160}});
        auto title = Label(Child(headerObject, "Title", {{0, 0}, {0.5f, 1}, {0, 0.5f}, {}, {}}), 56, "#FFFFFF");
        Engine::GameObject& valuesObject = Child(headerObject, "Values", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
        std::array<Values1Panel::Slot, 3> slots;
        // Each slot takes a third of the panel's width: the second spans 1/3 to 2/3. There is one
        // slot for each of the dialog's three amounts.
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& slot =
                Child(valuesObject, "Value" + std::to_string(i + 1),
                      {{static_cast<float>(i) / 3.0f, 0}, {static_cast<float>(i + 1) / 3.0f, 1}, {0.5f, 0.5f}, {}, {}});
            slots[static_cast<std::size_t>(i)] = {&slot, nullptr, Label(slot, 40, "#FFD54F")};
        }
        auto* values = valuesObject.AddComponent<Values1Panel>();
        values->Bind(&valuesObject, slots);
        auto* header = headerObject.AddComponent<DialogHeaderPanel>();
        header->Bind(title, values);
        a.header = header;
        a.Configure({.closePanel = MakeClosePanel(a.GetGameObject())});

        ShowcaseDialog& b = MakeDialog(dialogs, "Dialog B", "#6A1B9AE0",
                                       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {700, 500}});
        b.overlayable = true;
        Label(Child(b.GetGameObject(), "Text"), 48, "#FFFFFF")->SetText("Dialog B");
        b.Configure({.closePanel = MakeClosePanel(b.GetGameObject())});

        ShowcaseDialog& c =
            MakeDialog(dialogs, "Dialog C", "#00695C", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 800}});
        Label(Child(c.GetGameObject(), "Text"), 48, "#FFFFFF")->SetText("Dialog C");
        // Two separate timelines, as each has its own Stopped event and the end of one must not be
        // taken for the end of the other.
        c.Configure({.showPDH = std::make_shared<TimedTimeline>(),
                     .hidePDH = std::make_shared<TimedTimeline>(),
                     .closePanel = MakeClosePanel(c.GetGameObject())});

        Engine::GameObject& teamObject =
            Child(dialogs, "Team", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {960, 1300}});
        teamObject.SetActive(false);
        Fill(teamObject, "#4E342E", true);
        auto* team = teamObject.AddComponent<ShowcaseTeamDialog>();
        ShowcaseTeamDialog::Layout layout;
        for (int i = 0; i < 3; ++i) {
            // i - 1 centres the row: the slots stand at -300, 0 and 300.
            auto& button =
                MakeButton(teamObject, "Slot" + std::to_string(i + 1),
                           {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {static_cast<float>(i - 1) * 300.0f, -60}, {260, 200}});
            auto* tile = button.GetGameObject().AddComponent<ShowcaseTile>();
            tile->button = &button;
            tile->label = button.GetGameObject().GetComponentInChildren<Engine::Text>();
            auto* slot = button.GetGameObject().AddComponent<ShowcaseSlot>();
            slot->tile = tile;
            layout.memberCardViews.push_back(slot);
        }
        // Two rows of three, by remainder and whole division: tile 4 has column 1 and row 1, so x
        // = 0 and y = 120 - 240 = -120.
        for (int i = 0; i < 6; ++i) {
            auto& button =
                MakeButton(teamObject, "Tile" + std::to_string(i + 1),
                           {{0.5f, 0.5f},
                            {0.5f, 0.5f},
                            {0.5f, 0.5f},
                            {static_cast<float>(i % 3 - 1) * 300.0f, 120.0f - static_cast<float>(i / 3) * 240.0f},
                            {260, 200}});
            auto* tile = button.GetGameObject().AddComponent<ShowcaseTile>();
            tile->button = &button;
            tile->label = button.GetGameObject().GetComponentInChildren<Engine::Text>();
            team->pool->tiles.push_back(tile);
        }
        layout.candidateViewPool = team->pool.get();
        team->SetLayout(std::move(layout));
        team->Configure({.closePanel = MakeClosePanel(teamObject)});

        Engine::GameObject& waitingObject = Child(root, "LoadingView");
        Engine::GameObject& content =
            Child(waitingObject, "Container", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {520, 120}});
        Fill(content, "#000000B0");
        auto* waiting = waitingObject.AddComponent<LoadingView>();
        waiting->Bind(&content, Label(Child(content, "Text"), 40, "#FFFFFF"), 0.5f);
        waitingObject.SetActive(false);

        GlobalBlockingOverlay& blocker = BuildBlocker(scene);

        Engine::GameObject& row = Child(root, "Buttons", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 260}});
        const std::array<const char*, 6> names{"A", "B", "C", "Team", "Block 5 s", "Waiting"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Three columns and two rows, the first three names on top: i = 4 spans 1/3 to 2/3 of
            // the width in the lower half.
            auto& button = MakeButton(row, names[i],
                                      {{static_cast<float>(i % 3) / 3.0f, i < 3 ? 0.5f : 0.0f},
                                       {static_cast<float>(i % 3 + 1) / 3.0f, i < 3 ? 1.0f : 0.5f},
                                       {0.5f, 0.5f},
                                       {},
                                       {-20, -20}});
            // The index picks the case, so names and cases must keep the same order. The lambda
            // outlives Build, so it holds Refs and not the local references; its subscription is
            // kept until OnDestroy.
            showcase->subscriptions.push_back(button.AddListener(
                [i, a = Engine::Ref<ShowcaseDialog>(&a), b = Engine::Ref<ShowcaseDialog>(&b),
                 c = Engine::Ref<ShowcaseDialog>(&c), team = Engine::Ref<ShowcaseTeamDialog>(team),
                 blocker = Engine::Ref<GlobalBlockingOverlay>(&blocker), waiting = Engine::Ref<LoadingView>(waiting)] {
                    switch (i) {
                    case 0:
                        a->Display();
                        break;
                    case 1:
                        b->Display();
                        break;
                    case 2:
                        c->Display();
                        break;
                    case 3:
                        // A new model for each opening, so the team starts from the same cards
                        // every time.
                        team->Display(std::make_shared<ShowcaseTeam>());
                        break;
                    case 4:
                        blocker->Debug_ActivateOnSomeTime(1);
                        break;
                    default:
                        waiting->GetGameObject().SetActive(!waiting->GetGameObject().ActiveSelf());
                        break;
                    }
                }));
        }
        showcase->dialogA = &a;
        showcase->dialogB = &b;
        // Comes after SetHud, so that the strip is already the HUD when the default mode shows it.
        GlobalUIModeController::Singleton().ActivateDefault(false);
        BackButtonHandler::Singleton().Init();
    }

    // Builds the overlay on a canvas of its own at the top level of the scene, not under the
    // Showcase root with the dialogs it has to cover.
    static GlobalBlockingOverlay& BuildBlocker(Engine::Scene& scene)
    {
        Engine::GameObject& top = *scene.CreateGameObject("TopCanvas");
        top.AddComponent<Engine::RectTransform>();
        top.AddComponent<Engine::Canvas>();
        top.AddComponent<Engine::CanvasScaler>();
        top.AddComponent<Engine::CanvasRaycaster>();
        top.AddComponent<TopCanvas>();
        Engine::GameObject& overlay = Child(top, "GlobalBlockingUI");
        Fill(overlay, "#FFFFFF00", true);
        Engine::GameObject& view = Child(overlay, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 140}});
        Fill(view, "#000000C0");
        Label(Child(view, "Text"), 40, "#FFFFFF")->SetText("Blocked");
        auto* blocker = overlay.AddComponent<GlobalBlockingOverlay>();
        blocker->Bind(&view, nullptr);
        overlay.AddComponent<GlobalBlockingUISingleton>();
        // The overlay is already bound and switched off when Install is called, so the scene
        // starts unblocked.
        overlay.SetActive(false);
        blocker->Install();
        return *blocker;
    }
};

void DialogsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &DialogsShowcase::Build);
}

void DialogsShowcase::Build(Engine::Scene& scene)
{
    DialogsShowcaseBuilder::Build(scene);
}

void DialogsShowcase::Update()
{
    const double now = Engine::Time::SinceStart();
    // Two separate checks, not a chain: if the first call comes after 1 s, both dialogs open in
    // that call, A before B. Each flag is set before Display, so a dialog the player has closed is
    // not opened again.
    if (!openedA && now >= 0.5 && dialogA) {
        openedA = true;
        dialogA->Display();
    }
    if (!openedB && now >= 1.0 && dialogB) {
        openedB = true;
        dialogB->Display();
    }
}

void DialogsShowcase::OnDestroy()
{
    subscriptions.clear();
    // The stand-in HUD goes with the scene.
    UIModeHooks::SetHud(nullptr);
    GlobalUIModeController::Singleton().DeactivateCurrent();
}

Engine::Component* DialogsShowcase::CopyTo(Engine::GameObject& target) const
{
    // The copy has no dialogs to open, so its Update does nothing.
    return target.AddComponent<DialogsShowcase>();
}

} // namespace Game::Dev
