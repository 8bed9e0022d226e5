/*
 * Builds a game on the fixture's temporary folder and plays it by object name: startHome fills the
 * save stores and draws the home screen, openSettings walks to the list, and tapInPanel scrolls
 * and taps inside it. startHome has to run first, since harness stays null until then.
 */
#include "tests/game/settings/SettingsFixture.hpp"

#include "engine/ui/ScrollView.hpp"

#include <algorithm>

namespace settings_test {

void SettingsFixture::startHome(const std::string& creature, const std::map<std::string, nlohmann::json>& values,
                                testing_support::HarnessOptions options)
{
    harness = std::make_unique<testing_support::GameHarness>(options, documents->path());
    auto& g = *harness->game;
    g.startUp.loadSaveStores();
    g.startUp.highestLevelChecked = true;
    g.random.seed(7);
    save("glimmet", creature);
    save("level", 7);
    // Written after the two defaults, so a passed "level" replaces the 7.
    for (const auto& [key, value] : values) {
        save(key, value);
    }
    // What start-up does with the sound setting.
    g.sound.soundOn = saved("sound") == true;
    g.sound.load(g.isAndroid());
    home().buildHomeScreen();
}

void SettingsFixture::openSettings()
{
    tap("statsButtonTouch");
    while (harness->engine->alerts().isOpen()) {
        harness->engine->alerts().press(1);
    }
    waitMs(150);
    tap("settingsGear");
    waitMs(150);
}

bool SettingsFixture::shown(const std::string& name) const
{
    const auto obj = find(name);
    return obj && !obj->isRemoved();
}

int SettingsFixture::beeps() const
{
    const auto& records = harness->audio().records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const engine::PlayRecord& r) {
        return r.name == "sounds/beep.mp3" && (r.action == "play" || r.action == "event");
    }));
}

void SettingsFixture::tapInPanel(const std::string& name)
{
    const auto obj = find(name);
    ASSERT_TRUE(obj) << name;
    // The list's content group sits in the scroll view's view group, which carries the widget.
    std::shared_ptr<engine::ScrollView> view;
    for (auto* group = obj->parent(); group != nullptr && !view; group = group->parent()) {
        view = std::dynamic_pointer_cast<engine::ScrollView>(group->physicsBody);
    }
    ASSERT_TRUE(view) << name << " is not in a scrolling list";
    const float maxX = view->scrollWidth() - view->width();
    const float maxY = view->scrollHeight() - view->height();
    // Centres the object, within the scroll range, and negates the offset. At x 1000 in a view 320
    // wide over content 1500 wide, 1000 - 160 = 840 lies under the limit of 1180, so the list goes
    // to -840. The inner max keeps clamp's upper bound from falling below 0 when the content is
    // smaller than the view.
    view->scrollToPosition({.x = -std::clamp(obj->x - view->width() / 2, 0.0f, std::max(0.0f, maxX)),
                            .y = -std::clamp(obj->y - view->height() / 2, 0.0f, std::max(0.0f, maxY)),
                            .time = 0});
    harness->frames(1);
    tap(name);
}

} // namespace settings_test
