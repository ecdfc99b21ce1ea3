/*
 * Checks that the quality level accepts 0 to LevelCount - 1 and keeps its value otherwise.
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/QualitySettings.h"
#include "Support/LogCapture.h"

namespace {

using Engine::QualitySettings;

TEST(QualitySettingsTest, TheLevelTakesEveryLevelInRangeAndRefusesTheOthers)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::DefaultLevel);
    for (int level = 0; level < QualitySettings::LevelCount; ++level) {
        QualitySettings::SetQualityLevel(level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
    }
    // Both values lie one step outside the range, so the last level set above stays and two errors
    // are logged.
    for (const int bad : {-1, QualitySettings::LevelCount}) {
        QualitySettings::SetQualityLevel(bad);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::LevelCount - 1) << bad;
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
    // The level is static and outlives the test, so the default is put back.
    QualitySettings::SetQualityLevel(QualitySettings::DefaultLevel);
}

} // namespace
