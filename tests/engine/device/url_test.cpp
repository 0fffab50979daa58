/*
 * Checks which addresses Url accepts and what follows when one is opened, first with a lambda as
 * the opener and then with a real child program. The allow-list test calls Url::IsAllowed alone.
 * UrlOpenTest records what reaches the opener, while XdgOpenTest writes a shell script named
 * xdg-open into a folder of its own and puts that folder on PATH, so that Url::Open starts the
 * script. What the script did comes back through a file in that folder, or through the failure
 * handler while the test calls Url::PollOpeners.
 */
#include "engine/device/url.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/stderr_capture.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/scoped_env.h"

namespace engine {
namespace {

TEST(UrlTest, OnlyHttpsAndTheStorePageAreAllowed) {
    struct Case {
        const char* address;
        bool allowed;
    };
    // Matching is strict: the scheme must be lower case, a space or line break refuses the address
    // wherever it stands, and a scheme with nothing after it is refused too. A market address
    // needs a details id with nothing added, so com.x&launch=true fails although com.x alone has
    // the right form.
    const Case cases[] = {
        {"https://example.com/support", true},
        {"https://example.com/a?b=c&d=e#f", true},
        {"market://details?id=com.quillmoor.pomberly", true},
        {"http://example.com", false},
        {"HTTPS://example.com", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"", false},
        {" https://example.com", false},
        {"https://example.com/ --new-window", false},
        {"https://example.com/\nfile:///etc", false},
        {"market://details?id=", false},
        {"market://details?id=com.x&launch=true", false},
        {"market://search?q=pomberly", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Url::IsAllowed(c.address), c.allowed) << c.address;
}

class UrlOpenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Url::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    // The opener captured this fixture and Url keeps it beyond the test body, so it must be
    // dropped before the fixture is destroyed. Otherwise a later Open would write into a dead
    // vector.
    void TearDown() override { Url::Reset(); }

    std::vector<std::string> opened;
};

TEST_F(UrlOpenTest, AllowedAddressesReachTheOpenerUnchanged) {
    EXPECT_TRUE(Url::Open("https://example.com/help"));
    EXPECT_TRUE(Url::Open(Url::StorePageAddress("com.quillmoor.pomberly")));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/help",
                                                "market://details?id=com.quillmoor.pomberly"}));
}

TEST_F(UrlOpenTest, RefusedAddressesNeverReachTheOpenerAndAreLogged) {
    testing::LogCapture log;
    EXPECT_FALSE(Url::Open("file:///home"));
    // Whatever StorePageAddress makes of an id with a semicolon and spaces, Open has to refuse the
    // result.
    EXPECT_FALSE(Url::Open(Url::StorePageAddress("com.x;rm -rf ~")));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
}

TEST_F(UrlOpenTest, TheFailureHandlerHearsOfRefusedAndUnstartedAddresses) {
    std::vector<std::string> failed;
    Url::SetFailureHandler([&](const std::string& address) { failed.push_back(address); });
    EXPECT_TRUE(Url::Open("https://example.com/ok"));
    EXPECT_TRUE(failed.empty());
    EXPECT_FALSE(Url::Open("file:///home"));
    // The address is allowed this time, but the opener says it could not start. The handler then
    // hears of it within Open, without a call to PollOpeners.
    Url::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Url::Open("https://example.com/none"));
    EXPECT_EQ(failed, (std::vector<std::string>{"file:///home", "https://example.com/none"}));
}

