/*
 * Tests a card view that is put together by hand instead of by the dialog. SetUp creates the
 * objects, three sequences of half a second and an animator with tap states, then hands them to
 * the card as its parts. Display, Open and PlayTap are then checked by which containers are active
 * and which sequence plays. At rest the closed or opened sequence runs, while an opening or a tap
 * interrupts it and leads back to the resting one.
 */
#include <gmock/gmock.h>

#include "BoosterDialogFixture.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/UI/Dialogs/Boosters/BoosterCardView.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"

namespace TestSupport {
namespace {

using Game::Dialogs::BoosterCardView;
namespace Types = Game::Dialogs::BoosterCardViewTypes;

// The earlier card view with its three sequences, the tap states and every content's parts.
class BoosterCardViewTest : public BoosterDialogTest {
protected:
    void SetUp() override
    {
        BoosterDialogTest::SetUp();
        Engine::GameObject& object = Child("Card");
        // The object stays inactive until its parts are wired, so the card is first activated with
        // a complete set. The activation at the end of SetUp has to remain the last step.
        object.SetActive(false);
        card = object.AddComponent<BoosterCardView>();
        auto& parts = card->GetParts();
        parts.contentRoot = Engine::Ref<Engine::GameObject>(&Child("Content", &object));
        parts.closedSequence = Sequence(object, "Closed");
        parts.openingSequence = Sequence(object, "Opening");
        parts.openedSequence = Sequence(object, "Opened");
        parts.backSideBackground = ImageOn(Child("Back", &object));
        parts.petBackSideContainer = Engine::Ref<Engine::GameObject>(&Child("PetBack", &object));
        // The image sits on the container itself, so switching the container off hides the
        // background too. The level text below is attached in the same way.
        parts.petBackSideBackground = ImageOn(*parts.petBackSideContainer);
        parts.newText = TextOn(Child("New", &object));
        parts.cardsCountText = TextOn(Child("Count", &object));
        parts.descriptionText = TextOn(Child("Description", &object));
        parts.cardsCountCallCardColor = Engine::Color{1, 0, 0, 1};
        parts.callCardContainer = Engine::Ref<Engine::GameObject>(&Child("CallCard", &object));
        parts.petRelatedContainer = Engine::Ref<Engine::GameObject>(&Child("PetRelated", &object));
        parts.abilityIcon = ImageOn(Child("Ability", &*parts.petRelatedContainer));
        parts.petAvatarContainer = Engine::Ref<Engine::GameObject>(&Child("Avatar", &*parts.petRelatedContainer));
        parts.levelContainer = Engine::Ref<Engine::GameObject>(&Child("Level", &*parts.petRelatedContainer));
        parts.levelText = TextOn(*parts.levelContainer);
        parts.resourceContainer = Engine::Ref<Engine::GameObject>(&Child("Resource", &object));
        parts.resourceAmountText = TextOn(Child("Amount", &*parts.resourceContainer));
        auto* animator = object.AddComponent<Engine::Animator>();
        auto controller = std::make_shared<Engine::AnimatorController>();
        auto& layer = controller->AddLayer("Base");
        // The tap states take their names from the card's own constants, so that PlayTap finds
        // them in this controller.
        for (const char* state : {"idle", BoosterCardView::tapState, BoosterCardView::tapOpenedState}) {
            auto clip = std::make_shared<Engine::AnimationClip>();
            clip->SetName(state);
            // The tap lasts as long as this clip; the tap test waits enough frames for 0.3 s to
            // pass.
            clip->SetLength(0.3f);
            controller->AddState(layer, state, clip, false);
        }
        animator->SetController(controller);
        parts.animator = Engine::Ref<Engine::Animator>(animator);
        object.SetActive(true);
    }
    // Without a parent the object goes under the fixture's container.
    Engine::GameObject& Child(const char* name, Engine::GameObject* parent = nullptr)
    {
        return *Engine::GameObject::Create(name, (parent ? *parent : *container).GetTransform());
    }
    static Engine::Ref<Engine::Image> ImageOn(Engine::GameObject& object)
    {
        return Engine::Ref<Engine::Image>(object.AddComponent<Engine::Image>());
    }
    static Engine::Ref<Engine::Text> TextOn(Engine::GameObject& object)
    {
        return Engine::Ref<Engine::Text>(object.AddComponent<Engine::Text>());
    }
    // Creates a director whose only clip exists to give the timeline a length of 0.5 s. With no
    // clip it would end at once, and the checks for a playing sequence would have nothing to see.
    static Engine::Ref<Engine::Director> Sequence(Engine::GameObject& parent, const char* name)
    {
        Engine::GameObject& object = *Engine::GameObject::Create(name, parent.GetTransform());
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        timeline->CreateTrack<Engine::ControlTrack>("Length").CreateDefaultClip().SetDuration(0.5);
        auto* director = object.AddComponent<Engine::Director>();
        // Keeps the sequence silent when the object is activated, so that a playing director was
        // started by the card.
        director->SetPlayOnAwake(false);
        director->SetTimeline(std::move(timeline));
        return Engine::Ref<Engine::Director>(director);
    }
    // The content may be null; the closed card below is made that way, by setting Closed on the
    // result.
    static Types::Model Opened(std::shared_ptr<const Types::AbstractContent> content)
    {
        Types::Model model;
        model.Id = 1;
        model.Kind = "bc_dev";
        model.Closed = false;
        model.BackSideBackground = "ca_gold.boosters.ui";
        model.FrontSideBackground = "card_common_bg.boosters.ui";
        model.Content = std::move(content);
        return model;
    }
    bool Playing(const Engine::Ref<Engine::Director>& sequence) const { return sequence->IsPlaying(); }

