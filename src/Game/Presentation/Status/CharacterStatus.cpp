/*
 * Drives a character's status display: bars, state marks, speech, quest icon and level, each an
 * optional part that is passed over when unset. Init clears what the last model left, fills the
 * bars that have a stock and records the level texts' font sizes, from which SelectLevel and
 * UnselectLevel scale. Calls about states go straight to the marks' panel, while the level's
 * colour depends on the model's mini-boss flag. Init leaves the level hidden and the object's own
 * visibility as it was, so DisplayLevel and Display are separate steps.
 */
#include "Game/Presentation/Status/CharacterStatus.h"

#include <algorithm>
#include <string>

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Utils/Logger.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"
#include "Game/UI/Elements/Speech/CharacterSpeechPanel.h"

namespace Game::Presentation {

namespace {

Logger& logger = Logger::Create("CharacterStatus");

void SetActive(const Engine::Ref<Engine::Transform>& part, bool active)
{
    if (part) part->GetGameObject().SetActive(active);
}

// A fighter without a stock of something (no endurance at all) has nothing to measure: its bar stays away
// like a bar the model leaves out.
bool HasBar(const std::optional<Elements::CharacterProgressbar::Model>& barModel)
{
    // A maximum of 0 counts as no bar, just like a missing model.
    return barModel && barModel->MaxValue > 0;
}

// A bar shows exactly when its model has something to show.
void InitBar(const Engine::Ref<Elements::CharacterProgressbar>& bar,
             const std::optional<Elements::CharacterProgressbar::Model>& barModel)
{
    if (!bar) return;
    // The bar is filled before it is switched on. One with nothing to measure is not filled, only
    // switched off.
    if (HasBar(barModel)) bar->Init(*barModel);
    bar->GetGameObject().SetActive(HasBar(barModel));
}

void ClearBar(const Engine::Ref<Elements::CharacterProgressbar>& bar)
{
    if (bar) bar->Clear();
}

} // namespace

void CharacterStatus::Init(Model newModel)
{
    // Drops the former model's marks and recorded sizes before the new model takes its place; bars
    // that the new model leaves out are emptied here as well.
    Clear();
    model = std::move(newModel);
    InitBar(healthProgressbar, model->HealthProgressbarModel);
    InitBar(enduranceProgressbar, model->EnduranceProgressbarModel);
    InitBar(manaProgressbar, model->ManaProgressbarModel);
    // The spacer belongs to the mana bar's place in the row, so it comes and goes with that bar.
    SetActive(preManaProgressbarSpacer, HasBar(model->ManaProgressbarModel));
    if (speechPanel) speechPanel->Hide();
    if (questIconPanel) questIconPanel->Hide();
    SetActive(miniBossBg, model->IsMiniBoss);
    // Read from the texts as they stand at this moment; UnselectLevel goes back to exactly these
    // sizes.
    if (levelValueText) startedLevelValueTextFontSize = levelValueText->FontSize();
    if (levelLabelText) startedLevelLabelTextFontSize = levelLabelText->FontSize();
}

void CharacterStatus::Clear()
{
    ClearBar(healthProgressbar);
    ClearBar(enduranceProgressbar);
    ClearBar(manaProgressbar);
    ClearStateIcons();
    HideLevel();
    // From here until the next Init LevelColor gives the enemy colour, and SetLevelLook can change
    // colours but not sizes.
    model.reset();
    startedLevelValueTextFontSize.reset();
    startedLevelLabelTextFontSize.reset();
}

void CharacterStatus::Display()
{
    GetGameObject().SetActive(true);
}

void CharacterStatus::Hide()
{
    GetGameObject().SetActive(false);
}

void CharacterStatus::AddStateIcon(CharacterStateIconTypes::State state)
{
    // Without a marks' panel the state is simply dropped; no subscription is left behind, as those
    // are made only once a mark takes the state.
    if (CharacterStateIconsPanel* icons = stateIconsPanel.Get()) icons->Add(std::move(state));
}

void CharacterStatus::RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateBaseInfo)
{
    if (CharacterStateIconsPanel* icons = stateIconsPanel.Get()) icons->Remove(stateBaseInfo);
}

void CharacterStatus::ClearStateIcons()
{
    if (CharacterStateIconsPanel* icons = stateIconsPanel.Get()) icons->Clear();
}

std::vector<CharacterStatus::IconModel> CharacterStatus::StateIcons() const
{
    const CharacterStateIconsPanel* icons = stateIconsPanel.Get();
    return icons ? icons->Models() : std::vector<IconModel>{};
}

std::vector<int> CharacterStatus::StateIconOffsets() const
{
    const CharacterStateIconsPanel* icons = stateIconsPanel.Get();
    return icons ? icons->Offsets() : std::vector<int>{};
}

void CharacterStatus::SetQuestIcon(const std::string& questIcon)
{
    if (!questIconPanel) return;
    // An empty name means no quest icon, so the panel is hidden rather than shown blank.
    if (questIcon.empty()) {
        questIconPanel->Hide();
        return;
    }
    // The second argument is the place where SetQuestCooldownIcon passes its finish time. Here it
    // is the first day of year 1, a moment long past.
    questIconPanel->Display(
        std::make_shared<Elements::CharacterQuestIconPanel::Model>(questIcon, DateTime(1, 1, 1, 0, 0, 0)));
}

void CharacterStatus::SetQuestCooldownIcon(DateTime finishTime)
{
    if (questIconPanel)
        questIconPanel->Display(std::make_shared<Elements::CharacterQuestIconPanel::Model>("", finishTime));
}

