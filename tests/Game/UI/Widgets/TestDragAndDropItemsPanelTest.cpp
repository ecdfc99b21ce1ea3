/*
 * Runs the drag and drop test scene from its entry point and compares the panel's slots, read as
 * lines of text, with the lines expected for a given item count. Set-up registers and loads the
 * scene and finds the entry component; a test then needs two frames before the entry's first fill
 * is in place. After that, clicks go either through the real buttons or straight to
 * Button_Clicked. Whether a trailing empty slot appears depends on the shared random generator, so
 * tests either strip that slot or fix the seed.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Game/UI/Widgets/DragAndDrop/Tests/TestDragAndDropItemsPanel.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using namespace Game::Subsystems::DragAndDropItemsPanel::Tests;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

class TestDragAndDropItemsPanelTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        TestDragAndDropItemsPanelEntryPoint::Register(runtime->Scenes());
        // The scene must be registered before it can be loaded by name. A failed assertion here
        // ends the set-up and the test body is skipped, so no test runs with a null entry.
        ASSERT_TRUE(runtime->Scenes().LoadScene(TestDragAndDropItemsPanelEntryPoint::sceneName));
        Engine::GameObject* root = Engine::GameObject::Find("DragAndDropTest");
        ASSERT_NE(root, nullptr);
        entry = root->GetComponent<TestDragAndDropItemsPanelEntryPoint>();
        ASSERT_NE(entry, nullptr);
    }

    // What the slots in use show, in order: "<slot text>: <item text>" or the slot's text alone.
    std::vector<std::string> Slots() const
    {
        std::vector<std::string> shown;
        for (TestItemContainer* slot : entry->panel->ItemContainerArr()) {
            std::string line = slot->CurArgs().Data.Text;
            // A slot without an item adds nothing after its own text, which is how the extra slot
            // reads as plain "Container Last Empty".
            if (TestItem* item = slot->Item()) line += ": " + std::string(item->text->GetText());
            shown.push_back(line);
        }
        return shown;
    }
    // Filled(2) gives "Container 0: item 0" and "Container 1: item 1"; Filled(0) gives an empty
    // list.
    static std::vector<std::string> Filled(int count)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back("Container " + std::to_string(i) + ": item " + std::to_string(i));
        return lines;
    }

    TestDragAndDropItemsPanelEntryPoint* entry = nullptr;
};

// The scene starts with five items, one frame after its start and never with the extra empty slot; each button
// then refills the panel with its count, the buttons labelled with their objects' names.
TEST_F(TestDragAndDropItemsPanelTest, TheSceneStartsWithFiveItemsAndEachButtonRefillsThePanelWithItsCount)
{
    // The logger is enabled before the first frame because the message checked below is written
    // during the entry's start.
    Game::Logger::EnableLoggers({"TestDragAndDropItemsPanelEntryPoint"});
    TestSupport::LogCapture log;
    Frame();
    EXPECT_TRUE(Slots().empty()) << "the entry's start waits a frame";
    Frame();
    EXPECT_EQ(entry->ButtonClickedCounter(), 1);
    EXPECT_EQ(Slots(), Filled(5));
    EXPECT_THAT(log.Messages(Engine::LogType::Log),
                Contains(HasSubstr("Button_Clicked: index=3, new buttonClickedCounter=1")));

    // Index 3 holds 5, which is why the click made at the start is logged with index=3 and fills
    // five items.
    const int counts[] = {0, 1, 2, 5, 11, 30};
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        Engine::Button& button = *entry->buttons[static_cast<std::size_t>(index)];
        EXPECT_EQ(std::string(button.GetGameObject().GetComponentInChildren<Engine::Text>()->GetText()),
                  std::to_string(counts[index]));
        button.Click();
        std::vector<std::string> shown = Slots();
        // The random extra slot is dropped when present, so the comparison does not depend on the
        // draw. For index 0 the list is then empty either way.
        if (!shown.empty() && shown.back() == "Container Last Empty") shown.pop_back();
        EXPECT_EQ(shown, Filled(counts[index]));
    }
    // One click from the start plus the six in the loop.
    EXPECT_EQ(entry->ButtonClickedCounter(), 7);
}

// From the second click on, a draw above one half adds the empty slot last; below or at it adds none.
TEST_F(TestDragAndDropItemsPanelTest, FromTheSecondClickADrawAboveOneHalfAddsAnEmptySlotLast)
{
    Frame();
    Frame();
    bool seenEmpty = false;
    bool seenWithout = false;
    for (int seed = 0; seed < 16 && !(seenEmpty && seenWithout); ++seed) {
        // The seed is set twice: once to read the draw in advance, and again to rewind the
        // generator so that the click meets the same value.
        Engine::Random::InitState(seed);
        const float draw = Engine::Random::Value();
        Engine::Random::InitState(seed);
        // Index 0 asks for no items, so the list holds the extra slot alone or nothing at all.
        entry->Button_Clicked(0);
        const bool empty = draw > 0.5f;
        EXPECT_EQ(Slots(), empty ? std::vector<std::string>{"Container Last Empty"} : std::vector<std::string>{});
        (empty ? seenEmpty : seenWithout) = true;
    }
    // Without this the loop could pass having met one outcome alone; it tries up to 16 seeds and
    // stops once both have been seen.
    EXPECT_TRUE(seenEmpty && seenWithout);
}

TEST_F(TestDragAndDropItemsPanelTest, AnIndexOutsideTheButtonsFailsNamingIt)
{
    Frame();
    Frame();
    // The valid indices are 0 to 5, so 6 is the first one outside. The slots are saved to show
    // that the refused click leaves the panel as it was.
    const std::vector<std::string> before = Slots();
    try {
        entry->Button_Clicked(6);
        FAIL() << "index 6 was taken";
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "bad index=6");
    }
    EXPECT_EQ(Slots(), before);
}

} // namespace
