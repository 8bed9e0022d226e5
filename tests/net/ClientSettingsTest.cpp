/*
 * Checks how client settings are put together from defaults, a keys file and environment values,
 * and how bad input is reported. The tests pass loadClientSettings a lookup over a map, so the
 * variables of the real process play no part; the map names the keys file through
 * KORVEX_KEYS_FILE. Problems are gathered as text in the fixture's vector, while the settings are
 * returned either way.
 */
#include "net/ClientSettings.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Only the path is chosen here; the file exists once a test calls write.
        path = std::filesystem::temp_directory_path() /
               ("korvex-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    // Removing a path that was never written is not an error, so tests without a file need no
    // special case.
    void TearDown() override { std::filesystem::remove(path); }

    void write(const std::string& text) { std::ofstream(path) << text; }

    net::EnvironmentLookup environment(std::map<std::string, std::string> values)
    {
        // Captures the map by value, because the lookup is used after this function has returned.
        return [values](const std::string& name) -> std::optional<std::string> {
            const auto it = values.find(name);
            // A name missing from the map gives no value, which is different from a variable set
            // to empty text.
            return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }

    std::filesystem::path path;
    std::vector<std::string> problems;
};

TEST_F(SettingsFile, FileThenEnvironmentEachLaterOneWins)
{
    write("# LAN server\nservice = 192.168.1.20:9000\napp_key = file-app\nsecret_key = file-secret\n"
          "probe = 192.168.1.1:80\nconnect_timeout_ms = 1500\n");
    const auto fromFile = net::loadClientSettings(environment({{"KORVEX_KEYS_FILE", path.string()}}), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(fromFile.host, "192.168.1.20");
    EXPECT_EQ(fromFile.port, 9000);
    EXPECT_EQ(fromFile.appKey, "file-app");
    EXPECT_EQ(fromFile.secretKey, "file-secret");
    EXPECT_EQ(fromFile.effectiveProbeHost(), "192.168.1.1");
    EXPECT_EQ(fromFile.effectiveProbePort(), 80);
    EXPECT_EQ(fromFile.connectTimeoutMs, 1500);

    // Each setting is overridden on its own: service and secret key come from the environment,
    // while the app key, given only in the file, stays.
    const auto overridden = net::loadClientSettings(environment({{"KORVEX_KEYS_FILE", path.string()},
                                                                 {"KORVEX_SERVICE", "10.0.0.5:7000"},
                                                                 {"KORVEX_SECRET_KEY", "env-secret"}}),
                                                    problems);
    EXPECT_EQ(overridden.host, "10.0.0.5");
    EXPECT_EQ(overridden.port, 7000);
    EXPECT_EQ(overridden.appKey, "file-app");
    EXPECT_EQ(overridden.secretKey, "env-secret");
}

TEST_F(SettingsFile, TheProbeDefaultsToTheServiceSoNothingLeavesTheMachine)
{
    // With neither a file nor a probe given, the effective probe address is the service's own.
    const auto settings = net::loadClientSettings(environment({}), problems);
    EXPECT_EQ(settings.effectiveProbeHost(), settings.host);
    EXPECT_EQ(settings.effectiveProbePort(), settings.port);
    EXPECT_EQ(settings.host, "127.0.0.1");
}

TEST_F(SettingsFile, ProblemsAreReportedWithoutTheirValuesAndGoodLinesStillApply)
{
    write("secret_key = s3cr3t-value\nservice = nowhere\nshoe_size = 44\njust words\napp_key = good\n");
    const auto settings = net::loadClientSettings(
        environment({{"KORVEX_KEYS_FILE", path.string()}, {"KORVEX_PROBE", "s3cr3t-value"}}), problems);
    EXPECT_EQ(settings.appKey, "good");
    EXPECT_EQ(settings.secretKey, "s3cr3t-value");
    EXPECT_EQ(settings.port, 7420) << "a bad service line keeps the default";
    // Three come from the file: a service without a port, an unknown name and a line without an
    // equals sign. The fourth is the probe variable, which has no port either.
    EXPECT_EQ(problems.size(), 4U);
    // The probe variable holds the secret's text, so a message quoting the bad value would be
    // caught here.
    for (const auto& problem : problems) {
        EXPECT_EQ(problem.find("s3cr3t"), std::string::npos) << problem;
    }
    const std::string described = settings.describe();
    EXPECT_EQ(described.find("s3cr3t"), std::string::npos) << described;
    // The description may say that a secret key is set, but must not show it.
    EXPECT_NE(described.find("secret key set"), std::string::npos) << described;
}

TEST_F(SettingsFile, AMissingFileIsAProblemNotAFailure)
{
    const auto settings =
        net::loadClientSettings(environment({{"KORVEX_KEYS_FILE", "/nonexistent/korvex.keys"}}), problems);
    // A file that was asked for but cannot be read yields one problem, and the default port stays.
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(settings.port, 7420);
}

} // namespace
