/*
 * Saves preferences through the static PlayerPrefs calls, then checks the values read back and the
 * file itself. MakeRuntime plays the next program start: a value still there afterwards came from
 * disk, not from memory. Later tests put damage in the way (an unreadable file, a blocked or a
 * stale temporary) and check that the content already on disk is not lost. Each log capture is
 * opened before the call whose messages it checks.
 */
#include <gmock/gmock.h>

#include "Support/EngineTestSupport.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Engine::PlayerPrefs;

class PreferenceStoreTest : public RuntimeTest {
protected:
    std::filesystem::path PrefsFile() { return runtime->Prefs().FilePath(); }
    std::filesystem::path DataPath() { return folder.Path() / "data"; }
};

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndANewStart)
{
    PlayerPrefs::SetInt("count", -42);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("name", "Ädel \"quoted\"");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

    MakeRuntime();
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -42);
    // 0.1f has no exact binary form, so this exact comparison passes only if the file's text keeps
    // enough digits to give the same float back.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ädel \"quoted\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFile::TemporaryPath(PrefsFile())));
}

TEST_F(PreferenceStoreTest, AKeyHasOneTypeAndOtherReadsGiveTheDefault)
{
    PlayerPrefs::SetInt("key", 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("key", 9.5f), 9.5f);
    EXPECT_EQ(PlayerPrefs::GetString("key", "dflt"), "dflt");
    // Setting a key under another type replaces the old entry: the int 3 is gone, so GetInt below
    // gives its default -1.
    PlayerPrefs::SetString("key", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 17), 17);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
}

TEST_F(PreferenceStoreTest, TheQuitSavesChangesAndAFirstStartIsNoError)
{
    TestSupport::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    PlayerPrefs::SetInt("level", 4);
    // No Save is called here; the shutdown alone has to write the level.
    runtime->Shutdown();
    MakeRuntime();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
}

struct CorruptFile {
    const char* name;
    const char* text;
};

class CorruptPreferencesTest : public PreferenceStoreTest, public ::testing::WithParamInterface<CorruptFile> {};

TEST_P(CorruptPreferencesTest, StartEmptyKeepTheFileAndBackItUpOnTheNextSave)
{
    const std::string bad = GetParam().text;
    // The fixture's runtime is already running, so the test relies on the file being read at the
    // first PlayerPrefs call, which is the HasKey below.
    WriteFile(DataPath() / "PlayerPrefs.json", bad);
    TestSupport::LogCapture log;

    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PlayerPrefs.json"));
    PlayerPrefs::SetInt("a", 5);
    // Neither a change nor the automatic save at quit may replace what could not be read.
    EXPECT_FALSE(runtime->Prefs().SaveIfChanged());
    EXPECT_EQ(ReadFile(PrefsFile()), bad);

    ASSERT_TRUE(PlayerPrefs::Save());
    // On a path, += extends the file name itself, while / would name an entry inside it.
    std::filesystem::path backup = PrefsFile();
    backup += ".corrupt";
    EXPECT_EQ(ReadFile(backup), bad);
    MakeRuntime();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
}

// Some texts fail as JSON, others parse but break the expected shape or range: 9999999999 is above
// the int limit 2147483647, and 1e300 is above the largest float, about 3.4e38. CutShort and
// KeyGivenTwice do hold an "a", yet HasKey must be false, so one fault discards the whole file and
// not just the faulty part.
INSTANTIATE_TEST_SUITE_P(Files, CorruptPreferencesTest,
                         ::testing::Values(CorruptFile{"NotJson", "not json at all"}, CorruptFile{"EmptyFile", ""},
                                           CorruptFile{"NotAnObject", "[1, 2]"},
                                           CorruptFile{"FractionAsInt", R"({"int": {"a": 1.5}})"},
                                           CorruptFile{"SectionNotAnObject", R"({"int": []})"},
                                           CorruptFile{"IntBeyond32Bits", R"({"int": {"a": 9999999999}})"},
                                           CorruptFile{"NumberAsText", R"({"string": {"s": 3}})"},
                                           CorruptFile{"TextAsFloat", R"({"float": {"f": "x"}})"},
                                           CorruptFile{"FloatBeyondRange", R"({"float": {"f": 1e300}})"},
                                           CorruptFile{"CutShort", R"({"int": {"a": 1}, )"},
                                           CorruptFile{"KeyGivenTwice", R"({"int": {"a": 1, "a": 2}})"}),
                         TestSupport::NamedCase{});

TEST_F(PreferenceStoreTest, AFailedWriteLeavesTheOldFileWhole)
{
    PlayerPrefs::SetString("keep", "old");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadFile(PrefsFile());
    // A folder where the temporary file would go makes the write fail before anything is replaced.
    std::filesystem::create_directories(Engine::AtomicFile::TemporaryPath(PrefsFile()));
    TestSupport::LogCapture log;

    PlayerPrefs::SetString("keep", "new");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not saved"));
    EXPECT_EQ(ReadFile(PrefsFile()), before);
}

TEST_F(PreferenceStoreTest, AStaleTemporaryFromACrashIsIgnoredAndReplaced)
{
    PlayerPrefs::SetInt("v", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The stale text is cut off and holds 2, so a start that picked it up could not give the 1
    // expected below.
    WriteFile(Engine::AtomicFile::TemporaryPath(PrefsFile()), "{\"int\": {\"v\": 2");
    MakeRuntime();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
    PlayerPrefs::SetInt("v", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    MakeRuntime();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 3);
    EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFile::TemporaryPath(PrefsFile())));
}

} // namespace
} // namespace TestSupport
