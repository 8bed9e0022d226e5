/*
 * Brings a game to the home screen for the tests and helps them count objects, wait and find
 * centres. homeWith builds on bootedGame and keeps a fixed order: boot, write the save keys, then
 * launchGame.
 */
#include "tests/game/home/HomeTestSupport.hpp"

namespace home_test {

std::unique_ptr<testing_support::GameHarness> bootedGame(testing_support::HarnessOptions options)
{
    // Overrides whatever the caller passed, so that booting stops short of the real launch and the
    // test can still change the save and the hooks.
    options.stubLaunchGame = true;
    auto h = std::make_unique<testing_support::GameHarness>(options);
    h->game->home.hooks = {};
    h->boot();
    h->waitMs(2000); // the splash has handed over and faded
    return h;
}

std::unique_ptr<testing_support::GameHarness> homeWith(const SaveKeys& keys, testing_support::HarnessOptions options)
{
    auto h = bootedGame(options);
    for (const auto& [key, value] : keys) {
        h->game->saveRecord.setSaveArray(key, value);
    }
    h->game->home.launchGame();
    return h;
}

int countNamed(const engine::Group& group, const std::string& name)
{
    int count = 0;
    for (const auto& child : group.children()) {
        // A matching group counts itself and is then searched too. The kind check is what makes
        // the cast below valid.
        count += child->name == name ? 1 : 0;
        if (child->kind() == engine::DisplayKind::Group) {
            count += countNamed(static_cast<const engine::Group&>(*child), name);
        }
    }
    return count;
}

int countOnStage(testing_support::GameHarness& h, const std::string& name)
{
    return countNamed(h.engine->display().stage(), name);
}

bool waitUntil(testing_support::GameHarness& h, const std::function<bool()>& pred, double maxMs)
{
    const double end = h.engine->getTimer() + maxMs;
    // The condition is tested before the deadline, so one that comes true on the last frame still
    // counts, and a maxMs of 0 tests it once without stepping.
    while (!pred()) {
        if (h.engine->getTimer() >= end) {
            return false;
        }
        h.engine->step();
    }
    return true;
}

engine::Point centreOf(const engine::DisplayPtr& object)
{
    const auto b = object->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

} // namespace home_test
