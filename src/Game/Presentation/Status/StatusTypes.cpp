#include "Game/Presentation/Status/StatusTypes.h"

#include <string_view>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Text.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"
#include "Game/UI/Elements/Speech/CharacterSpeechPanel.h"

namespace Game::Presentation::StatusTypes {

using Engine::ComponentSettings;

namespace {

template <class T>
Engine::Ref<T> Part(const ComponentSettings& s, std::string_view member, bool needed = false)
{
    T* found = s.ComponentRef<T>(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<T>(found);
}

Engine::Ref<Engine::Transform> ObjectPart(const ComponentSettings& s, std::string_view member)
{
    Engine::GameObject* found = s.ObjectRef(member);
    return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
}

void ReadCharacterStatus(CharacterStatus& status, const ComponentSettings& s)
{
    status.healthProgressbar = Part<Elements::CharacterProgressbar>(s, "healthProgressbar", true);
    status.enduranceProgressbar = Part<Elements::CharacterProgressbar>(s, "enduranceProgressbar");
    status.manaProgressbar = Part<Elements::CharacterProgressbar>(s, "manaProgressbar");
    status.preManaProgressbarSpacer = ObjectPart(s, "preManaProgressbarSpacer");
    status.speechPanel = Part<Elements::CharacterSpeechPanel>(s, "speechPanel");
    status.questIconPanel = Part<Elements::CharacterQuestIconPanel>(s, "questIconPanel");
    status.miniBossBg = ObjectPart(s, "miniBossBg");
    status.levelPanel = ObjectPart(s, "levelPanel");
    status.levelValueText = Part<Engine::Text>(s, "levelValueText");
    status.levelLabelText = Part<Engine::Text>(s, "levelLabelText");
    status.enemyLevelColor = s.ColorValue("enemyLevelColor", status.enemyLevelColor);
    status.miniBossLevelColor = s.ColorValue("miniBossLevelColor", status.miniBossLevelColor);
    status.selectedLevelTextColor = s.ColorValue("selectedLevelTextColor", status.selectedLevelTextColor);
    status.selectedLevelTextSizeFactor = s.Float("selectedLevelTextSizeFactor", status.selectedLevelTextSizeFactor);
}

} // namespace

void Register(Engine::ComponentTypes& types)
{
    types.Register<CharacterStatus>("CharacterStatus", ReadCharacterStatus);
    types.Register<WorldCanvasStatusAligner>("WorldCanvasStatusAligner",
                                             [](WorldCanvasStatusAligner&, const ComponentSettings&) {});
    types.Register<WorldCanvasCharacterStatus>(
        "WorldCanvasCharacterStatus", [](WorldCanvasCharacterStatus& panel, const ComponentSettings& s) {
            panel.characterStatus = Part<CharacterStatus>(s, "characterStatus", true);
        });
}

} // namespace Game::Presentation::StatusTypes