    BoosterCardView* card = nullptr;
};

TEST_F(BoosterCardViewTest, EachContentShowsItsOwnPart)
{
    auto call = std::make_shared<Types::CallCardContent>();
    call->PackSize = 3;
    auto resource = std::make_shared<Types::ResourceContent>();
    resource->Amount = 250;
    auto pet = std::make_shared<Types::PetRelatedContent>();
    pet->SubType = Types::PetRelatedContentSubType::Pet;
    pet->Level = 4;
    pet->PackSize = 2;
    struct ContentCase {
        std::shared_ptr<const Types::AbstractContent> content;
        bool call, pet, resource, isNew;
    };
    const ContentCase cases[] = {
        {call, true, false, false, true}, {pet, false, true, false, false}, {resource, false, false, true, false}};
    auto& parts = card->GetParts();
    // One card shows the three contents in turn, so each display also has to hide what the
    // previous one left active.
    for (const auto& c : cases) {
        card->Display(Opened(c.content));
        // Used only as the label that tells which content failed.
        const int type = static_cast<int>(c.content->Type());
        EXPECT_EQ(parts.callCardContainer->ActiveSelf(), c.call) << type;
        EXPECT_EQ(parts.petRelatedContainer->ActiveSelf(), c.pet) << type;
        EXPECT_EQ(parts.resourceContainer->ActiveSelf(), c.resource) << type;
        EXPECT_EQ(parts.newText->GetGameObject().ActiveSelf(), c.isNew) << type;
        EXPECT_TRUE(Playing(parts.openedSequence)) << type;
    }
    // The loop ended with the resource, so the call card is displayed again to read its texts. Its
    // pack size of 3 is shown as an amount in the call card's own colour.
    card->Display(Opened(call));
    EXPECT_EQ(parts.cardsCountText->GetText(), Game::GlobalUIConstants::FormatAmountX(3));
    EXPECT_EQ(parts.cardsCountText->GetColor(), parts.cardsCountCallCardColor);
    card->Display(Opened(pet));
    EXPECT_EQ(parts.levelText->GetText(), "4");
    // With the sub type Pet the avatar is shown and the ability icon is not, though both lie in
    // the same container.
    EXPECT_FALSE(parts.abilityIcon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.petAvatarContainer->ActiveSelf());
}

TEST_F(BoosterCardViewTest, OpenPlaysTheOpeningOnceThenTheOpenedSequence)
{
    auto& parts = card->GetParts();
    // Starts from the opened model and only sets Closed, so the later Open changes the state of
    // the card and fills in its content.
    Types::Model closed = Opened(nullptr);
    closed.Closed = true;
    card->Display(closed);
    EXPECT_TRUE(Playing(parts.closedSequence));
    EXPECT_TRUE(parts.backSideBackground->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.petBackSideContainer->ActiveSelf());
    card->Open(Opened(std::make_shared<Types::CallCardContent>()));
    EXPECT_TRUE(Playing(parts.openingSequence));
    EXPECT_FALSE(Playing(parts.closedSequence));
    EXPECT_FALSE(Playing(parts.openedSequence));
    // Enough frames to outlast the 0.5 s opening, after which the card itself starts the opened
    // sequence.
    Frames(35);
    EXPECT_FALSE(Playing(parts.openingSequence));
    EXPECT_TRUE(Playing(parts.openedSequence)) << "the opening's end leads to the opened sequence";
    // The opening belongs to the call of Open and not to the model, so showing the same model
    // again goes directly to the opened sequence.
    card->Refresh();
    EXPECT_FALSE(Playing(parts.openingSequence)) << "a refresh does not open again";
    EXPECT_TRUE(Playing(parts.openedSequence));
}

TEST_F(BoosterCardViewTest, ATapPlaysItsStateThenTheIdleSequenceAndAHideStopsTheWait)
{
    auto& parts = card->GetParts();
    card->Display(Opened(std::make_shared<Types::CallCardContent>()));
    card->PlayTap();
    EXPECT_FALSE(Playing(parts.openedSequence)) << "the tap stops the sequences";
    // The displayed model is opened, so the tap uses the state for opened cards.
    EXPECT_EQ(parts.animator->GetCurrentAnimatorStateInfo(0).name, BoosterCardView::tapOpenedState);
    Frames(30);
    EXPECT_FALSE(card->IsTapRunning());
    EXPECT_TRUE(Playing(parts.openedSequence));
    // A second tap is started so that the card is hidden while its wait is still running;
    // otherwise the last check would pass for a tap that had simply ended.
    card->PlayTap();
    ASSERT_TRUE(card->IsTapRunning());
    card->GetGameObject().SetActive(false);
    EXPECT_FALSE(card->IsTapRunning());
}

TEST_F(BoosterCardViewTest, TheDescriptionShowsOnlyWhenAsked)
{
    Types::Model model = Opened(std::make_shared<Types::ResourceContent>());
    // The text is set in the model but stays hidden after Display; it needs SetDescriptionActive.
    model.Description = "gold 10";
    card->Display(model);
    EXPECT_FALSE(card->GetParts().descriptionText->GetGameObject().ActiveSelf());
    card->SetDescriptionActive(true);
    // The label joins the kind and the description of the model: bc_dev and gold 10 become
    // kind:bc_dev desc:gold 10.
    EXPECT_EQ(card->GetParts().descriptionText->GetText(), "kind:bc_dev desc:gold 10");
}

} // namespace
} // namespace TestSupport
