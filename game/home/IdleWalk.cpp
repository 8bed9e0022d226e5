/*
 * Poses the creature at its home place, walks it over the floor step by step and draws the saved
 * droppings. returnToIdle may start a walk; walkStep decides whether it goes on, beginStep shows
 * the first walking frame, and two timed halves follow, the second of which calls walkStep again.
 * Flags, direction, count and timer handles sit in the home state, so raising a flag that
 * isWalkBlocked reads is enough to stop a walk. The timers are registered under the home screen's
 * scope, which ends with that screen.
 */
#include "game/home/IdleWalk.hpp"

#include "game/Game.hpp"

#include <cmath>
#include <random>

namespace game {

namespace {

constexpr double kDropX = 200.0;    // right of the centre
constexpr double kDropY = 350.0;    // below the centre, for the first dropping
constexpr double kDropStep = 140.0; // each further dropping lies this much higher
constexpr float kDropScale = 0.7f;
constexpr int kWalkChanceFrom = 50; // a draw of 50..100 walks: 51 in 100
// More droppings than any game makes; a damaged count beyond it must not hang the build.
constexpr int kMostDroppings = 1000;

bool neverWalks(std::string_view key)
{
    return key == "brinDoval" || key == "solbrEnth";
}

// Working from the absolute value makes repeated calls harmless: 1.5 becomes -1.5 for right, stays
// -1.5 on the next step right and returns to 1.5 for left.
void face(engine::Sprite& sprite, bool right)
{
    // The images face left; a negative x scale mirrors them to face right.
    sprite.xScale = right ? -std::fabs(sprite.xScale) : std::fabs(sprite.xScale);
}

// The window is 60 wide, the length of one full step, so a walk testing 260, 320, 380 finds it
// once per crossing. Places falling exactly on 280 and 340 would miss it.
bool inCentreWindow(float x)
{
    return x > WalkBounds::centreMin && x < WalkBounds::centreMax;
}

} // namespace

// Read anew in each half step, so a flag raised in the middle of a step takes effect when the next
// timer fires.
bool IdleWalk::isWalkBlocked() const
{
    const auto& f = m_game.home.state.flags;
    return !f.isWalkAllowed || f.isWalkPaused || f.isFeeding || f.isStatsShown || f.isMenuOpen || f.isEating ||
           f.isActivityRunning || f.isSick || f.isHurt || f.isEgg;
}

void IdleWalk::returnToIdle()
{
    auto& home = m_game.home;
    auto& flags = home.state.flags;
    const std::string key = home.slot.creatureKey();
    if (home.petSprite) {
        home.petSprite->setSequence("standing");
        home.petSprite->play();
        home.petSprite->x = engine::Display::contentWidth / 2;
        home.petSprite->y = home.homeYOf(key);
    }
    flags.isMenuOpen = false;
    if (flags.isEgg || flags.isSick || flags.isHurt || neverWalks(key)) {
        return;
    }
    std::uniform_int_distribution<int> draw(1, 100);
    if (draw(m_game.random) >= kWalkChanceFrom) {
        // isWalkBlocked reads both isWalkAllowed and isMenuOpen, so both must be settled before
        // walkStep runs, or the first step would end the walk at once.
        flags.isWalkAllowed = true;
        // A step still pending from an earlier walk would run beside the new one.
        home.state.walk.walkHalfStepTimer.cancel();
        home.state.walk.walkStepEndTimer.cancel();
        walkStep();
    }
}

void IdleWalk::walkStep()
{
    auto& home = m_game.home;
    auto& flags = home.state.flags;
    auto& walk = home.state.walk;
    const auto& sprite = home.petSprite;
    if (!sprite || sprite->isRemoved()) {
        flags.isWalking = false;
        return;
    }
    flags.isWalking = true;
    walk.walkCount += 1;
    const float x = sprite->x;
    const bool blocked = isWalkBlocked();

    if (walk.walkDirection == WalkDirection::left && x >= WalkBounds::left && !blocked) {
        // The walk ends only near the centre and only from the 60th call on. Starting left from x
        // 320 with the count at 0, the 60th call finds the creature at 140, so it goes on until
        // the 63rd finds it at 290 on the way right.
        if (inCentreWindow(x) && walk.walkCount >= IdleWalkState::walkMinSteps) {
            sprite->setSequence("standing");
            sprite->play();
            sprite->x = engine::Display::contentWidth / 2;
            sprite->y = home.homeYOf(home.slot.creatureKey());
            face(*sprite, false);
            walk.walkCount = 0;
            flags.isWalking = false;
            return;
        }
        beginStep(false);
        return;
    }
    // Catches a blocked walk in either direction, since the left branch above is taken only when
    // nothing blocks.
    if (blocked) {
        flags.isWalking = false;
        sprite->x = WalkBounds::stopX;
        sprite->setSequence("standing");
        sprite->play();
        return;
    }
    if (walk.walkDirection == WalkDirection::right && x < WalkBounds::right) {
        if (inCentreWindow(x) && walk.walkCount >= IdleWalkState::walkMinSteps) {
            sprite->setSequence("standing");
            sprite->play();
            walk.walkCount = 0;
            flags.isWalking = false;
            return;
        }
        beginStep(true);
        return;
    }
    // Direction `none` ends here, as does a place beyond the bound of its direction; with no timer
    // set, nothing continues the walk.
    flags.isWalking = false;
}

// Needs a live petSprite, which walkStep has tested. The sequence is paused because the frames are
// set by hand: 1 here, 2 in firstHalf.
void IdleWalk::beginStep(bool right)
{
    auto& home = m_game.home;
    auto& sprite = *home.petSprite;
    sprite.setSequence("walking");
    sprite.setFrame(1);
    sprite.pause();
    face(sprite, right);
    home.state.walk.walkHalfStepTimer = m_game.engine.timers().performWithDelay(
        WalkBounds::halfStepMs, [this, right] { firstHalf(right); }, 1, home.scope());
}

void IdleWalk::firstHalf(bool right)
{
    auto& home = m_game.home;
    auto& walk = home.state.walk;
    const auto& sprite = home.petSprite;
    walk.walkHalfStepTimer.cancel();
    // Half a second has passed since walkStep looked, so the sprite and the flags are tested again
    // before anything moves.
    if (!sprite || sprite->isRemoved() || isWalkBlocked()) {
        return;
    }
    sprite->setFrame(2);
    sprite->pause();
    sprite->x += right ? WalkBounds::halfStep : -WalkBounds::halfStep;
    walk.walkStepEndTimer = m_game.engine.timers().performWithDelay(
        WalkBounds::halfStepMs, [this, right] { right ? secondHalfRight() : secondHalfLeft(); }, 1, home.scope());
}

void IdleWalk::secondHalfLeft()
{
    auto& home = m_game.home;
    auto& walk = home.state.walk;
    const auto& sprite = home.petSprite;
    walk.walkStepEndTimer.cancel();
    if (!sprite || sprite->isRemoved()) {
        return;
    }
    // The bound is a turning mark, not a limit: a step begun at 200 reaches 170 in its first half,
    // turns the direction here, still moves to 140, and the walk goes right from there.
    if (sprite->x <= WalkBounds::left) {
        walk.walkDirection = WalkDirection::right;
    }
    if (isWalkBlocked()) {
        return;
    }
    sprite->x -= WalkBounds::halfStep;
    walkStep();
}

void IdleWalk::secondHalfRight()
{
    auto& home = m_game.home;
    auto& walk = home.state.walk;
    // Copies the handle, so the sprite stays alive and the same one for the move after walkStep.
    const auto sprite = home.petSprite;
    walk.walkStepEndTimer.cancel();
    if (!sprite || sprite->isRemoved()) {
        return;
    }
    // Going right, a step from 500 reaches 530, turns here and ends at 560, where the walk back to
    // the left starts.
    if (sprite->x >= WalkBounds::right) {
        walk.walkDirection = WalkDirection::left;
    }
    if (isWalkBlocked()) {
        return;
    }
    // The next step tests the place before this move; the move follows even when that
    // step has just ended the walk.
    walkStep();
    sprite->x += WalkBounds::halfStep;
}

std::shared_ptr<engine::Sprite> IdleWalk::newPoopSprite(float x, float y)
{
    auto& home = m_game.home;
    const spriteOptions* options = home.catalogue.findSheetOptions("poopSpriteOptions");
    const SequenceList* sequences = home.catalogue.findSequenceData("poopSequenceData");
    SheetOptions sheetOptions;
    if (options != nullptr) {
        sheetOptions.options = *options;
    }
    auto sprite = home.sprites.newSheetSprite("imageSheets/poopSprite.png", sheetOptions,
                                              sequences != nullptr ? *sequences : SequenceList{}, x, y, kDropScale,
                                              kDropScale, "poop");
    sprite->name = "poopSprite";
    return sprite;
}

void IdleWalk::drawPoops()
{
    auto& home = m_game.home;
    const double saved = home.slot.numberOf(poopKeys);
    // Compared as a double first, because converting a value too large for int is undefined. A
    // fraction is cut off: 2.7 draws 2.
    int count = saved > kMostDroppings ? kMostDroppings : static_cast<int>(saved);
    if (saved > kMostDroppings) {
        m_game.print("drawPoops: saved count " + std::to_string(saved) + " drawn as " + std::to_string(count));
    }
    for (int i = 1; i <= count; ++i) {
        const double x = engine::Display::contentWidth / 2 + kDropX;
        // i starts at 1, so the first dropping lies 210 below the centre, the second 70 below and
        // the third 70 above.
        const double y = engine::Display::contentHeight / 2 + kDropY - kDropStep * i;
        home.state.poopSprites.push_back(newPoopSprite(static_cast<float>(x), static_cast<float>(y)));
    }
}

} // namespace game
