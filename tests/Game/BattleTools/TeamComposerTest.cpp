/*
 * Drives the team composer through its widgets and checks that every edit reaches the composition
 * behind them. Tests type into fields, pick from dropdowns and click buttons, then compare the
 * dialog's model, its columns and its stored file. Apart from the scene test, no frame is stepped:
 * handlers run inside the call that triggers them, and a refusal comes out of the click as an
 * exception. What a successful button hands over is recorded by the fixture as a copy. The file
 * lives in a temporary folder, so what one display stores is what the next one shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Clipboard.h"
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionPanel.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionPanelItem.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialog.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialogBuild.h"
#include "Game/BattleTools/Composer/TeamComposerScene.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::BattleTools::DebugTeamSelectionPanel;
using Game::BattleTools::DebugTeamSelectionPanelItem;
using Game::BattleTools::DebugTeamsSelectionDialog;
using Game::BattleTools::DebugTeamsSelectionModel;

// Collects the labels in their order, so a test can compare a whole dropdown with one expected
// list.
std::vector<std::string> Texts(const Engine::Dropdown& dropdown)
{
    std::vector<std::string> texts;
    for (const auto& option : dropdown.Options()) texts.push_back(option.text);
    return texts;
}

// The labels from 0 up to and including last: Range(3) gives "0", "1", "2", "3". As the list
// starts at 0, a dropdown's index is also the level it shows.
std::vector<std::string> Range(int last)
{
    std::vector<std::string> texts;
    for (int i = 0; i <= last; ++i) texts.push_back(std::to_string(i));
    return texts;
}

// The composer as the scenes lay it out, over the shipped design data, its file in a folder of the test's own.
class TeamComposerTest : public TestSupport::ModelTest {
protected:
    // Design data is installed before the runtime and the dialog exist. The dialog is only built
    // here and not displayed, so a test can still change the data or write a file before it calls
    // Show.
    void SetUp() override
    {
        ModelTest::SetUp();
        InstallParsedDesignData();
        Engine::RuntimeSettings settings;
        // The runtime and the dialog get the same temporary folder, so files of the composer stay
        // out of any real data folder.
        settings.dataPath = folder.Path();
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        dialog = &Game::BattleTools::DebugTeamsSelectionDialogBuild::Build(canvas);
        // Set before the first display, because the stored composition is looked up under this
        // folder.
        dialog->dataFolder = folder.Path();
    }
    // The runtime goes first, so the dialog and its callbacks, which point back to this fixture,
    // are gone while the fixture and its data still exist. The dialog pointer is not valid after
    // that.
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        ModelTest::TearDown();
    }

    void Show()
    {
        // Makes one callback for each button, tagged with its action. The tag is a string literal,
        // so keeping only the pointer to it is enough.
        const auto record = [this](const char* action) {
            // The model is copied into the list, so what a test reads later is the state at the
            // moment of the hand-over, whatever happens to the dialog's own model afterwards.
            return [this, action](const DebugTeamsSelectionModel& model) { handed.emplace_back(action, model); };
        };
        // The order of the arguments decides which button gets which tag: start, load dump,
        // simulate.
        dialog->Display(record("start"), record("load dump"), record("simulate"));
    }
    void WriteFile(const std::string& text) const
    {
        // The stream below would not create the folder itself, and opening the file would fail
        // without an error.
        std::filesystem::create_directories(folder.Path() / "Debug");
        std::ofstream(dialog->FilePath()) << text;
    }
    // Adds a kind the way a user does, by text field and button. A refused kind leaves this method
    // as the exception thrown in the click handler.
    static void Add(DebugTeamSelectionPanel& panel, const std::string& kind)
    {
        panel.newCharacterInputField->SetText(kind);
        panel.addCharacterButton->Click();
    }
    // Returns the message of a refused add. If the add goes through, the text "added" matches no
    // expected message, so the comparison fails with a readable difference.
    static std::string AddRefusal(DebugTeamSelectionPanel& panel, const std::string& kind)
    {
        try {
            Add(panel, kind);
        } catch (const Game::ArgumentException& e) {
            return e.what();
        }
        return "added";
    }
    // Takes the first text found under the button and relies on there being one.
    static std::string Label(const Engine::Button& button)
    {
        return button.GetGameObject().GetComponentInChildren<Engine::Text>()->GetText();
    }

    // Destruction runs from the bottom up, so the runtime would go before the folder and the
    // resources root it works with.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    DebugTeamsSelectionDialog* dialog = nullptr;
    std::vector<std::pair<std::string, DebugTeamsSelectionModel>> handed;
};

TEST_F(TeamComposerTest, AFirstStartShowsANewCompositionAndRefusesToStartWithoutTeams)
{
    Show();
    ASSERT_TRUE(dialog->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog->userLevelInputField->GetText(), "1");
    EXPECT_FALSE(dialog->startPausedToggle->IsOn());
    EXPECT_FALSE(dialog->debugModeToggle->IsOn());
    EXPECT_FALSE(dialog->validateDumpToggle->IsOn());
    EXPECT_EQ(dialog->player->titleText->GetText(), "Player");
    EXPECT_EQ(dialog->enemy->titleText->GetText(), "Enemy");
    EXPECT_EQ(dialog->playerHero->titleText->GetText(), "Player Hero Cards");
    EXPECT_EQ(Label(*dialog->player->addCharacterButton), "Add Character");
    EXPECT_EQ(Label(*dialog->playerHero->addCharacterButton), "Add Hero Card");
    // No file exists yet, so the columns start empty and the values above are those of a new
    // composition.
    EXPECT_TRUE(dialog->player->Entries().empty());

    struct Refusal {
        const char* button;
        Engine::Button* target;
        const char* message;
    };
    // Clicks both buttons that need complete teams and expects the same message from each. A click
    // that passes is recorded as a failure, and the loop goes on to the other button.
    const auto refusals = [&](const char* message) {
        for (const Refusal& r : {Refusal{"start", dialog->startButton.Get(), message},
                                 Refusal{"simulate", dialog->simulateButton.Get(), message}}) {
            SCOPED_TRACE(r.button);
            try {
                r.target->Click();
                ADD_FAILURE() << "no refusal";
            } catch (const Game::ArgumentException& e) {
                EXPECT_STREQ(e.what(), r.message);
            }
        }
    };
    refusals("Empty Player Items");
    // With a player in place the check moves on to the enemy column, so the message changes though
    // the buttons stay the same.
    Add(*dialog->player, "un_dog");
    refusals("Empty Enemy Items");
    // Refused: the dialog stays, hands nothing over and stores nothing.
    EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(std::filesystem::exists(dialog->FilePath()));

    Add(*dialog->enemy, "en_bandit_melee");
    // The hero column is still empty here and the simulation is accepted: only the two fighter
    // columns must be filled.
    dialog->simulateButton->Click();
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, "simulate");
    // The recorded copy still holds the enemy although the dialog has been hidden.
    EXPECT_EQ(handed[0].second.Enemy.Items.at(0).Kind, "en_bandit_melee");
    EXPECT_TRUE(std::filesystem::exists(dialog->FilePath()));
}

TEST_F(TeamComposerTest, AColumnAddsOfferedKindsWithTheirChoosersAndRefusesOthers)
{
    Show();
    DebugTeamSelectionPanel& fighters = *dialog->player;
    // The chooser offers the design data's kinds; choosing one writes it into the field, typing one chooses it.
    const auto kinds = Texts(*fighters.newCharacterDropdown);
    // At least two kinds are needed, because the test below chooses the one at index 1.
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds, fighters.CurrentKinds());
    // The first kind is already written into the field on display, so the field and the dropdown
    // agree before anything is chosen.
    EXPECT_EQ(fighters.newCharacterInputField->GetText(), kinds[0]);
    fighters.newCharacterDropdown->SetValue(1);
    EXPECT_EQ(fighters.newCharacterInputField->GetText(), kinds[1]);
    fighters.newCharacterInputField->SetText("en_bandit_melee");
    // The other direction: the typed kind moves the dropdown. The index is checked by at, so a
    // dropdown without a valid choice would throw here.
    EXPECT_EQ(kinds.at(static_cast<std::size_t>(fighters.newCharacterDropdown->Value())), "en_bandit_melee");

    struct Case {
        const char* kind;
        const char* message;
    };
    // The prefix decides first. A special card like oc_rage is refused in a fighter column by its
    // prefix alone, an empty text has no prefix either, and only un_nobody gets as far as the
    // lookup.
    for (const Case& c :
         {Case{"ab_dog", "Invalid prefix, kind:ab_dog"}, Case{"oc_rage", "Invalid prefix, kind:oc_rage"},
          Case{"un_nobody", "No kind in all kinds, kind:un_nobody"}, Case{"", "Invalid prefix, kind:"}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(AddRefusal(fighters, c.kind), c.message);
    }
    EXPECT_TRUE(fighters.Entries().empty());

    Add(fighters, "un_dog");
    Add(fighters, "en_bandit_melee");
    // Taken after the adds, because the panel makes an entry for each added item.
    const auto entries = fighters.Entries();
    ASSERT_EQ(entries.size(), 2u);
    // The kind stays chosen after the add: the same kind is often added again.
    EXPECT_EQ(fighters.newCharacterInputField->GetText(), "en_bandit_melee");

    const DebugTeamSelectionPanelItem& pet = *entries[0];
    EXPECT_EQ(pet.kindText->GetText(), "un_dog");
    // The choosers begin at 0: a pet's level has 25 labels, 0 to 24, an ability 13 and a passive
    // 9. The tops are those that the maximum button sets.
    EXPECT_EQ(Texts(*pet.levelDropdown), Range(24));
    EXPECT_EQ(pet.levelDropdown->Value(), 1);
    EXPECT_EQ(Texts(*pet.ab1Dropdown), Range(12));
    EXPECT_EQ(Texts(*pet.pab3Dropdown), Range(8));
    // The six values are compared in one step: a new pet has its first ability at 1 and the other
    // five at 0.
    EXPECT_EQ((std::vector<int>{pet.ab1Dropdown->Value(), pet.ab2Dropdown->Value(), pet.ab3Dropdown->Value(),
                                pet.pab1Dropdown->Value(), pet.pab2Dropdown->Value(), pet.pab3Dropdown->Value()}),
              (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(pet.ab1Dropdown->IsInteractable());

    const DebugTeamSelectionPanelItem& monster = *entries[1];
    // A monster's top level depends on its kind, so it is read from the design data and not
    // written here as a number.
    const int top = Game::CurrentDictionary()->GetMonsterMaxLevel("en_bandit_melee");
    EXPECT_EQ(Texts(*monster.levelDropdown), Range(top));
    // A monster has no ability or passive levels. Its choosers show a single dash and cannot be
    // used, so no level can be set that the model has no list for. One chooser of each group is
    // looked at.
    for (const Engine::Dropdown* chooser : {monster.ab1Dropdown.Get(), monster.pab2Dropdown.Get()}) {
        EXPECT_EQ(Texts(*chooser), std::vector<std::string>{"-"});
        EXPECT_FALSE(chooser->IsInteractable());
    }

    // Any special card of the design data goes into the hero's column, its level up to 25.
    DebugTeamSelectionPanel& cards = *dialog->playerHero;
    const auto cardKinds = Texts(*cards.newCharacterDropdown);
    ASSERT_FALSE(cardKinds.empty());
    // The last offered card is taken, so the end of the list is shown to be as usable as its
    // start.
    Add(cards, cardKinds.back());
    ASSERT_EQ(cards.Entries().size(), 1u);
    EXPECT_EQ(Texts(*cards.Entries()[0]->levelDropdown), Range(25));
    EXPECT_EQ(dialog->Composition()->PlayerHero.Items.at(0).Kind, cardKinds.back());
}

TEST_F(TeamComposerTest, ChoosersMarksAndButtonsChangeTheCompositionInPlace)
{
    Show();
    DebugTeamSelectionPanel& fighters = *dialog->player;
    // The same kind is added three times on purpose: with equal kinds, an edit or a delete that
    // went by name and not by entry would hit the wrong one. The monster ends up at index 2.
    for (const char* kind : {"un_dog", "un_dog", "en_bandit_melee", "un_dog"}) Add(fighters, kind);
    // A reference to the live vector in the composition: later edits and deletes show up in it
    // without asking again. The entries are a snapshot and are fetched anew after the columns
    // change.
    auto& items = dialog->Composition()->Player.Items;
    auto entries = fighters.Entries();
    ASSERT_EQ(entries.size(), 4u);
    // The different values tell the equal pets apart later: 7 marks the first, and the passive
    // level 8 marks the last.
    entries[0]->levelDropdown->SetValue(7);
    entries[0]->ab2Dropdown->SetValue(5);
    entries[1]->levelDropdown->SetValue(2);
    entries[3]->pab1Dropdown->SetValue(8);
    EXPECT_EQ(items[0].Level, 7);
    // Only the second slot changes, from the starting 1, 0, 0 to 1, 5, 0; the other abilities stay
    // as they were.
    EXPECT_EQ(items[0].AbilitiesLevels, (std::vector<int>{1, 5, 0}));
    EXPECT_EQ(items[1].Level, 2);
    EXPECT_EQ(items[3].PassivesLevels, (std::vector<int>{8, 0, 0}));

    // The levels act on the marked entries only.
    entries[1]->toggle->SetIsOn(true);
    entries[2]->toggle->SetIsOn(true);
    EXPECT_TRUE(items[1].IsSelected);
    fighters.toMaxButton->Click();
    // Entry 0 is not marked, so it keeps its chosen 7 while its neighbour goes to 24.
    EXPECT_EQ(items[0].Level, 7);
    EXPECT_EQ(items[1].Level, 24);
    EXPECT_EQ(items[1].AbilitiesLevels, (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(items[2].Level, Game::CurrentDictionary()->GetMonsterMaxLevel("en_bandit_melee"));
    fighters.toMinButton->Click();
    EXPECT_EQ(items[1].Level, 1);
    EXPECT_EQ(items[1].PassivesLevels, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(items[2].Level, 1);
    entries = fighters.Entries();
    // The mark outlives both level changes, so the buttons can be used one after the other on the
    // same choice.
    EXPECT_TRUE(entries[1]->toggle->IsOn());

    // An entry's own delete takes that entry, the second of three of the same kind; the refresh follows the rest.
    entries[1]->deleteButton->Click();
    ASSERT_EQ(items.size(), 3u);
    // The level 7 shows that the first pet is still there, and the passive level 8, now at index 2
    // instead of 3, shows that the last one moved up. So it was the middle pet that went.
    EXPECT_EQ(items[0].Level, 7);
    EXPECT_EQ(items[1].Kind, "en_bandit_melee");
    EXPECT_EQ(items[2].PassivesLevels, (std::vector<int>{8, 0, 0}));
    entries = fighters.Entries();
    ASSERT_EQ(entries.size(), 3u);
    // The widget at the new position shows the level of the item that moved there, so the column
    // and the model are still in step.
    EXPECT_EQ(entries[2]->pab1Dropdown->Value(), 8);

    // The column's delete takes the marked ones; with none marked it changes nothing.
    fighters.deleteButton->Click();
    // The monster is still marked from before and is the only one, since the other marked entry
    // was deleted above. Two pets remain.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].Kind, "un_dog");
    fighters.deleteButton->Click();
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(fighters.Entries().size(), 2u);
}

TEST_F(TeamComposerTest, TheFieldsAndSwitchesReachTheModelAndEveryHideStoresIt)
{
    Show();
    TestSupport::LogCapture log;
    // The new text reaches the model at once, with no button to confirm it.
    dialog->userLevelInputField->SetText("12");
    EXPECT_EQ(dialog->Composition()->UserLevel, 12);
    // A level text that is no number is told, the level stays, nothing leaves the handler.
    for (const char* text : {"", "1x", "99999999999"}) {
        SCOPED_TRACE(text);
        // The three texts fail in different ways: nothing to read, a number followed by a letter,
        // and a number beyond a 32-bit int. Each must leave the earlier 12 in place.
        EXPECT_NO_THROW(dialog->userLevelInputField->SetText(text));
        EXPECT_EQ(dialog->Composition()->UserLevel, 12);
    }
    // One warning for each refused text; the capture began after the display, so nothing logged
    // before is counted.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 3u);

    Game::TickableManager& ticks = Game::TickableManagerSingleton::Component();
    dialog->startPausedToggle->SetIsOn(true);
    EXPECT_TRUE(dialog->Composition()->StartPaused);
    // The switch acts at once on the tick group and not only on the stored model. Turning it off
    // below must release the group again, and false is then what gets stored.
    EXPECT_TRUE(ticks.GetGroupPaused(DebugTeamsSelectionDialog::TickableGroupId));
    dialog->startPausedToggle->SetIsOn(false);
    EXPECT_FALSE(ticks.GetGroupPaused(DebugTeamsSelectionDialog::TickableGroupId));
    dialog->debugModeToggle->SetIsOn(true);
    EXPECT_TRUE(dialog->Composition()->DebugMode);

    // The dump id: none refuses with a message and the dialog stays; one is stored with the validate switch.
    dialog->loadDumpButton->Click();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "need dump id"));
    EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
    EXPECT_TRUE(handed.empty());
    // The clipboard stands between the text and the button: the paste fills the input field, and
    // the field supplies the id.
    Engine::Clipboard::SetText("dump-42");
    dialog->pasteDumpIDFromBuffer->Click();
    EXPECT_EQ(dialog->dumpInput->GetText(), "dump-42");
    dialog->validateDumpToggle->SetIsOn(true);
    // Both teams are empty here, yet the dump is handed over: loading a dump needs an id and no
    // teams.
    dialog->loadDumpButton->Click();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, "load dump");
    EXPECT_EQ(handed[0].second.DumpID, "dump-42");
    EXPECT_TRUE(handed[0].second.ValidateDump);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());

    // What the hide stored comes back on the next display.
    Show();
    EXPECT_EQ(dialog->userLevelInputField->GetText(), "12");
    // The dump id survives the hand-over and is offered again, along with the switches.
    EXPECT_EQ(dialog->dumpInput->GetText(), "dump-42");
    EXPECT_TRUE(dialog->validateDumpToggle->IsOn());
    EXPECT_TRUE(dialog->debugModeToggle->IsOn());
    EXPECT_FALSE(dialog->startPausedToggle->IsOn());
    // Only the enemy column is filled. Such a composition could not be started, but Hide stores it
    // all the same, so unfinished work is kept.
    Add(*dialog->enemy, "en_bandit_melee");
    dialog->enemy->Entries()[0]->toggle->SetIsOn(true);
    dialog->Hide();
    Show();
    ASSERT_EQ(dialog->enemy->Entries().size(), 1u);
    // The mark is not stored.
    EXPECT_FALSE(dialog->enemy->Entries()[0]->toggle->IsOn());
}

// A composition the columns could not show, or that would reach the battle's pet making beyond its arrays, is a
// damaged file: told with its path, and a new composition instead.
TEST_F(TeamComposerTest, ASavedCompositionBeyondTheColumnsIsADamagedFile)
{
    // Wraps the player's entries in a file that is otherwise valid, so only the entry under test
    // can spoil it. User level 4 differs from the 1 of a new model and shows which of the two was
    // returned.
    const auto file = [](const std::string& player) {
        return R"({"UserLevel": 4, "Player": {"ItemType": 1, "Items": [)" + player +
               R"(]}, "Enemy": {"ItemType": 1, "Items": []}, "PlayerHero": {"ItemType": 2, "Items": []}})";
    };
    // Builds one pet entry; the two lists are passed as JSON text so that a case can also give a
    // list of the wrong length.
    const auto pet = [](int level, const char* abilities, const char* passives) {
        return R"({"Kind": "un_dog", "Level": )" + std::to_string(level) + R"(, "AbilitiesLevels": )" + abilities +
               R"(, "PassivesLevels": )" + passives + "}";
    };
    // When damaged is false, the file must load whole and log nothing of the kind.
    struct Case {
        const char* name;
        std::string player;
        bool damaged;
    };
    // The first case sits on the upper limits, level 24, ability 12 and passive 8, and must load.
    // The next ones go one step over, to 25, 13 and 9, or below zero. The rest break the list
    // length, the monster's level range or the kinds allowed in a fighter column.
    const std::vector<Case> cases{
        {"whole", pet(24, "[12, 0, 0]", "[8, 8, 8]"), false},
        {"pet level 25", pet(25, "[1, 0, 0]", "[0, 0, 0]"), true},
        {"negative level", pet(-1, "[1, 0, 0]", "[0, 0, 0]"), true},
        {"ability 13", pet(3, "[13, 0, 0]", "[0, 0, 0]"), true},
        {"passive 9", pet(3, "[1, 0, 0]", "[0, 9, 0]"), true},
        {"two abilities", pet(3, "[1, 0]", "[0, 0, 0]"), true},
        {"four passives", pet(3, "[1, 0, 0]", "[0, 0, 0, 0]"), true},
        {"monster beyond its rows", R"({"Kind": "en_bandit_melee", "Level": 100000})", true},
        {"special card among fighters", R"({"Kind": "oc_rage", "Level": 1})", true},
        {"unknown prefix", R"({"Kind": "zz_nobody", "Level": 1})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the file of the one before.
        WriteFile(file(c.player));
        TestSupport::LogCapture log;
        const auto model = dialog->LoadOrCreateModel();
        // A damaged file gives a wholly new model: even the valid user level 4 is dropped and not
        // rescued.
        EXPECT_EQ(model.UserLevel, c.damaged ? 1 : 4);
        EXPECT_EQ(model.Player.Items.size(), c.damaged ? 0u : 1u);
        // The expected value is the case's own flag, so the error must appear for damaged files
        // and must be absent for the whole one.
        EXPECT_EQ(log.Contains(Engine::LogType::Error, "Failed load from file, create new model, because exception, "
                                                       "FilePath:" +
                                                           dialog->FilePath().string()),
                  c.damaged);
    }
}

TEST_F(TeamComposerTest, WithoutSpecialCardsInTheDataTheHeroColumnOffersNothingAndRefusesTheAdd)
{
    // The fixture's data is copied and the copy is cut down, so designData itself stays complete.
    auto data = designData;
    data.clear_onyraskillconfigs();
    // Installed before Show but after the dialog was built in SetUp; it still takes effect, so the
    // offered kinds are not fixed at building time.
    InstallDesignData(data);
    Show();
    DebugTeamSelectionPanel& cards = *dialog->playerHero;
    EXPECT_TRUE(cards.newCharacterDropdown->Options().empty());
    EXPECT_EQ(cards.newCharacterInputField->GetText(), "");
    // The empty text gets past the prefix check here and fails in the lookup, while a fighter
    // column refuses the same text for its prefix.
    EXPECT_EQ(AddRefusal(cards, ""), "No kind in all kinds, kind:");
    EXPECT_TRUE(dialog->Composition()->PlayerHero.Items.empty());
}

// The scene of the composer alone: its hand-over is only told, and the composer comes back with what was stored.
TEST_F(TeamComposerTest, TheComposerSceneTellsItsHandOverAndShowsTheStoredCompositionAgain)
{
    // The scene has to be registered before it can be loaded by its name.
    Game::BattleTools::TeamComposerScene::Register(runtime->Scenes());
    ASSERT_NE(runtime->Scenes().LoadScene(std::string(Game::BattleTools::TeamComposerScene::sceneName)), nullptr);
    // The only place in these tests where frames are needed: the loaded scene gets three steps to
    // start and show its composer.
    for (int i = 0; i < 3; ++i) static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(0.02f);
    auto* showcase = Engine::GameObject::Find("TeamComposer")->GetComponent<Game::BattleTools::TeamComposerShowcase>();
    ASSERT_NE(showcase, nullptr);
    // This is the scene's own composer, not the one that SetUp built; the fixture's dialog is not
    // displayed in this test.
    DebugTeamsSelectionDialog& composer = *showcase->dialog;
    ASSERT_TRUE(composer.GetGameObject().ActiveInHierarchy());
    Add(*composer.player, "un_dog");
    Add(*composer.player, "un_dog");
    Add(*composer.enemy, "en_bandit_melee");
    composer.userLevelInputField->SetText("5");
    composer.startButton->Click();
    // The text sums up the composition: two pets against one monster, no hero cards, user level 5,
    // and a dash where no dump id is set.
    EXPECT_EQ(showcase->LastHandOver(), "Composed start: 2 vs 1, cards 0, level 5, dump -");
    // No frame is stepped after the click, so the composer is shown again within the hand-over
    // itself.
    EXPECT_TRUE(composer.GetGameObject().ActiveSelf());
    EXPECT_TRUE(std::filesystem::exists(composer.FilePath()));
    // Both pets are back in the column, equal kinds included, so a repeated kind is stored as two
    // entries.
    EXPECT_EQ(composer.player->Entries().size(), 2u);
    EXPECT_EQ(composer.userLevelInputField->GetText(), "5");
}

} // namespace
