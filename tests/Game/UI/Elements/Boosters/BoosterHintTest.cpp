/*
 * Checks the text that lists the contents of a booster and the hint that shows it. The first
 * fixture installs a small translation table, against which the text is compared line by line. The
 * second adds a screen, the hints container and an item to point at, then asks for hints by kind
 * through the static entry point, so the choice of hint is tested as well as its texts.
 */
#include <gmock/gmock.h>

#include "Engine/UI/RectTransform.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Elements/Boosters/BoosterHint.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::BoosterHint;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Splits at each newline and keeps empty pieces: "a\nb" gives two lines, "a\n" gives "a" and "",
// and an empty text gives one empty line. A stray newline at the end of the hint would therefore
// fail the comparison.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    lines.push_back(text.substr(from));
    return lines;
}

// Builds the expected line for one kind: "b" with 60 becomes "-Big cards
// <color=white>(60%)</color>", the name coming from the key cb_cards_b.
std::string Line(const char* kind, int chance)
{
    const std::string name = Game::Translator::Singleton().Translate(std::string("cb_cards_") + kind);
    return "-" + Engine::Text::FirstCharToUpper(name) + " <color=white>(" + std::to_string(chance) + "%)</color>";
}

// Over a small translation table (the hint draws no sprites).
class BoosterHintTest : public ModelElementsTest {
protected:
    void SetUp() override
    {
        ModelElementsTest::SetUp();
        // The table has to be on disk before Init asks for the language. The hint fills in
        // __CARDS__ and __KEYS__, giving "Cards: 5, keys: 3" further down.
        WriteFile(texts.Path() / "Localization" / "LangRU.json",
                  R"({"booster_hint_content": "inside:", "cb_cards_a": "small cards", "cb_cards_b": "big cards",
                      "pack_gold": "gold pack", "booster_hint_cards_count": "cards: __CARDS__, keys: __KEYS__"})");
        Game::Translator::Singleton().Init("RU");
    }
    TempFolder texts;
    // Must stay below texts: members are initialised in the order of declaration, and this one
    // takes its path from the folder.
    ScopedResourcesRoot textsRoot{texts.Path()};
};

TEST_F(BoosterHintTest, ChancesAreTruncatedSharesOfTheWeightsLikeliestFirst)
{
    struct Case {
        const char* name;
        PBoosterType type;
        std::vector<std::string> items;
        std::vector<std::pair<const char*, int>> lines;
        bool error;
    };
    // An item is "weight&kind". Weights 1, 3, 1 sum to 5, so b gets 300/5 = 60 and the others 20
    // each, with a and c in their listed order. Weights 1 and 2 give 33 and 66, as the fraction is
    // dropped and the shares needn't add up to 100. Fixed items each get 100, and the "@2" is not
    // shown. A zero sum gives 0 for each item and logs an error, an unset type gives 100 with an
    // error, and an empty list leaves the heading alone without one.
    const Case cases[] = {
        {"ThreeOneOne", PBoosterType_Weights, {"1&a", "3&b", "1&c"}, {{"b", 60}, {"a", 20}, {"c", 20}}, false},
        {"OneTwoTruncated", PBoosterType_Weights, {"1&a", "2&b"}, {{"b", 66}, {"a", 33}}, false},
        {"Fixed", PBoosterType_Fixed, {"a@2", "b"}, {{"a", 100}, {"b", 100}}, false},
        {"WeightsSummingToNothing", PBoosterType_Weights, {"0&a", "0&b"}, {{"a", 0}, {"b", 0}}, true},
        {"UnsetType", PBoosterType_Unset, {"a"}, {{"a", 100}}, true},
        {"NoItems", PBoosterType_Weights, {}, {}, false},
    };
    for (const Case& c : cases) {
        PBoosterInfo info;
        info.set_kind("cb_test");
        info.set_type(c.type);
        for (const std::string& item : c.items) info.add_items(item);
        // GetInfoStr returns the heading as translated, "inside:". The capital of "Inside:"
        // appears only in the text of the shown hint.
        std::vector<std::string> expected{Game::Translator::Singleton().Translate("booster_hint_content")};
        for (const auto& [kind, chance] : c.lines) expected.push_back(Line(kind, chance));
        // A new capture for each case keeps the errors of one row from counting in the next.
        LogCapture log;
        EXPECT_THAT(Lines(BoosterHint::GetInfoStr(info)), ElementsAreArray(expected)) << c.name;
        EXPECT_EQ(log.Messages(Engine::LogType::Error).empty(), !c.error) << c.name;
    }
}

class BoosterHintShownTest : public BoosterHintTest {
protected:
    void SetUp() override
    {
        BoosterHintTest::SetUp();
        Engine::GameObject& screen = *Engine::GameObject::Create("Screen");
        screen.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        // The container comes first, since the booster hint is built into it.
        container = &Game::BuildItemHints(screen);
        hint = &BoosterHint::Build(*container);
        Engine::GameObject& itemObject = *Engine::GameObject::Create("Item", screen.GetTransform());
        item = itemObject.AddComponent<Engine::RectTransform>();
        item->SetSizeDelta({100, 100});
    }
    Game::ItemHintsContainer* container = nullptr;
    BoosterHint* hint = nullptr;
    Engine::RectTransform* item = nullptr;
};

TEST_F(BoosterHintShownTest, ABoosterKindShowsItsOwnHint)
{
    ASSERT_TRUE(Game::MainUISingleton::TryShowItemHint("cb_basic", Engine::Ref<Engine::RectTransform>(item), 0, 0,
                                                       false, false));
    // Both hints live in the same container, so showing one must also leave the simple hint
    // inactive.
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_FALSE(container->GetSimple1ItemHint()->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->nameText->GetText(), "Gold pack");
    EXPECT_EQ(hint->cardsCountText->GetText(), "Cards: 5, keys: 3");
    EXPECT_EQ(hint->cardsText->GetText(), "Inside:") << "the shipped booster lists no items";
}

TEST_F(BoosterHintShownTest, AnUnknownBoosterIsToldInTheHint)
{
    LogCapture log;
    // An unknown kind still counts as shown. The message takes the place of the name, the other
    // two texts are empty, and the same message goes to the error log.
    ASSERT_TRUE(Game::MainUISingleton::TryShowItemHint("cb_none", Engine::Ref<Engine::RectTransform>(item), 0, 0, false,
                                                       false));
    EXPECT_EQ(hint->nameText->GetText(), "null, kind='cb_none'");
    EXPECT_EQ(hint->cardsCountText->GetText(), "");
    EXPECT_EQ(hint->cardsText->GetText(), "");
    EXPECT_THAT(log.Messages(Engine::LogType::Error), Contains(HasSubstr("null, kind='cb_none'")));
}

} // namespace
} // namespace TestSupport
