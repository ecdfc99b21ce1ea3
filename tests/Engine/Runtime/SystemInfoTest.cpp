/*
 * Checks that the language and device name given in the runtime settings are used, and that
 * without a language there the locale variables decide.
 */
#include <gtest/gtest.h>

#include "Engine/Runtime/Application.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using SystemInfoTest = RuntimeTest;

TEST_F(SystemInfoTest, TheSystemLanguageComesFromTheSettingsElseTheLocale)
{
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* language;
    };
    // LC_ALL beats LANG, so "ru" with "en_US.UTF-8" gives Russian. Country and encoding do not
    // matter, and "C" counts as no language.
    const Case cases[] = {
        {nullptr, "ru_RU.UTF-8", "Russian"}, {nullptr, "en_GB", "English"}, {"ru", "en_US.UTF-8", "Russian"},
        {nullptr, "C.UTF-8", "Unknown"},     {nullptr, nullptr, "Unknown"},
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.lcAll);
        // Keeps a value from the machine running the test out of the result.
        ScopedEnv messages("LC_MESSAGES", nullptr);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Engine::SystemInfo::SystemLanguage(), c.language) << (c.lang ? c.lang : "none");
    }
    Engine::RuntimeSettings settings;
    settings.systemLanguage = "Russian";
    settings.deviceName = "Kitchen phone";
    MakeRuntime(std::move(settings));
    // Would give English if the settings did not come first.
    ScopedEnv lang("LANG", "en_US.UTF-8");
    EXPECT_EQ(Engine::SystemInfo::SystemLanguage(), "Russian");
    EXPECT_EQ(Engine::SystemInfo::DeviceName(), "Kitchen phone");
}

} // namespace
} // namespace TestSupport
