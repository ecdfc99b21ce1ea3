/*
 * Checks the error raised for a character view that cannot be found, and the defaults of the debug
 * mark. The error text joins an id with the kind a registry issued it for, taken from the registry
 * passed in or, without one, from the shared provider.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Game/Global/CharacterIDSProvider.h"
#include "Game/Presentation/Views/CharacterViewDebug.h"
#include "Game/Presentation/Views/CharacterViewNotFound.h"
#include "Support/EngineTestSupport.h"

namespace {

using Game::Presentation::Views::CharacterViewNotFound;

TEST(CharacterViewNotFoundTest, NamesTheIdWithTheKindItWasIssuedFor)
{
    Game::CharacterIdRegistry ids(7);
    // The registry starts at 7, so the first kind asked for gets 7, the number the text and Id()
    // must repeat.
    const std::int32_t bandit = ids.GetID("bandit");
    const CharacterViewNotFound error(bandit, ids);
    EXPECT_STREQ(error.what(), "CharacterView with '7:bandit' not found");
    EXPECT_EQ(error.Id(), 7);
}

TEST(CharacterViewNotFoundTest, AnIdNeverIssuedStillGivesTheErrorWithAnUnknownKind)
{
    // This registry issues nothing, so 41 has no kind and "?" takes its place.
    Game::CharacterIdRegistry ids(7);
    EXPECT_STREQ(CharacterViewNotFound(41, ids).what(), "CharacterView with '41:?' not found");
    const std::int32_t issued = Game::CharacterIDSProvider::GetID("toxic_boss");
    EXPECT_EQ(std::string(CharacterViewNotFound(issued).what()),
              "CharacterView with '" + std::to_string(issued) + ":toxic_boss' not found");
}

class CharacterViewDebugTest : public TestSupport::RuntimeTest {};

TEST_F(CharacterViewDebugTest, AFreshMarkHasNoIdAndNoKind)
{
    auto* mark = Engine::GameObject::Create("Pet")->AddComponent<Game::Presentation::Views::CharacterViewDebug>();
    EXPECT_EQ(mark->ID, -1);
    EXPECT_TRUE(mark->Kind.empty());
}

} // namespace
