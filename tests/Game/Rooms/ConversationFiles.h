#pragma once

#include <string>

#include "Engine/Runtime/Runtime.h"
#include "Game/Rooms/Dialogue/DialogueFile.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// A runtime over a resources folder of its own, in which a test writes the dialogue files it needs.
class ConversationFilesTest : public RuntimeTest {
public:
    // A line of an entry: its id, its speaker and what may follow it.
    static std::string Line(const std::string& entry, int id, int speakerId, const std::string& output,
                            const std::string& extra = "")
    {
        return "{\"dialogueEntry\": \"" + entry + "\", \"id\": " + std::to_string(id) +
               ", \"speakerId\": " + std::to_string(speakerId) + ", \"output\": [" + output + "]" +
               (extra.empty() ? "" : ", " + extra) + "}";
    }

protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Register();
    }
    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }
    void Register() { Game::Quests::UI::DialogueSystem::RegisterConversationAssets(*runtime); }

    // Writes "<resources>/<path>.json".
    void Write(const std::string& path, const std::string& content)
    {
        WriteFile(resources.Path() / (path + ".json"), content);
    }
    void Dialogs(const std::string& file, const std::string& lines)
    {
        Write("Quests/Dialogs/" + file, R"({"kind": "dialogueFile", "lines": [)" + lines + "]}");
    }
    void Speakers(const std::string& speakers)
    {
        Write("Quests/Dialogs/Speakers", R"({"kind": "speakersFile", "speakers": [)" + speakers + "]}");
    }
    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
};

} // namespace TestSupport
