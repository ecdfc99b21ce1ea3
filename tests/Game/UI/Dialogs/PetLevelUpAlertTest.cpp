/*
 * Tests two pet pop-ups whose visibility is driven by animation events. The level-up alert is
 * filled and shown by Display, and its closing plays "hide", whose start event deactivates the
 * object. The unlock notice plays "show" once and is deactivated by the event at its end. When the
 * animator has no state that would raise the needed event, both go at once with a warning instead
 * of staying on screen. The fixtures build the objects by hand, bind the parts and then step
 * frames of 0.1 s.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Characters/PetDialogsClips.h"
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Dialogs::PetLevelUpAlert;
using Game::Dialogs::SkillUnlockedScript;
using Model = PetLevelUpAlert::StatItem::Model;

// Each text gets a child object of its own, so a search through the children finds the texts in
// the order they were added.
Engine::Text* AddText(Engine::GameObject& parent, const char* name)
{
    return Engine::GameObject::Create(name, parent.GetTransform())->AddComponent<Engine::Text>();
}

// An alert of three rows with its made animations, and a notice beside it; frames of 0.1 s.
class PetLevelUpAlertTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // Cleared before and after the test, so that a singleton set up by one test isn't met by
        // the next.
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::SetUp();
        // The table has to be written before Init loads it. Its values are in lower case, so the
        // expected "Сила" also shows that the alert raises the first letter.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"close": "закрыть", "alert_pet_levelup_title": "новый уровень", "strength": "сила",
                      "health": "здоровье"})");
        Game::Translator::Singleton().Init("RU");
        Engine::GameObject& object = *Engine::GameObject::Create("Alert");
        object.SetActive(false);
        animator = object.AddComponent<Engine::Animator>();
        animator->SetController(Game::Dialogs::PetDialogsClips::LevelUpAlert());
        Engine::GameObject& panel = *Engine::GameObject::Create("Stats", object.GetTransform());
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& row = *Engine::GameObject::Create("Row" + std::to_string(i), panel.GetTransform());
            auto* item = row.AddComponent<PetLevelUpAlert::StatItem>();
            // A braced list is evaluated from left to right, so the children are created as Name,
            // Delta, Total; Rows() reads them by that position.
            item->Bind({AddText(row, "Name"), AddText(row, "Delta"), AddText(row, "Total")});
        }
        close = Engine::GameObject::Create("Close", object.GetTransform())->AddComponent<Engine::Button>();
        background = Engine::GameObject::Create("Bg", object.GetTransform())->AddComponent<Engine::Button>();
        alert = object.AddComponent<PetLevelUpAlert>();
        alert->Bind({animator, AddText(object, "Title"), AddText(object, "Level"), &panel.GetTransform(), close,
                     AddText(close->GetGameObject(), "Text"), background});
    }
    void TearDown() override
    {
        RuntimeTest::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Translator::Singleton().ClearAll();
    }
    void Run(float seconds)
    {
        // The small margin absorbs the rounding of repeated 0.1f sums, which could otherwise add a
        // frame: 0.5 gives 5 frames.
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f) Frame(0.1f);
    }
    bool Shown() const { return alert->GetGameObject().ActiveSelf(); }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const auto& item : alert->StatItems()) {
            // Spare rows are only deactivated and may still hold old texts, so they are left out.
            if (!item->GetGameObject().ActiveSelf()) continue;
            auto texts = item->GetGameObject().GetComponentsInChildren<Engine::Text>();
            rows.push_back(texts.at(0)->GetText() + " " + texts.at(1)->GetText() + " " + texts.at(2)->GetText());
        }
        return rows;
    }

    // Must stay declared before root, which takes its path on construction and is destroyed first.
    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
    Engine::Animator* animator = nullptr;
    Engine::Button* close = nullptr;
    Engine::Button* background = nullptr;
    PetLevelUpAlert* alert = nullptr;
};

TEST_F(PetLevelUpAlertTest, RowsShowTheSignedGainAndTheTotalAndSpareRowsHide)
{
    alert->Display(7, {{"strength", 5, 120}, {"health", -3, 40}});
    EXPECT_TRUE(Shown());
    // Two models for three bound rows: the third row must be hidden and so is missing from the
    // list.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Сила: +5 (120)", "Здоровье: -3 (40)"}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "show");

    // No rows at all still shows the level; a zero gain reads 0.
    alert->Display(8, {});
    EXPECT_TRUE(Rows().empty());
    alert->Display(8, {{"strength", 0, 10}});
    // A zero gain has no plus sign, unlike +5 above.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Сила: 0 (10)"}));
    auto texts = alert->GetGameObject().GetComponentsInChildren<Engine::Text>(true);
    std::vector<std::string> fixed;
    for (auto* text : texts)
        if (text->GetGameObject().Name() == "Title" || text->GetGameObject().Name() == "Level" ||
            text->GetGameObject().Name() == "Text")
            fixed.push_back(text->GetText());
    // The order follows the hierarchy: the close button was created before Bind's list added Title
    // and Level, so its text comes first.
    EXPECT_EQ(fixed, (std::vector<std::string>{"Закрыть", "Новый уровень", "8"}));
}

TEST_F(PetLevelUpAlertTest, EitherCloseButtonPlaysHideWhoseStartTakesTheAlertDown)
{
    for (Engine::Button* button : {close, background}) {
        alert->Display(2, {{"strength", 1, 11}});
        Run(0.5f);
        button->Click();
        // The click only switches the state to "hide"; the start event that takes the alert down
        // comes with the next frame.
        EXPECT_TRUE(Shown()) << button->GetGameObject().Name();
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "hide");
        Frame(0.1f);
        EXPECT_FALSE(Shown()) << button->GetGameObject().Name();
    }
    // The start event of another animation leaves it up.
    alert->Display(2, {});
    alert->Call_AnimationStarted();
    EXPECT_TRUE(Shown());
    // Without the animation it goes at once.
    alert->Hide(false);
    EXPECT_FALSE(Shown());
}

TEST_F(PetLevelUpAlertTest, AnAnimatorWithoutAHideThatEndsItGoesAtOnceWithAWarning)
{
    // This controller has no "hide" that calls back, so waiting for the event would leave the
    // alert up for good.
    animator->SetController(Game::Dialogs::PetDialogsClips::UpgradeNotice());
    alert->Display(2, {});
    // Starts after Display, so only the warning of the click is counted.
    LogCapture log;
    close->Click();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because no state 'hide' calling Call_AnimationStarted"), 1);
}

// The animator is bound without a controller, and each test sets the one it needs or tries the
// notice with none.
class SkillUnlockedScriptTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::GameObject& object = *Engine::GameObject::Create("Notice");
        object.SetActive(false);
        animator = object.AddComponent<Engine::Animator>();
        text = AddText(object, "Text");
        notice = object.AddComponent<SkillUnlockedScript>();
        notice->Bind({text, animator});
    }
    void Run(float seconds)
    {
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f) Frame(0.1f);
    }

    Engine::Animator* animator = nullptr;
    Engine::Text* text = nullptr;
    SkillUnlockedScript* notice = nullptr;
};

TEST_F(SkillUnlockedScriptTest, TheNoticePlaysOnceAndItsEndHidesIt)
{
    animator->SetController(Game::Dialogs::PetDialogsClips::UpgradeNotice());
    notice->Display("Новый ранг");
    EXPECT_EQ(text->GetText(), "Новый ранг");
    Run(1.1f);
    EXPECT_TRUE(notice->GetGameObject().ActiveSelf());
    // The notice is still up after 11 frames and gone after 13, so its "show" ends between 1.1 s
    // and 1.3 s.
    Run(0.2f);
    EXPECT_FALSE(notice->GetGameObject().ActiveSelf());
}

TEST_F(SkillUnlockedScriptTest, ANoticeWhoseShowNeverEndsHidesAtOnceWithAWarning)
{
    LogCapture log;
    notice->Display("без анимации");
    EXPECT_FALSE(notice->GetGameObject().ActiveSelf());
    animator->SetController(Game::Dialogs::PetDialogsClips::LevelUpAlert());
    notice->Display("show без конца");
    EXPECT_FALSE(notice->GetGameObject().ActiveSelf());
    // One warning comes from the animator without a controller, the other from a controller whose
    // "show" exists but never calls the completion.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because no state 'show' calling Call_ShowAnimCompleted"), 2);
}

} // namespace
} // namespace TestSupport
