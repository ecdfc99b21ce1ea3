/*
 * Helpers that write to the parts of the dialog and build small values for it. The setters take an
 * Engine::Ref and do nothing when its object is gone, so callers pass parts straight in without a
 * check of their own.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/Utils/Logger.h"

// What the two files of the pet dialog share.
namespace Game::Dialogs::CharacterInfoDialogShared {

inline const Logger& DialogLogger()
{
    // Bound on the first call and reused by later ones.
    static const Logger& logger = Logger::Create<CharacterInfoDialog>();
    return logger;
}

// The translation of a key, as every text of the dialog shows it.
inline std::string Tr(std::string_view key)
{
    return Translator::Singleton().Translate(key);
}

// A translated text, its first letter upper-cased.
inline void SetText(const Engine::Ref<Engine::Text>& text, std::string_view value)
{
    if (auto* label = text.Get()) label->SetTextFixed(value);
}

inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value)
{
    if (auto* alive = object.Get()) alive->SetActive(value);
}

// Switches the whole GameObject that holds the component, not the component alone. For a
// Ref<GameObject> the plain overload above is chosen, since a non-template function wins over an
// equal template.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool value)
{
    if (auto* alive = component.Get()) alive->GetGameObject().SetActive(value);
}

// Gives a fixed number the same type as a live property, so a model can hold either.
inline CharacterInfoDialogTypes::IntRP Constant(int value)
{
    return std::make_shared<Engine::ReactiveProperty<int>>(value);
}

inline const char* ModeName(CharacterInfoDialog::BottomPanelMode mode)
{
    switch (mode) {
    case CharacterInfoDialog::BottomPanelMode::Unset:
        return "Unset";
    case CharacterInfoDialog::BottomPanelMode::Abilities:
        return "Abilities";
    case CharacterInfoDialog::BottomPanelMode::AbilityUpgrade:
        return "AbilityUpgrade";
    case CharacterInfoDialog::BottomPanelMode::PetUpgrade:
        return "PetUpgrade";
    }
    // Reached only by a value outside the enumerators, since the switch has no default.
    return "?";
}

} // namespace Game::Dialogs::CharacterInfoDialogShared
