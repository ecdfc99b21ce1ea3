#pragma once

#include <memory>
#include <vector>

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::Tutorial {

// The character views lessons placed in a room, in the order they were added. The cutscenes bind each of them;
// `Clear` destroys them. Emptying the list from outside destroys nothing.
class TutorialCharacterViews {
public:
    using List = std::vector<std::shared_ptr<Presentation::Views::CharacterView>>;

    void Add(std::shared_ptr<Presentation::Views::CharacterView> view);
    // Destroys every view still there, in list order, and empties the list; views already gone are skipped.
    void Clear();
    List& Views() { return views; }

private:
    List views;
};

} // namespace Game::Tutorial