// The real launcher, with a stand-in `xdg-open` first on the PATH that writes
// down the argument it was given.
class XdgOpenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("pomberly_url_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // An opener like xdg-open on a desktop without a browser: many lines of
    // complaint and exit code 3.
    void InstallFailingOpener() const {
        const std::filesystem::path script = folder / "xdg-open";
        // The loop writes 16 lines and the last echo a 17th, so passing them on or logging them
        // line by line would break the test's demand for one warning and a silent terminal.
        std::ofstream(script) << "#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do\n"
                                 "  echo \"xdg-open: 882: browser$i: not found\" >&2\ndone\n"
                                 "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n";
        // A file written through ofstream is not executable, and without this the launcher could
        // not run it. The temporary stream is closed at the end of its statement, so the script is
        // complete by now.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    // Polls the running openers until the handler has heard of one (or 5 s).
    std::vector<std::string> PollUntilFailed() {
        std::vector<std::string> failed;
        Url::SetFailureHandler([&](const std::string& address) { failed.push_back(address); });
        for (int i = 0; i < 200 && failed.empty(); ++i) {
            Url::PollOpeners();
            // The second look at the list skips the sleep once the handler has been called.
            if (failed.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return failed;
    }

    // The script stores its first argument without adding a line break, in its own folder, which
    // it gets by cutting the file name off $0. It writes to opened.tmp and then renames, so
    // opened.txt appears with its full content and WaitForOpened, which looks just for the file's
    // existence, cannot read half of it.
    void InstallOpener() const {
        const std::filesystem::path script = folder / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened.tmp\"\n"
                                 "mv \"${0%/*}/opened.tmp\" \"${0%/*}/opened.txt\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    // Waits up to 200 times 25 ms, which is 5 s. If the file never appears the stream does not
    // open and the result is empty, so the caller's comparison fails instead of hanging.
    std::string WaitForOpened() const {
        const std::filesystem::path file = folder / "opened.txt";
        for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder;
};

TEST_F(XdgOpenTest, TheAddressIsPassedAsOneArgumentWithoutAShell) {
    InstallOpener();
    // The system folders stay on the PATH because the script calls mv.
    ScopedEnv path("PATH", folder.string() + ":/usr/bin:/bin");
    // A shell would split this text at the semicolon, ampersand and bar, run both id commands and
    // drop the quotes. Getting it back unchanged shows that none of that happened.
    const std::string address = "https://example.com/a;b$(id)&c='d'|e`id`";
    ASSERT_TRUE(Url::IsAllowed(address));
    EXPECT_TRUE(Url::Open(address));
    EXPECT_EQ(WaitForOpened(), address);
}

TEST_F(XdgOpenTest, AMissingOpenerIsReportedAsFailure) {
    testing::LogCapture log;
    // The folder is empty in this test and is the whole PATH, so no xdg-open can be found and Open
    // itself reports the failure.
    ScopedEnv path("PATH", folder.string());
    EXPECT_FALSE(Url::Open("https://example.com"));
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

TEST_F(XdgOpenTest, AnOpenerThatGivesUpIsOneLogLineAndReachesTheHandler) {
    InstallFailingOpener();
    ScopedEnv path("PATH", folder.string() + ":/usr/bin:/bin");
    testing::LogCapture log;
    // The log's own line aside, nothing may reach the terminal.
    Log::SetStderrEnabled(false);
    StderrCapture terminal;
    // True means just that the program was started. Its exit code 3 comes later, and PollOpeners
    // turns it into the handler call.
    EXPECT_TRUE(Url::Open("https://example.com/help"));
    EXPECT_EQ(PollUntilFailed(), std::vector<std::string>{"https://example.com/help"});
    const auto warnings = log.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no program to open links"), std::string::npos) << warnings[0];
    // The opener's own lines never reach the terminal.
    EXPECT_EQ(terminal.Finish(), "");
    Log::SetStderrEnabled(true);
}

TEST_F(XdgOpenTest, AnOpenerThatSucceedsIsNotReported) {
    InstallOpener();
    ScopedEnv path("PATH", folder.string() + ":/usr/bin:/bin");
    EXPECT_TRUE(Url::Open("https://example.com/fine"));
    EXPECT_EQ(WaitForOpened(), "https://example.com/fine");
    bool failed = false;
    Url::SetFailureHandler([&](const std::string&) { failed = true; });
    // The script may still be running when opened.txt appears. Twenty polls 10 ms apart give it
    // about 200 ms to end and its exit code time to be noticed.
    for (int i = 0; i < 20; ++i) {
        Url::PollOpeners();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(failed);
}

}  // namespace
}  // namespace engine
