/*
 * Compares three components that show translated text. TranslatedLabel follows a change of
 * language while it is enabled and raises the first letter; LangText and LangLabel translate at
 * start and when their key is set, and keep the case. The fixture writes two small language files
 * to a temporary resources folder and loads Russian. Tests build an inactive object, fill in its
 * components and only then activate it, because translation begins with activation.
 */
#include <gmock/gmock.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Text.h"
#include "Game/Global/LangLabel.h"
#include "Game/Global/LangText.h"
#include "Game/Global/TranslatedLabel.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "GlobalTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Translator;

class TranslatedLabelsTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The values are in lower case, so a capital on a label can only come from the component.
        // "name" is left out of the English file.
        WriteFile(resources.Path() / "Localization" / "LangRU.json", R"({"title": "ёлка", "name": "имя"})");
        WriteFile(resources.Path() / "Localization" / "LangEN.json", R"({"title": "tree"})");
        Translator::Singleton().Init("RU");
    }
    void TearDown() override
    {
        // The runtime is torn down before the singletons are cleared, so the Translator still
        // exists while the runtime goes away.
        RuntimeTest::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // An inactive object, so that components can be set up before they are enabled.
    Engine::GameObject* MakeObject()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Label");
        object->SetActive(false);
        return object;
    }

    // Must stay declared before root, which is built from its path. Members are destroyed in
    // reverse, so the root is released before the folder.
    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
};

TEST_F(TranslatedLabelsTest, ATranslatedLabelFollowsTheLanguageWhileEnabled)
{
    Engine::GameObject* object = MakeObject();
    auto* label = object->AddComponent<Engine::Text>();
    auto* translated = object->AddComponent<Game::TranslatedLabel>();
    translated->text = label;
    translated->translatorKey = "title";
    // Activation translates at once; no frame has to run before the label is checked.
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "Ёлка");

    Translator::Singleton().Init("EN");
    EXPECT_EQ(label->GetText(), "Tree");

    // While disabled the label misses the change to Russian and keeps "Tree". Refresh still works
    // in that state and brings it up to date.
    translated->SetEnabled(false);
    Translator::Singleton().Init("RU");
    EXPECT_EQ(label->GetText(), "Tree");
    translated->Refresh();
    EXPECT_EQ(label->GetText(), "Ёлка");

    // A translator passed in is used instead of the singleton, which is Russian at this point.
    // GetTranslation returns the raw text, without the capital that the label gets.
    Translator other;
    other.Init("EN");
    EXPECT_EQ(translated->GetTranslation(&other), "tree");
    EXPECT_EQ(translated->GetTranslation(), "ёлка");
}

TEST_F(TranslatedLabelsTest, ATranslatedLabelWithoutItsTextLogsAndGoesOn)
{
    Engine::GameObject* object = MakeObject();
    auto* translated = object->AddComponent<Game::TranslatedLabel>();
    translated->translatorKey = "title";
    // Capturing starts before activation, because that is when the missing label is noticed and
    // logged.
    LogCapture log;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no label to write key 'title' to"));
}

TEST_F(TranslatedLabelsTest, LangTextTranslatesAtStartAndWhenItsKeyIsSet)
{
    Engine::GameObject* object = MakeObject();
    auto* text = object->AddComponent<Game::LangText>();
    text->langKind = "title";
    object->SetActive(true);
    // LangText translates at its start, which needs a frame after activation.
    Frame();
    EXPECT_EQ(text->GetText(), "ёлка"); // the case is kept
    text->SetLangKind("name");
    EXPECT_EQ(text->LangKind(), "name");
    EXPECT_EQ(text->GetText(), "имя");
    // Setting the key translated at once, but a new language does not: the text stays Russian
    // until something triggers a translation.
    Translator::Singleton().Init("EN");
    EXPECT_EQ(text->GetText(), "имя");

    // A clone is a label of the same key, showing the same text.
    text->SetFontSize(20);
    // The language is English by now and its file has no "name", so the Russian text on the copy
    // is carried over from the original.
    auto& copy = Engine::ObjectCloner::Clone(*text);
    EXPECT_EQ(copy.LangKind(), "name");
    EXPECT_EQ(copy.GetText(), "имя");
    EXPECT_EQ(copy.FontSize(), 20.0f);
}

TEST_F(TranslatedLabelsTest, LangLabelKeepsTheOldTextAndTranslatesItsLabel)
{
    Engine::GameObject* object = MakeObject();
    auto* label = object->AddComponent<Engine::Text>();
    // Set before the start, since LangLabel remembers the text it finds then as OldText, before
    // writing the translation over it.
    label->SetText("placeholder");
    auto* lang = object->AddComponent<Game::LangLabel>();
    lang->langKind = "title";
    object->SetActive(true);
    Frame();
    EXPECT_EQ(lang->OldText(), "placeholder");
    EXPECT_EQ(label->GetText(), "ёлка");
    // A key that the language file does not have is shown with a "#" in front.
    lang->SetLangKind("missing");
    EXPECT_EQ(label->GetText(), "#missing");
}

} // namespace
} // namespace TestSupport
