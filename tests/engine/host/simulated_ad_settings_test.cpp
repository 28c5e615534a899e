/*
 * Checks how settings for simulated ads are read from JSON, layered, refused and replaced by
 * built-in values. Parsing text throws an error that names the file and the field, while loading a
 * file catches such trouble, logs it once and returns the built-in settings. The last test goes
 * through an environment variable that names the file. Because a failed load still returns usable
 * settings, the tests look at the captured log as well as at the values.
 */
#include "engine/host/simulated_ad_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/util/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using Engine::SimulatedAdFormat;
using Engine::SimulatedAdNetwork;

TEST(SimulatedAdSettings, TheShippedFileIsTheBuiltInDefaultAndFillsMostLoadsSoon) {
    const auto file = Engine::Resources::Resolve("Configs/simulated_ads", {".json"});
    // Stops the test here when nothing was found, since dereferencing the empty optional below
    // would be undefined.
    ASSERT_TRUE(file.has_value());
    Engine::LogCapture log;
    const Engine::SimulatedAdSettings shipped = Engine::LoadSimulatedAdSettings(*file);
    // Without this check the comparison below could pass for the wrong reason: a file that fails
    // to load yields the built-in settings, and those match themselves.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    const Engine::SimulatedAdSettings builtIn;
    for (std::size_t n = 0; n < Engine::kSimulatedAdNetworks; ++n) {
        EXPECT_EQ(shipped.initialization[n].delayMs, builtIn.initialization[n].delayMs);
        EXPECT_EQ(shipped.initialization[n].succeeds, builtIn.initialization[n].succeeds);
        for (std::size_t f = 0; f < Engine::kSimulatedAdFormats; ++f) {
            const auto& a = shipped.behaviour[n][f];
            const auto& b = builtIn.behaviour[n][f];
            // The rate is compared exactly, so the file has to hold a number that parses to the
            // same value as the one in the code, not one merely close to it.
            EXPECT_EQ(a.fillRate, b.fillRate);
            EXPECT_EQ(a.latencyMs, b.latencyMs);
            EXPECT_EQ(a.noFillCode, b.noFillCode);
            EXPECT_EQ(a.noFillMessage, b.noFillMessage);
            EXPECT_EQ(a.showFailureCode, b.showFailureCode);
            EXPECT_EQ(a.durationSeconds, b.durationSeconds);
            EXPECT_EQ(a.retryDelayMs, b.retryDelayMs);
            // These two bounds apply to each pair of network and format, so changing one default
            // can fail the test even when the file and the code agree.
            EXPECT_GE(a.fillRate, 0.8);
            EXPECT_LE(a.latencyMs, 2000);
        }
    }
}

TEST(SimulatedAdSettings, LayersOverrideFromEveryNetworkDownToOneFormatOfOneNetwork) {
    // Layers merge field by field. For rewarded ads of host_ads, the fill rate 0.0 comes from that
    // network's own format entry and beats its 0.25, while the latency 60 comes from the shared
    // rewarded entry, because host_ads gives no latency of its own.
    const auto settings = Engine::ParseSimulatedAdSettings(R"({
        "initialize": {"delay_ms": 10},
        "ads": {"fill_rate": 0.5, "latency_ms": 40},
        "formats": {"rewarded": {"latency_ms": 60}},
        "networks": {
            "host_ads": {"initialize": {"succeeds": false}, "ads": {"fill_rate": 0.25},
                         "formats": {"rewarded": {"fill_rate": 0.0, "no_fill_message": "Empty"}}}
        }
    })",
                                                           "test.json");
    // The delay is the shared 10, while succeeds is not named at that level and keeps its built-in
    // true. For host_ads it is the other way round: it overrides succeeds and inherits the 10.
    EXPECT_EQ(settings.Initialization(SimulatedAdNetwork::AdMob).delayMs, 10);
    EXPECT_TRUE(settings.Initialization(SimulatedAdNetwork::AdMob).succeeds);
    EXPECT_EQ(settings.Initialization(SimulatedAdNetwork::HostAds).delayMs, 10);
    EXPECT_FALSE(settings.Initialization(SimulatedAdNetwork::HostAds).succeeds);
    EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::AdMob, SimulatedAdFormat::Banner).fillRate, 0.5);
    EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::AdMob, SimulatedAdFormat::Banner).latencyMs, 40);
    EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::AdMob, SimulatedAdFormat::Rewarded).latencyMs, 60);
    // No layer above mentions a duration, so the built-in value shows through.
    EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::AdMob, SimulatedAdFormat::Rewarded).durationSeconds, 10);
    EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::HostAds, SimulatedAdFormat::Banner).fillRate, 0.25);
    EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::HostAds, SimulatedAdFormat::Rewarded).fillRate, 0.0);
    EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::HostAds, SimulatedAdFormat::Rewarded).noFillMessage, "Empty");
    EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::HostAds, SimulatedAdFormat::Rewarded).latencyMs, 60);
}

