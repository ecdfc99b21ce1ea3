#include <string_view>

#include "Game/Utils/Logger.h"

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    Game::Logger::Init();
    Game::Logger::Create("Client").LogWarning("Hollowmere client: the game itself is not there yet");
    return 0;
}
