/*
 * Gives each UI test an engine with its own documents folder, and turns taps and lookups by name
 * into calls on it. The constructor makes the folder and starts the engine on it; the destructor
 * deletes it.
 */
#include "tests/engine/ui/UiHarness.hpp"

#include <unistd.h>

namespace engine::test {

namespace {

// Test and process id together form the name, so test processes running side by side do not share
// a folder.
std::filesystem::path freshDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        if (c == '/') {
            // "Ends/ScrollClamp" would otherwise make nested folders, and removing the inner one
            // would leave the outer behind.
            c = '-'; // parameterised test names
        }
    }
    auto dir = std::filesystem::temp_directory_path() / ("korvex-ui-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dir);
    return dir;
}

EngineConfig configFor(const std::filesystem::path& dir)
{
    EngineConfig config;
    config.documentsDir = dir;
    config.deviceId = "ui-test";
    config.clockEpoch = 1'700'000'000;
    return config;
}

} // namespace

// m_dir is declared before engine, so the path is ready when configFor reads it.
UiTest::UiTest() : m_dir(freshDir()), engine(configFor(m_dir)) {}

UiTest::~UiTest()
{
    std::error_code ec;
    // The error_code form reports failure without throwing, which in a destructor would end the
    // program.
    std::filesystem::remove_all(m_dir, ec);
}

void UiTest::tap(float x, float y)
{
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Ended, x, y);
}

Point UiTest::centreOf(const DisplayObject& obj)
{
    const Bounds b = obj.contentBounds();
    return {(b.xMin + b.xMax) * 0.5f, (b.yMin + b.yMax) * 0.5f};
}

void UiTest::tapObject(const DisplayObject& obj)
{
    const Point c = centreOf(obj);
    tap(c.x, c.y);
}

// Checks a child before its descendants and never the root itself; returns null if nothing
// matches.
DisplayPtr UiTest::find(const Group& root, const std::string& name)
{
    for (const DisplayPtr& child : root.children()) {
        if (child->name == name) {
            return child;
        }
        if (auto g = std::dynamic_pointer_cast<Group>(child)) {
            if (auto hit = find(*g, name)) {
                return hit;
            }
        }
    }
    return nullptr;
}

} // namespace engine::test
