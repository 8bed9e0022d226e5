#pragma once

namespace game {

// The in-memory booleans through which the home screen, care, activities and battles keep
// out of each other's way. None is saved and none is per slot; every home-screen build
// starts them again from these values.
struct ActivityFlags {
    bool isStatsOpen = false;
    bool isStatsSliding = false;
    bool isStatsShown = false;
    bool isFeeding = false;
    bool isEating = false;
    bool isCleaning = false;
    bool isHealing = false;
    bool isMenuOpen = false;
    bool isActivityRunning = false;
    bool isHurt = false;
    bool isSick = false;
    bool isEgg = false; // set from the creature key by each build
    bool isWalkAllowed = true;
    bool isWalkPaused = false;
    bool isWalking = false; // an idle-walk step or another creature animation is under way
    bool levelUpFlag = false;
    bool inAdventure = false;
    bool isAdNagShown = false;
    bool isPooping = false;
    bool isOnlinePanelOpen = false;
    bool isEXP = false;
    bool isInBattle = false;
    bool isZENTIVOLVING = false;
};

} // namespace game
