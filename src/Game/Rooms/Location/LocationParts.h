#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Game::Rooms {
class DoorController;
}

namespace Game::Rooms::LocationConstructor {

// One side's door or wall of a location template: shown exactly while visible.
class Part : public Engine::Component {
public:
    bool Visible() const { return visible; }
    void SetVisible(bool value)
    {
        visible = value;
        Refresh();
    }
    void Refresh();

protected:
    void CopyPartTo(Part& copy) const { copy.visible = visible; }

private:
    bool visible = false;
};

// A side opened by a door: the door's controller sits on the same object.
class Door final : public Part {
public:
    // Null when the part's object carries none.
    Game::Rooms::DoorController* DoorController();

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Ref<Game::Rooms::DoorController> doorController;
};

// A side closed by a wall.
class Wall final : public Part {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Rooms::LocationConstructor
