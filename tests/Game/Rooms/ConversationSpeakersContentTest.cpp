#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Rooms/Dialogue/CharactersConversationDialog.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"
#include "Game/Tutorial/Lessons/TutorialArena.h"
#include "Game/Tutorial/Lessons/TutorialGoToRoom.h"
#include "Game/Tutorial/Lessons/TutorialPatrolLessons.h"
#include "Game/Tutorial/Lessons/TutorialUpgradePet.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace {

class ConversationSpeakersContentTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
        Game::Presentation::PresentationTypes::Register(*runtime);
    }
    static nlohmann::json Json(const std::string& path)
    {
        const auto text = Engine::Resources::LoadText(path);
        EXPECT_TRUE(text.has_value()) << path;
        return text ? nlohmann::json::parse(*text) : nlohmann::json{};
    }

    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
};

// Every shipped speaker's character can play what its lines ask of it: the talk a line plays unless it names
// another (the conversation dialog warns of each line it cannot animate), and each animation a line names.
TEST_F(ConversationSpeakersContentTest, EveryShippedSpeakerCanPlayItsLinesAnimations)
{
    std::set<std::string> asked{"talk"};
    for (const auto& entry :
         std::filesystem::directory_iterator(TestSupport::ShippedResources() / "Quests" / "Dialogs")) {
        const nlohmann::json file = Json("Quests/Dialogs/" + entry.path().stem().string());
        if (file.value("kind", "") != "dialogueFile") continue;
        for (const auto& line : file.at("lines"))
            for (const char* member : {"speakerTalkAnimation", "speakerPostTalkAnimation"})
                if (line.contains(member) && !line.at(member).get<std::string>().empty())
                    asked.insert(line.at(member).get<std::string>());
    }
    const nlohmann::json speakers = Json("Quests/Dialogs/Speakers").at("speakers");
    ASSERT_FALSE(speakers.empty());
    for (const auto& speaker : speakers) {
        const std::string kind =
            Game::ICharactersConversationDialog::GetOverrideCharacterKindForIcon(speaker.at("Kind").get<std::string>());
        SCOPED_TRACE(kind);
        const auto character = Engine::ObjectTemplate::Load("Characters/" + kind);
        ASSERT_NE(character, nullptr);
        auto* animations = character->Instantiate().GetComponentInChildren<Game::Playables::ObjectAnimations>(true);
        ASSERT_NE(animations, nullptr);
        for (const std::string& name : asked) EXPECT_TRUE(animations->HasAnimation(name)) << name;
    }
}

// Every shown line's text is its translation, by a key made of the file, the entry and the line: a line without
// its key shows the key itself in the conversation.
TEST_F(ConversationSpeakersContentTest, EveryLineOfAShippedConversationHasItsText)
{
    const nlohmann::json texts = Json("Localization/LangRU");
    int lines = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(TestSupport::ShippedResources() / "Quests" / "Dialogs")) {
        const std::string name = entry.path().stem().string();
        const nlohmann::json file = Json("Quests/Dialogs/" + name);
        if (file.value("kind", "") != "dialogueFile") continue;
        for (const auto& line : file.at("lines")) {
            const int id = line.at("id").get<int>();
            if (id < 1) continue;
            const std::string key = Game::Quests::QuestsDialogsController::GetMessageLangKey(
                name, line.at("dialogueEntry").get<std::string>(), id);
            EXPECT_TRUE(texts.contains(key)) << key;
            ++lines;
        }
    }
    EXPECT_GT(lines, 0);
}

// The conversations the content names (the quests' conversation sub-tasks and actions, the cutscenes' conversation
// steps) and those the lessons show are shipped, each with the entry named and a line to show: a missing one is
// skipped with a warning, and whatever waits for it goes on without it.
TEST_F(ConversationSpeakersContentTest, EveryNamedConversationIsShippedWithItsEntry)
{
    std::set<std::pair<std::string, std::string>> named{
        {Game::Tutorial::TutorialGoToRoom::DialogFile, Game::Tutorial::TutorialGoToRoom::DialogKind},
        {Game::Tutorial::TutorialUpgradePet::DialogFile, Game::Tutorial::TutorialUpgradePet::DialogKind},
        {Game::Tutorial::TutorialArena::DialogFile, Game::Tutorial::TutorialArena::DialogKind},
        {Game::Tutorial::TutorialPatrolStart::DialogFile, Game::Tutorial::TutorialPatrolStart::DialogKind}};
    // Any member of a quest's definition or of a cutscene's timeline that names a conversation.
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.contains("ConversationFile"))
                named.emplace(node.at("ConversationFile").get<std::string>(),
                              node.value("ConversationName", std::string()));
            if (node.value("methodName", "") == "Pause_ShowConversationDialog_WaitClose_Resume") {
                const auto& parameters = node.at("methodParameters");
                named.emplace(parameters.at(0).value("customValue", ""), parameters.at(1).value("customValue", ""));
            }
        }
        if (node.is_structured())
            for (const auto& child : node) walk(child);
    };
    for (const char* folder : {"Quests/Local", "Timelines/Cutscenes", "Cutscenes"})
        for (const auto& entry : std::filesystem::directory_iterator(TestSupport::ShippedResources() / folder))
            walk(Json(std::string(folder) + "/" + entry.path().stem().string()));
    for (const auto& [fileName, entryName] : named) {
        SCOPED_TRACE(fileName + " " + entryName);
        const nlohmann::json file = Json("Quests/Dialogs/" + fileName);
        ASSERT_EQ(file.value("kind", ""), "dialogueFile");
        bool hasLine = false;
        for (const auto& line : file.at("lines"))
            hasLine = hasLine || (line.value("dialogueEntry", "") == entryName && line.value("id", 0) >= 1);
        EXPECT_TRUE(hasLine);
    }
}

} // namespace
