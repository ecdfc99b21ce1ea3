#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using namespace Game;

// Two owners can share a name, which lets the test tell identity apart from equal text. The name
// is what the warning prints.
class Owner final : public IBlockingKeyOwner {
public:
    explicit Owner(std::string name) : name(std::move(name)) {}
    std::string ToString() const override { return name; }

private:
    std::string name;
};

TEST(GlobalBlockingUITest, InputStaysBlockedUntilEveryRegistrationIsRemoved)
{
    LogCapture logs;
    GlobalBlockingUI blocker;
    auto first = std::make_shared<const Owner>("first");
    auto twin = std::make_shared<const Owner>("first");
    blocker.Activate(first);
    // Registering the same object again counts separately, so it takes two removals to undo.
    blocker.Activate(first);
    // The text is joined at run time, so its later removal by a literal must compare contents.
    blocker.Activate(std::string("Profile") + ".SendSupport");
    EXPECT_TRUE(blocker.IsBlocked());

    // An object is only itself; a text equals any equal text.
    blocker.Deactivate(twin);
    // Two entries for the first owner and one text: the failed removal took nothing away.
    EXPECT_EQ(blocker.BlockingKeys().size(), 3u);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Not removed blockingKey:first"));
    blocker.Deactivate("Profile.SendSupport");
    blocker.Deactivate(first);
    EXPECT_TRUE(blocker.IsBlocked());
    blocker.Deactivate(first);
    EXPECT_FALSE(blocker.IsBlocked());

    blocker.Activate("a");
    blocker.Activate(first);
    // Clears objects and texts together, whatever their number.
    blocker.ForceDeactivate();
    EXPECT_FALSE(blocker.IsBlocked());
}

// Stores the models it is given, so a test can inspect them and run their callbacks itself.
class Recording final : public SimpleInfoWindow::IBackend {
public:
    void Show(std::shared_ptr<const SimpleInfoWindow::Model> model) override { models.push_back(std::move(model)); }
    bool IsShown() const override { return false; }
    void CloseButton_Clicked() override {}
    std::vector<std::shared_ptr<const SimpleInfoWindow::Model>> models;
};

TEST(SimpleInfoWindowTest, TheFrontHandsEachMessageToItsBackEndWhichLogsByDefault)
{
    LogCapture logs;
    SimpleInfoWindow window;
    // No back end has been set yet, so the message ends up in the log as a warning.
    window.Display("Title", "Text", true);
    EXPECT_TRUE(
        logs.Contains(Engine::LogType::Warning, "SimpleInfoWindow -> Display Error, Title=Title, Message=Text"));

    auto recording = std::make_shared<Recording>();
    window.SetBackend(recording);
    int pressed = 0;
    window.Display("T", "M", false, "Again", [&] { ++pressed; });
    ASSERT_EQ(recording->models.size(), 1u);
    const auto& model = *recording->models[0];
    EXPECT_EQ(model.YesText, "Again");
    EXPECT_FALSE(model.NoCallback);
    EXPECT_TRUE(model.IsShowBgFiller);
    EXPECT_EQ(model.YesButtonSubType, CommonElements::ButtonSubType::Default);
    // The callback in the model has to be the one passed to Display, which the counter confirms.
    model.YesCallback();
    EXPECT_EQ(pressed, 1);
    // SetBackend returns the back end it replaces, and null is accepted as the new one.
    EXPECT_EQ(window.SetBackend(nullptr), recording);
}

} // namespace
} // namespace TestSupport
