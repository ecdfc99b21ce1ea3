#pragma once

// The door touch is the play's value: the rooms controller raises it, the doors of the scene make it.
#include "Game/GamePlay/Rooms/DoorTouchEvent.h"
