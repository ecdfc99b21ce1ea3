#include <gtest/gtest.h>

#include "Game/Utils/Logger.h"
#include "Support/LogCapture.h"

using Game::Logger;
using Engine::LogType;

TEST(LoggerTest, RecordFormat)
{
    TestSupport::LogCapture log;
    Logger& logger = Logger::Create("RecordFormatTest");
    logger.LogWarning("m");
    ASSERT_EQ(log.records.size(), 1u);
    const std::string& text = log.records[0].message;
    EXPECT_EQ(text.rfind("[RecordFormatTest] m\nTestBody (at ", 0), 0u) << text;
    EXPECT_NE(text.find("LoggerTest.cpp:"), std::string::npos);
}