TEST(SimulatedAdSettings, ABadFieldIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        std::string text;
        // Text that the error must contain. It holds the dotted path of the field and, in some
        // cases, the start of the reason too; where the reason is left out, its wording is free to
        // change.
        std::string field;
    };
    // The raw-string brackets are not part of the text. The last case ends right after the colon,
    // which makes it JSON that is cut off, and the one before it is valid JSON whose root is an
    // array.
    const std::vector<Case> cases{
        {R"({"ads": {"fill_rate": 1.5}})", "field \"ads.fill_rate\" must be a number from 0 to 1"},
        {R"({"ads": {"fill_rate": "high"}})", "field \"ads.fill_rate\""},
        {R"({"ads": {"latency_ms": -1}})", "field \"ads.latency_ms\" must be a whole number"},
        {R"({"ads": {"latency_ms": 2.5}})", "field \"ads.latency_ms\""},
        {R"({"ads": {"duration_seconds": 0}})", "field \"ads.duration_seconds\""},
        {R"({"ads": {"retry_delay_ms": 0}})", "field \"ads.retry_delay_ms\""},
        {R"({"ads": {"fil_rate": 0.5}})", "field \"ads.fil_rate\" is not a known setting"},
        {R"({"formats": {"video": {}}})", "field \"formats.video\" is not an ad format"},
        {R"({"networks": {"ad_mob": {"formats": {"banner": {"no_fill_code": "3"}}}}})",
         "field \"networks.ad_mob.formats.banner.no_fill_code\""},
        {R"({"networks": {"admob": {}}})", "field \"networks.admob\" is not an ad network"},
        {R"({"networks": {"iron_source": {"initialize": {"succeeds": 1}}}})",
         "field \"networks.iron_source.initialize.succeeds\" must be true or false"},
        {R"([1, 2])", "field \"(root)\" must be a JSON object"},
        {R"({"ads": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            // The text is parsed as given; the path is passed along so that the error can quote
            // it.
            Engine::ParseSimulatedAdSettings(c.text, "/some/ads.json");
            // Reached when nothing was thrown. Without it, a bad text that the parser accepts
            // would pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Engine::SimulatedAdSettingsError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("\"/some/ads.json\""), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

TEST(SimulatedAdSettings, ABadOrMissingFileIsLoggedAndTheBuiltInSettingsAreUsed) {
    Engine::Testing::TempDir dir;
    const auto bad = dir.Path() / "ads.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read. The JSON itself is well formed; the rate 2 lies outside the range 0 to 1.
    std::ofstream(bad) << R"({"networks": {"ad_mob": {"ads": {"fill_rate": 2}}}})";
    const auto missing = dir.Path() / "none.json";
    for (const auto& file : {bad, missing}) {
        // A fresh capture for each file keeps the count at one error per load instead of adding up
        // over the loop.
        Engine::LogCapture log;
        const Engine::SimulatedAdSettings settings = Engine::LoadSimulatedAdSettings(file);
        EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::AdMob, SimulatedAdFormat::Banner).fillRate,
                  Engine::SimulatedAdBehaviour{}.fillRate);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(file.string())) << file;
        EXPECT_TRUE(log.Contains("using the built-in ad settings"));
    }
}

// The file named by the setting may be anything: a device that never ends used to be read until memory
// ran out, and a FIFO blocked the start for ever.
TEST(SimulatedAdSettings, AFileNamedByTheSettingThatIsNoBoundedRegularFileIsRefused) {
    Engine::Testing::TempDir dir;
    const std::string pipe = dir.File("pipe");
    // The FIFO has no writer, so a loader that simply opened it for reading would hang this test
    // instead of failing an expectation.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = dir.File("large.json");
    // One byte over the limit is the smallest size that has to be refused. The content is blank
    // because the size alone must decide.
    std::ofstream(large) << std::string(Engine::kMaxTextFileBytes + 1, ' ');
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {"/dev/zero", "/dev/zero: not a regular file"},
        {pipe, pipe + ": not a regular file"},
        {dir.Path().string(), dir.Path().string() + ": not a regular file"},
        {large, large + ": the file is larger than " + std::to_string(Engine::kMaxTextFileBytes) + " bytes"},
    };
    for (const Case& c : cases) {
        ::setenv("RUSKEL_HOST_ADS_FILE", c.file.c_str(), 1);
        Engine::LogCapture log;
        // The variable has to be set before this call and is removed right after it. The
        // environment belongs to the whole process, so a value left behind could reach later
        // tests.
        const Engine::SimulatedAdSettings settings = Engine::SimulatedAdSettingsFromEnvironment();
        ::unsetenv("RUSKEL_HOST_ADS_FILE");
        EXPECT_EQ(settings.Behaviour(SimulatedAdNetwork::AdMob, SimulatedAdFormat::Banner).fillRate,
                  Engine::SimulatedAdBehaviour{}.fillRate);
        // Matches the path, the reason and the fallback as one piece of text, so a change to the
        // wording of the log line has to be made here as well.
        EXPECT_TRUE(log.Contains("Simulated ad settings: " + c.reason + "; using the built-in ad settings"))
            << c.file;
    }
}

}  // namespace
