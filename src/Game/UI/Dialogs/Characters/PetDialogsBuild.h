#pragma once

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Dialogs {

class CardsCollectionDialog;
class CharacterInfoDialog;
class PetLevelUpAlert;

// The pet dialogs made in code under the main UI's dialogs: the collection and the pet dialog, each hidden
// with its holder, and the level-up alert above them. The card tiles are clones of "UI/Elements/CardTile" (a
// bare tile without it).
class PetDialogsBuild {
public:
    struct Built {
        CardsCollectionDialog* collection = nullptr;
        CharacterInfoDialog* characterInfo = nullptr;
        PetLevelUpAlert* levelUpAlert = nullptr;
    };

    static Built Build(Engine::Transform& dialogs);
    static CardsCollectionDialog& BuildCollection(Engine::Transform& dialogs);
    static CharacterInfoDialog& BuildCharacterInfo(Engine::Transform& dialogs);
    static PetLevelUpAlert& BuildLevelUpAlert(Engine::Transform& parent);
};

} // namespace Game::Dialogs
