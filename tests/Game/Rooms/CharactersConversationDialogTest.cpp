/*
 * Drives the conversation dialog tap by tap and checks its bubbles, button text, speaker
 * animation, camera moves and queue of waiting conversations. The fixture builds the dialog in the
 * container, swaps in a camera that records its calls, and counts ended conversations through a
 * subscription. A test passes lines to Display, and the next frame shows the first one. Each tap
 * then adds one line, so a conversation of n lines needs n - 1 taps to show them all and one more
 * to end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Camera/States/CameraStateData.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialogBuild.h"
#include "Game/UI/Framework/GameDialogFixtures.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Dialogs::CharactersConversationDialog;
using Game::Dialogs::MessageView;
using MessageData = Game::ICharactersConversationDialog::MessageData;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

// What the camera was asked, in order: "apply <duration>" and "pop <duration>".
class RecordingCamera final : public Game::Dialogs::IConversationCamera {
public:
    void Apply(std::shared_ptr<const Game::Camera::ICameraStateData>, const void* requester, float duration) override
    {
        // to_string writes 0.4f as "0.400000", and the first three characters leave "0.4", so the
        // expected calls can be compared as plain text.
        calls.push_back("apply " + std::to_string(duration).substr(0, 3));
        requesters.push_back(requester);
    }
    void Pop(const void*, float duration) override { calls.push_back("pop " + std::to_string(duration).substr(0, 3)); }
    std::vector<std::string> calls;
    std::vector<const void*> requesters;
};

// The dialog as the game builds it, the camera recorded.
class CharactersConversationDialogTest : public GameDialogTest {
protected:
    void SetUp() override
    {
        GameDialogTest::SetUp();
        // The language file has to be written before Init("RU"), since the button texts checked
        // below come from its keys. The values are lower case while the button is expected to read
        // "Ok" and "Next".
        WriteFile(resources.Path() / "Localization" / "LangRU.json", R"({"ok": "ok", "next": "next"})");
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("RU");
        camera = std::make_shared<RecordingCamera>();
        dialog = &Game::Dialogs::CharactersConversationDialogBuild::Build(*container);
        dialog->SetCamera(camera);
        // The subscription is kept in a member so that it lasts through the test body, and the
        // counter it raises belongs to the same fixture.
        hidedWatch = dialog->ConversationEnded().Subscribe([this] { ++hides; });
    }

    // Such a line has no character view, animation or camera state, so it yields a bubble and
    // nothing else.
    static MessageData Line(const std::string& kind, const std::string& key = "line")
    {
        MessageData line;
        line.CharacterKind = kind;
        line.LangKind = key;
        return line;
    }
    static std::shared_ptr<const Game::Camera::ICameraStateData> State()
    {
        const Game::Camera::TransformBaseData pose({}, {}, {1, 1, 1});
        return std::make_shared<Game::Camera::CameraStateData>(40.0f, pose, pose);
    }
    // Gives the line a live ObjectAnimations on an object of its own, so the dialog has a speaker
    // to animate. The camera state is added on request, which lets a test choose the lines that
    // move the camera.
    MessageData Spoken(const std::string& kind, bool withCamera)
    {
        MessageData line = Line(kind);
        auto* object = Engine::GameObject::Create(kind, container->GetTransform());
        line.CharacterView = object->AddComponent<Game::Playables::ObjectAnimations>();
        line.TalkAnimation = "talk";
        if (withCamera) line.CameraStateData = State();
        return line;
    }
    void TapAll(int taps)
    {
        // A frame follows each click so that the dialog deals with one tap before it gets the
        // next.
        for (int i = 0; i < taps; ++i) {
            dialog->GetParts().button->Click();
            Frame();
        }
    }
    std::vector<int> Chains() const
    {
        std::vector<int> chains;
        for (const MessageView* bubble : dialog->Bubbles()) chains.push_back(bubble->CurrentModel().IndexInChain);
        return chains;
    }

    CharactersConversationDialog* dialog = nullptr;
    std::shared_ptr<RecordingCamera> camera;
    Engine::Subscription hidedWatch;
    int hides = 0;
};

TEST_F(CharactersConversationDialogTest, ChainsBackgroundsAvatarsAndMirroringFollowTheSpeakers)
{
    dialog->Display({"a"}, {"b"}, {Line("a"), Line("a"), Line("a"), Line("b"), Line("a")});
    Frame();
    ASSERT_EQ(dialog->Bubbles().size(), 1u);
    TapAll(4);
    // The index counts lines in a row by one speaker and starts over when the speaker changes: a,
    // a, a, b, a gives 0, 1, 2, 0, 0.
    EXPECT_THAT(Chains(), ElementsAre(0, 1, 2, 0, 0));
    std::vector<bool> avatars;
    std::vector<bool> firstBackgrounds;
    std::vector<float> mirrored;
    for (const MessageView* bubble : dialog->Bubbles()) {
        avatars.push_back(bubble->GetParts().iconPanel->ActiveSelf());
        firstBackgrounds.push_back(bubble->IsFirstInChainBackground());
        // The product of both scales is what the reader sees of the text: -1 for a turned bubble
        // times -1 for its text gives 1, the same as 1 times 1 on the other side.
        mirrored.push_back(bubble->GetGameObject().GetTransform().LocalScale().x *
                           bubble->GetParts().text->GetGameObject().GetTransform().LocalScale().x);
    }
    // The avatar stands only at the start of a chain, where the index is 0. The background follows
    // another rule: of the three bubbles in the first chain, only the middle one goes without the
    // first-in-chain look.
    EXPECT_THAT(avatars, ElementsAre(true, false, false, true, true));
    EXPECT_THAT(firstBackgrounds, ElementsAre(true, false, true, true, true));
    // The other side's bubble is turned over, its text turned back: it reads the right way on both sides.
    EXPECT_EQ(dialog->Bubbles()[3]->GetGameObject().GetTransform().LocalScale().x, -1.0f);
    EXPECT_THAT(mirrored, ::testing::Each(1.0f));
    EXPECT_EQ(dialog->GetParts().buttonText->GetText(), "Ok");
    EXPECT_EQ(dialog->Bubbles()[0]->IconSprite(), Game::GlobalUIConstants::GetCharacterAvatarName_Normal("a"));
}

TEST_F(CharactersConversationDialogTest, OpacitiesCountFromTheNewestAndAnEmptyTableIsOpaque)
{
    using Game::Dialogs::CharactersConversationDialogTypes::Opacity;
    std::vector<MessageData> lines(6, Line("a"));
    dialog->Display({}, {}, lines);
    Frame();
    TapAll(5);
    std::vector<float> alphas;
    for (const MessageView* bubble : dialog->Bubbles()) alphas.push_back(bubble->Alpha());
    // The bubbles are listed oldest first, so the newest is the 1.0 at the end. Going back, the
    // values fall to 0.6, 0.3, 0.1 and 0.05, and the sixth bubble stays at 0.05 instead of
    // vanishing.
    EXPECT_THAT(alphas, Pointwise(FloatEq(), std::vector<float>{0.05f, 0.05f, 0.1f, 0.3f, 0.6f, 1.0f}));
    EXPECT_EQ(Opacity({}, 0, 3), 1.0f);
    EXPECT_EQ(Opacity({0.5f}, 0, 3), 0.5f);
}

TEST_F(CharactersConversationDialogTest, TheCameraIsPoppedExactlyAsOftenAsItWasMoved)
{
    LogCapture log;
    MessageData noView = Line("a");
    noView.CameraStateData = State();
    // Two lines move the camera; one carries a state but has no speaker to talk, so it moves nothing.
    dialog->Display({"a"}, {"b"}, {Spoken("a", true), noView, Spoken("b", true)});
    Frame();
    TapAll(2);
    EXPECT_EQ(dialog->PushedCameraStates(), 2);
    // A refresh shows the same lines again without moving the camera again.
    dialog->Refresh();
    EXPECT_EQ(dialog->PushedCameraStates(), 2);
    // The camera is given the dialog's own address as requester, and the recorder keeps it as a
    // bare pointer just for this comparison.
    EXPECT_EQ(camera->requesters[0], dialog);
    TapAll(1);
    EXPECT_FALSE(dialog->IsShown());
    // The third tap closes the dialog and undoes both moves at once. The first pop takes no time
    // and only the last one takes 0.4, so there are as many pops as applies but a single visible
    // return.
    EXPECT_THAT(camera->calls, ElementsAre("apply 0.4", "apply 0.4", "pop 0.0", "pop 0.4"));
    EXPECT_EQ(hides, 1);
}

TEST_F(CharactersConversationDialogTest, ASecondConversationWaitsAndTheCameraGoesBackAtTheFinalHide)
{
    dialog->Display({}, {}, {Spoken("a", true)});
    Frame();
    // Called while the first conversation is still open, this one must wait: the bubble checked
    // below is still that of speaker a.
    dialog->Display({}, {}, {Line("b", "second"), Spoken("b", true)});
    Frame();
    ASSERT_EQ(dialog->Bubbles().size(), 1u);
    EXPECT_EQ(dialog->Bubbles()[0]->CurrentModel().CharacterKind, "a");
    TapAll(1);
    // The waiting one takes the place; the first has ended, the camera stays.
    EXPECT_TRUE(dialog->IsShown());
    // The end is announced for each conversation, not for the closing of the dialog, so the count
    // is already 1 while the dialog stays shown.
    EXPECT_EQ(hides, 1);
    ASSERT_EQ(dialog->Bubbles().size(), 1u);
    EXPECT_EQ(dialog->Bubbles()[0]->CurrentModel().LangKind, "second");
    EXPECT_THAT(camera->calls, ElementsAre("apply 0.4"));
    TapAll(2);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(hides, 2);
    // Both moves are popped here, although they came from different conversations. Popping at the
    // change between them would add a pop after the first apply.
    EXPECT_THAT(camera->calls, ElementsAre("apply 0.4", "apply 0.4", "pop 0.0", "pop 0.4"));
}

TEST_F(CharactersConversationDialogTest, AnEmptyConversationClosesAtTheFirstTapAndAGoneSpeakerOnlyLogs)
{
    dialog->Display({}, {}, {});
    Frame();
    EXPECT_TRUE(dialog->Bubbles().empty());
    // With no lines there is nothing to step through, so the very first tap closes the dialog.
    TapAll(1);
    EXPECT_FALSE(dialog->IsShown());

    LogCapture log;
    MessageData line = Spoken("a", false);
    // The line now refers to a speaker that existed and was destroyed, unlike a line that never
    // had one. The bubble still has to appear, and the loss is reported as an error instead of
    // thrown.
    Engine::Object::DestroyImmediate(&line.CharacterView->GetGameObject());
    dialog->Display({}, {}, {line});
    Frame();
    EXPECT_EQ(dialog->Bubbles().size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::Contains(::testing::HasSubstr("is destroyed")));
    // This overload brings no conversation to show, and the dialog refuses it with an exception.
    EXPECT_THROW(dialog->Display(true), Game::NotSupportedException);
}

TEST_F(CharactersConversationDialogTest, TheSpeakerTalksOnceAndAMissingAnimationOnlyLogs)
{
    LogCapture log;
    MessageData first = Spoken("a", false);
    MessageData second = Spoken("b", false);
    second.PostTalkAnimation = "idle_happy";
    Game::Playables::ObjectAnimations* speaker = first.CharacterView.Get();
    dialog->Display({}, {}, {first, second});
    Frame();
    EXPECT_EQ(dialog->GetParts().buttonText->GetText(), "Next");
    dialog->Refresh();
    // Refresh draws the current line again but must not start the talk a second time, so the count
    // stays at 1.
    EXPECT_EQ(speaker->PlayCount(), 1);
    EXPECT_EQ(speaker->RequestedName(), "talk");
    // The second speaker has no such idle here: its line shows and the failure is only logged.
    TapAll(1);
    EXPECT_EQ(dialog->Bubbles().size(), 2u);
    EXPECT_THAT(log.Messages(Engine::LogType::Warning), ::testing::Contains(::testing::HasSubstr("idle_happy")));
    // The button reads "Next" while further lines remain and "Ok" on the last one. With two lines,
    // a single tap changes it.
    EXPECT_EQ(dialog->GetParts().buttonText->GetText(), "Ok");
}

} // namespace
} // namespace TestSupport
