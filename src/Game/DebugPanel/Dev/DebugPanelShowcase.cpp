/*
 * Builds a scene that shows the developer panel beside one locked pet tile and plays a short input
 * script on it. Register ties the scene name to Build, which sets up the local player, the tile
 * and the panel and stores references to the last two in a component. Start then binds the panel
 * to the debug settings and displays the card, and Update plays the script one step at a time.
 * Without debug settings Start stops early, and Update does nothing until the panel is
 * initialized.
 */
#include "Game/DebugPanel/Dev/DebugPanelShowcase.h"

#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/DebugPanel/DebugPanelInstall.h"
#include "Game/DebugPanel/DebugPetSlotPanel.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/NamesCollections.h"
#include "Game/Global/Translator.h"
#include "Game/LocalServer/Answers/Initialization/InitializationAnswers.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Debug/DebugInfo.h"
#include "Game/UI/Debug/FPSMeter.h"
#include "Game/UI/Dialogs/Characters/PetDialogsBuild.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/MessageBox/SimpleInfoWindowBuild.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel::Dev {

namespace {

Logger& Log()
{
    static Logger& logger = Logger::Create("DebugPanelShowcase");
    return logger;
}

// Takes the first kind with the "un_" prefix in the collection's own order, and falls back to a
// fixed kind when there is none, so the tile always has a pet to name.
std::string FirstUnitKind()
{
    for (const std::string& kind : CharacterKindsCollection::Values())
        if (kind.starts_with("un_")) return kind;
    return "un_dog";
}

// A locked star card of a pet the player does not own: its cheat panel offers to unlock it.
CardView::Model LockedPetCard()
{
    const std::string kind = FirstUnitKind();
    return CardView::Model(PBaseCardType_Star, kind, kind, 0, GlobalUIConstants::GetCharacterAvatarName_Normal(kind),
                           std::make_shared<Engine::ReactiveProperty<int>>(1),
                           std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(1), nullptr,
                           CardView::LockedStateModel(std::nullopt, true, true), std::nullopt, std::nullopt, false,
                           false, std::nullopt, nullptr, nullptr, false);
}

} // namespace

void DebugPanelShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &DebugPanelShowcase::Build);
}

void DebugPanelShowcase::Build(Engine::Scene& scene)
{
    Logger::Init();
    // The language is set only when none has been chosen yet, so an earlier choice is kept.
    if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
    UiBuild::EventSystem(scene);
    Engine::GameObject& root = UiBuild::RootCanvas(scene, "DebugPanelShowcase");
    UiBuild::Fill(root, "#1B2631");
    SimpleInfoWindowBuild::Build(scene).Install();

    // A fresh local player, held in memory only.
    LocalServerData::Init();
    // One call makes both halves of the player: the game's user and the local server's record of
    // it. Both are installed together, so the two sides start from the same player.
    const auto [user, serverUser] = Local_CreateNewUser(GameDictionaryHolder::GameDictionary());
    UserHolder::ReplaceUser(user);
    LocalServerUser::Init(serverUser);

    Elements::CardView& tile = Dialogs::PetDialogsBuild::MakeCardTile(
        UiBuild::Child(root, "Tile", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -120.0f}, {220.0f, 300.0f}}));
    // The restart callbacks only write to the log, so pressing a restart button leaves the scene
    // running.
    DebugMainPanel& panel = DebugPanelInstall::Build(
        root, scene, [] { Log().Log("the hard restart is not run here"); },
        [] { Log().Log("the soft restart is not run here"); });
    // Added after the tile and the panel exist, because Start and Update reach both through the
    // references set here.
    auto* showcase = root.AddComponent<DebugPanelShowcase>();
    showcase->panel = Engine::Ref<DebugMainPanel>(&panel);
    showcase->tile = Engine::Ref<Elements::CardView>(&tile);
}

// Gives null when the tile is gone, when its link is absent or of another type, or when the linked
// panel no longer lives. A dynamic_cast of a null pointer yields null, so a tile without a link
// needs no check of its own.
DebugPetSlotPanel* DebugPanelShowcase::TilePanel() const
{
    const Elements::CardView* shown = tile.Get();
    if (!shown) return nullptr;
    const auto* link = dynamic_cast<const DebugPetSlotPanelLink*>(shown->DebugPetSlotPanel().get());
    return link ? link->Panel() : nullptr;
}