void CharacterStatus::DisplaySpeech(const std::string& text, std::optional<float> duration)
{
    if (speechPanel) speechPanel->Display(text, duration);
}

Engine::Color CharacterStatus::LevelColor() const
{
    // Without a model the level takes the enemy colour, so this may be called before Init.
    return model && model->IsMiniBoss ? miniBossLevelColor : enemyLevelColor;
}

void CharacterStatus::DisplayLevel(int level)
{
    // The texts are filled and coloured before the panel is shown. The colour goes back to the
    // unselected one, but a size set by SelectLevel is not touched here.
    if (levelValueText) {
        levelValueText->SetText(std::to_string(level));
        levelValueText->SetColor(LevelColor());
    }
    if (levelLabelText) {
        levelLabelText->SetTextFixed(Translator::Singleton().Translate("level_short_1"));
        levelLabelText->SetColor(LevelColor());
    }
    SetActive(levelPanel, true);
}

void CharacterStatus::HideLevel()
{
    SetActive(levelPanel, false);
}

void CharacterStatus::SetLevelLook(Engine::Color color, float sizeFactor)
{
    // The sizes scale from the ones taken at Init; without them only the colour can follow.
    if (!startedLevelValueTextFontSize && !startedLevelLabelTextFontSize && (levelValueText || levelLabelText))
        logger.LogWarning("The level is (un)selected before Init: only its colour changes");
    if (levelValueText) {
        levelValueText->SetColor(color);
        // Scaled from the recorded size and not from the current one, so repeated calls do not add
        // up: a recorded 20 with a factor of 1.5 gives 30 each time.
        if (startedLevelValueTextFontSize) levelValueText->SetFontSize(*startedLevelValueTextFontSize * sizeFactor);
    }
    if (levelLabelText) {
        levelLabelText->SetColor(color);
        if (startedLevelLabelTextFontSize) levelLabelText->SetFontSize(*startedLevelLabelTextFontSize * sizeFactor);
    }
}

void CharacterStatus::SelectLevel()
{
    SetLevelLook(selectedLevelTextColor, selectedLevelTextSizeFactor);
}

void CharacterStatus::UnselectLevel()
{
    // A factor of 1 restores the recorded sizes, and the colour is worked out again from the
    // model.
    SetLevelLook(LevelColor(), 1.0f);
}

Engine::IObservable<Engine::Unit>& CharacterStatus::OnTouchQuestIcon()
{
    // The subject and its link to the quest panel are made at the first call and kept, so later
    // callers share one stream. If no quest panel is set at that first call, the stream stays
    // silent even when one is set afterwards. The returned reference is valid only as long as this
    // component.
    if (!touchedQuestIcon) {
        touchedQuestIcon = std::make_unique<Engine::Subject<Engine::Unit>>();
        if (questIconPanel)
            questIconTouches = questIconPanel->OnTouchIcon().Subscribe([this](const Engine::Unit& unit) {
                if (touchedQuestIcon) touchedQuestIcon->OnNext(unit);
            });
    }
    return *touchedQuestIcon;
}

// The callback made in OnTouchQuestIcon holds a bare `this`, so the link must be cut before the
// component goes, or a later touch would reach a dead object.
void CharacterStatus::OnDestroy()
{
    // Each mark ends its states' subscriptions as it goes.
    questIconTouches.Dispose();
}

Engine::Component* CharacterStatus::CopyTo(Engine::GameObject& target) const
{
    // Only references and look settings are carried over. The model, the recorded sizes and the
    // touch stream stay with the original, so the copy needs its own Init.
    auto* copy = target.AddComponent<CharacterStatus>();
    copy->healthProgressbar = healthProgressbar;
    copy->enduranceProgressbar = enduranceProgressbar;
    copy->manaProgressbar = manaProgressbar;
    copy->preManaProgressbarSpacer = preManaProgressbarSpacer;
    copy->stateIconsPanel = stateIconsPanel;
    copy->speechPanel = speechPanel;
    copy->questIconPanel = questIconPanel;
    copy->miniBossBg = miniBossBg;
    copy->levelPanel = levelPanel;
    copy->levelValueText = levelValueText;
    copy->levelLabelText = levelLabelText;
    copy->enemyLevelColor = enemyLevelColor;
    copy->miniBossLevelColor = miniBossLevelColor;
    copy->selectedLevelTextColor = selectedLevelTextColor;
    copy->selectedLevelTextSizeFactor = selectedLevelTextSizeFactor;
    return copy;
}

void CharacterStatus::RemapReferences(const Engine::CloneMap& map)
{
    // Each reference set in CopyTo is mapped here. A new part needs a line in both methods;
    // without this one the clone would go on driving the original's part.
    healthProgressbar = map.Remap(healthProgressbar);
    enduranceProgressbar = map.Remap(enduranceProgressbar);
    manaProgressbar = map.Remap(manaProgressbar);
    preManaProgressbarSpacer = map.Remap(preManaProgressbarSpacer);
    stateIconsPanel = map.Remap(stateIconsPanel);
    speechPanel = map.Remap(speechPanel);
    questIconPanel = map.Remap(questIconPanel);
    miniBossBg = map.Remap(miniBossBg);
    levelPanel = map.Remap(levelPanel);
    levelValueText = map.Remap(levelValueText);
    levelLabelText = map.Remap(levelLabelText);
}

} // namespace Game::Presentation
