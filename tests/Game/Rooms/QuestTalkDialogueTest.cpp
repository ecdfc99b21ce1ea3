/*
 * Drives the quest talk panel through whole conversations: lines shown, a branch picked, failures
 * skipped and queued requests played in turn. The fixture wires a panel by hand, writes a
 * branching conversation and records each closing. Requests go in by ShowDialog, and the tests
 * move on with SelectResponce or a click on the next button. When a conversation ends or fails,
 * the panel reports the closing and takes the next request from its queue.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConversationFiles.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Rooms/Dialogue/DialoguePanels.h"
#include "Game/Rooms/Dialogue/QuestTalkDialogue.h"
#include "Support/LogCapture.h"

namespace {

using namespace Game::Quests::UI::DialogueSystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The panel with its subtitle (name and text), its next button and its answers' panel, each on its own object.
class QuestTalkDialogueTest : public TestSupport::ConversationFilesTest {
protected:
    void SetUp() override
    {
        ConversationFilesTest::SetUp();
        // The panel shows a speaker by a name key made from the kind: speaker 2 appears as
        // "ch_jess_name".
        Speakers(R"({"Id": 2, "Kind": "ch_jess"}, {"Id": 1, "Kind": "ch_onyra"})");
        Engine::GameObject* root = Engine::GameObject::Create("Talk");
        talk = root->AddComponent<QuestTalkDialogue>();
        Engine::GameObject* subtitleObject = Engine::GameObject::Create("Subtitle", root->GetTransform());
        subtitle = subtitleObject->AddComponent<SubtitlePanel>();
        subtitle->speakerName = Engine::Ref<Engine::Text>(
            Engine::GameObject::Create("Name", subtitleObject->GetTransform())->AddComponent<Engine::Text>());
        subtitle->subtitle = Engine::Ref<Engine::Text>(
            Engine::GameObject::Create("Line", subtitleObject->GetTransform())->AddComponent<Engine::Text>());
        next = Engine::GameObject::Create("Next", root->GetTransform())->AddComponent<Engine::Button>();
        answers = Engine::GameObject::Create("Answers", root->GetTransform())->AddComponent<ResponcePanel>();
        talk->subtitlePanel = Engine::Ref<SubtitlePanel>(subtitle);
        talk->nextButton = Engine::Ref<Engine::Button>(next);
        talk->responcePanel = Engine::Ref<ResponcePanel>(answers);
        // The frame runs once all the references are set, so the panel starts with its parts in
        // place.
        Frame();
        // Stores whether the panel still counted as running at the moment of closing. A recorded
        // false shows that the state was updated before the listeners were told.
        closing = talk->OnClose().Subscribe([this] { closes.push_back(talk->IsRunning()); });
        choices = answers->OnSelectResponce().Subscribe(
            [this](const Dialogue::Choice& choice) { offered.push_back(choice.id); });
        // 0 -> 1 (jess) -> {2, 3} -> 4 (onyra) after 3
        Dialogs("Talk", Line("Start", 0, -1, "1") + "," + Line("Start", 1, 2, "2, 3", R"("dialogue": "Help?")") + "," +
                            Line("Start", 2, 1, "", R"("dialogue": "No.")") + "," +
                            Line("Start", 3, 1, "4", R"("dialogue": "Yes.")") + "," +
                            Line("Start", 4, 2, "", R"("dialogue": "Thanks!")"));
    }
    // Speaker and line in one string, so a single comparison catches a text paired with the wrong
    // name.
    std::string Shown() const { return subtitle->speakerName->GetText() + ": " + subtitle->subtitle->GetText(); }

    QuestTalkDialogue* talk = nullptr;
    SubtitlePanel* subtitle = nullptr;
    Engine::Button* next = nullptr;
    ResponcePanel* answers = nullptr;
    std::vector<bool> closes;
    std::vector<int> offered;
    Engine::Subscription closing, choices;
};

TEST_F(QuestTalkDialogueTest, ShowsTheLinesOwnTextAndLetsThePlayerPickABranch)
{
    talk->ShowDialog("Quests/Dialogs/Talk", QuestTalkDialogue::QuestDialogKind::Start);
    EXPECT_TRUE(talk->GetGameObject().ActiveSelf());
    // Entry 0 has no speaker and is passed over; entry 1 is the first line on screen.
    EXPECT_EQ(Shown(), "ch_jess_name: Help?");
    // The line after it branches: the answers at once, the next button away.
    EXPECT_TRUE(answers->GetGameObject().ActiveSelf());
    EXPECT_FALSE(next->GetGameObject().ActiveSelf());
    Dialogue::Choice yes;
    // Only the id is set, since it picks the branch: 3 is "Yes.", which leads on to entry 4, while
    // 2 would lead nowhere.
    yes.id = 3;
    talk->SelectResponce(yes);
    EXPECT_FALSE(answers->GetGameObject().ActiveSelf());
    EXPECT_TRUE(next->GetGameObject().ActiveSelf());
    // The answer's text was its button's: the line after it follows.
    EXPECT_EQ(Shown(), "ch_jess_name: Thanks!");
    EXPECT_THAT(closes, IsEmpty());
    // Nothing follows entry 4, so this click ends the conversation instead of turning to another
    // line.
    next->Click();
    EXPECT_THAT(closes, ElementsAre(false));
    EXPECT_FALSE(talk->GetGameObject().ActiveSelf());
    EXPECT_THAT(talk->Queue(), IsEmpty());
}

TEST_F(QuestTalkDialogueTest, AMissingFileOrEntryIsLoggedClosedAndTheNextQueuedOneRuns)
{
    TestSupport::LogCapture log;
    talk->ShowDialog("Quests/Dialogs/Nope", "Start");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not Found dialogs for quest : Quests/Dialogs/Nope"));
    // A failed request is closed like a finished one, so whoever waits for the closing is not left
    // hanging.
    EXPECT_THAT(closes, ElementsAre(false));
    Dialogs("Two", Line("Start", 0, -1, "1") + "," + Line("Start", 1, 2, "", R"("dialogue": "A.")"));
    // Starts at once, as the failed request left the panel free. The two requests after it have to
    // wait.
    talk->ShowDialog("Quests/Dialogs/Two", "Start");
    // All of Talk's entries are of the kind Start, so this request finds the file but no
    // conversation in it.
    talk->ShowDialog("Quests/Dialogs/Talk", "Close");
    talk->ShowDialog("Quests/Dialogs/Two", "Start");
    EXPECT_EQ(Shown(), "ch_jess_name: A.");
    // One click does three things: it closes the first request, lets the missing "Close" fail and
    // close in its turn, and starts the last one.
    next->Click();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not found dialog Close in dialogs Quests/Dialogs/Talk"));
    // The second request of the same pair waited behind the others and plays again.
    EXPECT_TRUE(talk->IsRunning());
    EXPECT_EQ(Shown(), "ch_jess_name: A.");
    next->Click();
    // Nope, Two, the missing Close and Two again: each request closes exactly once, whether or not
    // it was shown.
    EXPECT_EQ(closes.size(), 4u);
    EXPECT_THAT(talk->Queue(), IsEmpty());
}

} // namespace
