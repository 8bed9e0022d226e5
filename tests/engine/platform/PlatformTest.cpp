/*
 * Checks asset lookup and the Platform object against real files and environment variables. Tests
 * that need files work in a TempDir, and the one that depends on the environment wraps its changes
 * in EnvVar, which undoes them at the end of a scope. The device id is the state that outlives an
 * object: it is written to the documents folder, and a second Platform on that folder has to read
 * it back.
 */
#include "engine/platform/Platform.hpp"

#include "engine/platform/AssetPaths.hpp"
#include "tests/engine/TestEngine.hpp"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::TempDir;

namespace {

void touchFile(const std::filesystem::path& p)
{
    // Opening an ofstream does not create missing folders, so they have to be there first.
    std::filesystem::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be looked up at once.
    std::ofstream(p) << "x";
}

// Sets an environment variable for the length of a test and puts it back after.
class EnvVar final {
  public:
    // A null value removes the variable for the test. The name is kept as a bare pointer and must
    // outlive the object, which string literals do.
    EnvVar(const char* name, const char* value) : m_name(name)
    {
        // Copied before the change, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvVar()
    {
        // An empty optional means the variable did not exist before, which is not the same as
        // existing with a blank value, so it is removed again.
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(AssetPaths, TheNamedFileWinsThenTheSameStemWithAnotherExtensionOfItsKind)
{
    TempDir dir;
    touchFile(dir.path() / "sounds/beep.wav");
    touchFile(dir.path() / "sounds/song.mp3");
    touchFile(dir.path() / "sounds/song.wav");
    touchFile(dir.path() / "MISCimages/ready.png");
    touchFile(dir.path() / "map/world.tmx");
    const AssetPaths paths(dir.path());
    struct Case {
        const char* name;
        const char* expected; // empty: unresolved
    };
    const Case cases[] = {
        {"sounds/beep.mp3", "sounds/beep.wav"},
        {"sounds/beep.ogg", "sounds/beep.wav"},
        {"sounds/song.mp3", "sounds/song.mp3"},
        {"MISCimages/ready.jpg", "MISCimages/ready.png"},
        {"MISCimages/ready.png", "MISCimages/ready.png"},
        {"MISCimages/ready.wav", ""}, // no cross-kind stand-ins
        {"sounds/beep.png", ""},
        {"sounds/none.mp3", ""},
        {"map/world.tmx", "map/world.tmx"},
        {"map/world.xml", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const auto got = paths.resolve(c.name);
        if (*c.expected) {
            // Stops the test on failure, since the next line dereferences the result.
            ASSERT_TRUE(got) << c.name;
            EXPECT_EQ(*got, dir.path() / c.expected) << c.name;
        } else {
            EXPECT_FALSE(got) << c.name;
        }
    }
}

TEST(Platform, DocumentsDefaultToXdgDataHomeElseTheHomeFolder)
{
    {
        // The variable is put back at the closing brace, so the cases do not leak into one
        // another.
        EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg-data");
        EXPECT_EQ(Platform::defaultDocumentsDir(), std::filesystem::path("/tmp/xdg-data/korvex"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", "/home/player");
        EXPECT_EQ(Platform::defaultDocumentsDir(), std::filesystem::path("/home/player/.local/share/korvex"));
    }
    {
        // A relative path is passed over, with the same result as an unset variable.
        EnvVar xdg("XDG_DATA_HOME", "relative/ignored");
        EnvVar home("HOME", "/home/player");
        EXPECT_EQ(Platform::defaultDocumentsDir(), std::filesystem::path("/home/player/.local/share/korvex"));
    }
}

TEST(Platform, TheDocumentsFolderIsMadeOnDemand)
{
    TempDir dir;
    // Neither folder exists yet, so the constructor has to make both levels.
    const Platform p(dir.path() / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "a" / "b"));
    EXPECT_EQ(p.platformName(), "Linux");
}

TEST(Platform, TheDeviceIdIsMadeOnceAndKeptInTheDocumentsFolder)
{
    TempDir dir;
    std::string first;
    {
        Platform p(dir.path());
        first = p.deviceId();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(p.deviceId(), first);
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "device-id"));
    // A new object on the same folder: the id can match only by way of the saved file.
    Platform again(dir.path());
    EXPECT_EQ(again.deviceId(), first);

    TempDir other;
    Platform elsewhere(other.path());
    EXPECT_NE(elsewhere.deviceId(), first); // random per install, not derived from the machine

    // An id passed in wins over the one already saved in this folder.
    Platform given(dir.path(), "Android", "fixed-id");
    EXPECT_EQ(given.deviceId(), "fixed-id");
    EXPECT_EQ(given.platformName(), "Android");

    // Opening for output truncates the file, so the old id is really gone.
    std::ofstream(dir.path() / "device-id") << "\n"; // a damaged file: a new id, kept
    Platform repaired(dir.path());
    const std::string fresh = repaired.deviceId();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(Platform(dir.path()).deviceId(), fresh);
}

TEST(Platform, DeviceCallsAreRememberedAndExitIsARequest)
{
    TempDir dir;
    Platform p(dir.path());
    EXPECT_TRUE(p.idleTimer());
    p.setIdleTimer(false);
    p.setStatusBarHidden(true);
    EXPECT_FALSE(p.idleTimer());
    EXPECT_TRUE(p.statusBarHidden());
    EXPECT_FALSE(p.exitRequested());
    // The request sets a flag for the caller to poll; the process runs on, as the next line shows.
    p.requestExit();
    EXPECT_TRUE(p.exitRequested());
}