void DebugPanelShowcase::Start()
{
    // Script times count from here and not from program start, so time spent before the scene
    // began does not use up the delays.
    started = Engine::Time::SinceStart();
    DebugConfig& config = DebugConfig::Singleton();
    DebugConfig::Data* settings = config.CData();
    if (!settings) {
        Log().LogError("Dev/DebugPanel: this run is no debug device (start it with --development)");
        return;
    }
    // Bound here as well: the settings may have been made before this scene's panel existed.
    if (DebugMainPanel* shown = panel.Get()) shown->Initialize(*settings);
    // Comes before the tile is displayed at the end of Start, so that its cheat panel can receive
    // the card.
    DebugPanelInstall::AttachPetSlotPanels();
    // Shown for this scene only, not written to the settings file.
    settings->ShowDebugOptions[static_cast<std::size_t>(DebugConfig::ShowOptionKind::IsShowFps)] = true;
    settings->ShowDebugOptions[static_cast<std::size_t>(DebugConfig::ShowOptionKind::IsShowDebugInDialogs)] = true;
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    // The search includes disabled objects, since a meter or overlay that is switched off would
    // otherwise not be found and could not be turned on.
    for (auto* meter : scenes.FindObjectsOfTypeIncludingDisabled<DebugOverlays::FPSMeter>())
        meter->RefreshActive(*settings);
    for (auto* info : scenes.FindObjectsOfTypeIncludingDisabled<DebugOverlays::DebugInfo>()) {
        info->GetGameObject().SetActive(true);
        info->SubscribesUser();
    }
    if (Elements::CardView* shown = tile.Get()) shown->Display(LockedPetCard());
}

// The else-if chain plays at most one step per frame, and the times are only lower limits. If the
// first update comes at 1.5 s, the four steps still run in order over four frames.
void DebugPanelShowcase::Update()
{
    DebugMainPanel* shown = panel.Get();
    if (!shown || !shown->IsInitialized()) return;
    const double at = Engine::Time::SinceStart() - started;
    auto& queue = Engine::Input::Queue();
    try {
        if (step == 0 && at >= 0.3) {
            // Control goes down before D so that it is already held when D is pressed. The next
            // step releases both in a later frame, in reverse order.
            queue.KeyDown(Engine::Key::LeftControl);
            queue.KeyDown(Engine::Key::D);
            ++step;
        } else if (step == 1 && at >= 0.4) {
            queue.KeyUp(Engine::Key::D);
            queue.KeyUp(Engine::Key::LeftControl);
            if (DebugPetSlotPanel* cheats = TilePanel()) cheats->Toggle();
            ++step;
        } else if (step == 2 && at >= 0.6) {
            // Advanced before the calls that may throw, so a failure is reported once and not
            // again on every frame.
            ++step;
            shown->inputPanel.Get()->ShowText("abc", false);
            try {
                (void)shown->inputPanel.Get()->GetInt32FromInputField();
            } catch (const std::exception& e) {
                // This exception is the expected outcome of reading "abc" as a number, so it is
                // logged here as a plain message and kept from the outer catch.
                Log().Log(fmt::format("Dev/DebugPanel: \"abc\" is no number: {0}", e.what()));
            }
        } else if (step == 3 && at >= 1.2) {
            ++step;
            shown->inputPanel.Get()->ShowText("13", false);
            shown->ToggleFpsMeterVisibility();
        }
    } catch (...) {
        DebugMainPanel::LogCommandFailure(std::current_exception());
    }
}

// The start time and step are not copied, so a copy plays the script from its beginning.
Engine::Component* DebugPanelShowcase::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DebugPanelShowcase>();
    copy->panel = panel;
    copy->tile = tile;
    return copy;
}

// Points a copied showcase at the copied panel and tile; without this its script would act on the
// originals.
void DebugPanelShowcase::RemapReferences(const Engine::CloneMap& map)
{
    panel = map.Remap(panel);
    tile = map.Remap(tile);
}

} // namespace Game::DebugPanel::Dev
