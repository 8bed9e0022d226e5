#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Text.hpp"

#include <memory>
#include <string>

namespace game {

// The state of one offline fight: made when the fight starts, dropped when the next one
// starts. Its scope holds every timer, wait and listener the fight registers.
struct Fight {
    engine::Scope scope;

    std::string allyKey;
    int allyLevel = 1;
    int foeLevel = 1;
    double allyHealth = 170.0;
    double foeHealth = 170.0;
    int shakePower = 10;
    bool firstTurnChosen = false;
    // t: the opponent side's offset from the top edge of the screen.
    float t = 0.0f;

    std::shared_ptr<engine::Sprite> foeSprite;
    std::shared_ptr<engine::Image> allyHealthFrame;
    std::shared_ptr<engine::Image> foeHealthFrame;
    std::shared_ptr<engine::Line> allyHealthBar;
    std::shared_ptr<engine::Line> foeHealthBar;
    std::shared_ptr<engine::Text> allyLevelText;
    std::shared_ptr<engine::Text> foeLevelText;

    [[nodiscard]] engine::ScopeToken token() const { return scope.token(); }
};

} // namespace game
