/*
 * Checks that clipboard text lives in the process until a handler is set, and again once it is
 * removed.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Runtime/Clipboard.h"

namespace {

TEST(ClipboardTest, KeepsTextInTheProcessUntilAPlatformHandlerTakesOverAndBackAgain)
{
    Engine::Clipboard::SetText("dump 42");
    EXPECT_EQ(Engine::Clipboard::Text(), "dump 42");

    std::string platform = "from the system";
    // SetHandler returns the handler it replaces, empty here since none was set.
    const Engine::Clipboard::Handler before =
        Engine::Clipboard::SetHandler({[&] { return platform; }, [&](const std::string& text) { platform = text; }});
    EXPECT_FALSE(before);
    EXPECT_EQ(Engine::Clipboard::Text(), "from the system");
    Engine::Clipboard::SetText("id 7");
    EXPECT_EQ(platform, "id 7");

    // The text from before returns because writes through the handler never touched it.
    Engine::Clipboard::SetHandler({});
    EXPECT_EQ(Engine::Clipboard::Text(), "dump 42");
}

} // namespace
