#include "tests/game/care/CareFixture.hpp"

#include <cmath>

namespace care_test {

void CareFixture::openAndBuild()
{
    auto& g = *harness->game;
    g.startUp.loadSaveStores();
    // The advert notice's once-per-launch check is not what these tests look at.
    g.startUp.highestLevelChecked = true;
    // A fixed draw sequence: idle walks start (or not) the same way every run.
    g.random.seed(7);
}

void CareFixture::startHome(const std::string& creature, const std::map<std::string, nlohmann::json>& values,
                            testing_support::HarnessOptions options)
{
    harnessOptions = options;
    harness = std::make_unique<testing_support::GameHarness>(options, documents->path());
    openAndBuild();
    save("glimmet", creature);
    for (const auto& [key, value] : values) {
        save(key, value);
    }
    home().buildHomeScreen();
}

void CareFixture::restart()
{
    harness.reset();
    harness = std::make_unique<testing_support::GameHarness>(harnessOptions, documents->path());
    openAndBuild();
    home().buildHomeScreen();
}

int CareFixture::savedInt(const std::string& key) const
{
    const auto value = saved(key);
    return value.is_number() ? static_cast<int>(std::lround(value.get<double>())) : -999;
}

void CareFixture::answerAlerts()
{
    while (harness->engine->alerts().isOpen()) {
        harness->engine->alerts().press(1);
    }
}

} // namespace care_test
