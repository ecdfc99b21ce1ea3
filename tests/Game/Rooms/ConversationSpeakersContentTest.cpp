#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Rooms/Dialogue/CharactersConversationDialog.h"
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

} // namespace
