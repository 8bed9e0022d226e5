#pragma once

namespace game {

// Where the background, the button bar and the creature stood before a scene was turned;
// every return from a battle or a run goes back here.
struct HomePositions {
    float homeBgX = 0.0f;
    float homeBgY = 0.0f;
    float homeBarX = 0.0f;
    float homeBarY = 0.0f;
    float homePetX = 0.0f;
    float homePetY = 0.0f;
};

} // namespace game
