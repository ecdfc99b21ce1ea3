#pragma once

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Elements {
class CardView;
}

namespace Game::Dialogs {

class CardsCollectionDialog;
class CardViewPool;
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

    // What the other dialogs made in code share: a card tile (a clone of the shipped one, else bare) and a
    // stretched pool of them.
    static Elements::CardView& MakeCardTile(Engine::GameObject& parent);
    static CardViewPool& MakeCardPool(Engine::GameObject& parent, const std::string& name, bool grid);
};

} // namespace Game::Dialogs
