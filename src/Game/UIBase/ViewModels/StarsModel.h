#pragma once

#include <string>
#include <utility>

namespace Game {

// A row of stars: how many, and the full name of the sprite each star shows.
struct StarsModel {
    StarsModel(int count, std::string sprite) : Count(count), Sprite(std::move(sprite)) {}

    int Count;
    std::string Sprite;
};

} // namespace Game
