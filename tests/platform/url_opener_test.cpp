// The desktop's address opener: the opener program gets the address as its one argument, with
// no shell between, and its exit says whether anything here opens that kind of address.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/device/url_opener.hpp"
#include "support/game_harness.hpp"

namespace {

namespace fs = std::filesystem;

// A stand-in opener that writes each argument it got on a line of its own, then exits `code`
// (after `sleepSeconds`).
struct StubOpener {
  fs::path dir = test::MakeTempFolder();
  fs::path program = dir / "opener";
  fs::path record = dir / "args.txt";
  StubOpener(int code, int sleepSeconds = 0) {
    std::ofstream out(program);
    out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string() << "'; done\n";
    if (sleepSeconds) out << "sleep " << sleepSeconds << "\n";
    out << "exit " << code << "\n";
    out.close();
    fs::permissions(program, fs::perms::owner_all);
  }
  ~StubOpener() { test::RemoveFolder(dir.string()); }
  std::string Args() const {
    std::ifstream in(record);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace

TEST(UrlOpener, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  StubOpener stub(0);
  const std::string canary = (stub.dir / "ran").string();
  // Every way a shell would read part of an address as a command.
  const std::string url = "https://example.org/?q=a b;touch " + canary + "&x=$(touch " + canary + ")`touch " + canary +
                          "`|touch " + canary + "'\"";
  nb::UrlOpener opener(stub.program.string());
  EXPECT_EQ(opener.Open(url), nb::LinkResult::Opened);
  EXPECT_EQ(stub.Args(), url + "\n");
  EXPECT_FALSE(fs::exists(canary));
}

TEST(UrlOpener, TheOpenersExitSaysWhetherTheAddressWasTaken) {
  struct Case {
    int exitCode;
    nb::LinkResult result;
  };
  // xdg-open exits 0 when a program took the address, 3 when no tool is found, 4 when it failed.
  for (const Case& c :
       {Case{0, nb::LinkResult::Opened}, Case{3, nb::LinkResult::NotHandled}, Case{4, nb::LinkResult::NotHandled}}) {
    SCOPED_TRACE(c.exitCode);
    StubOpener stub(c.exitCode);
    nb::UrlOpener opener(stub.program.string());
    EXPECT_EQ(opener.Open("market://details?id=org.numbloom.game"), c.result);
    EXPECT_EQ(stub.Args(), "market://details?id=org.numbloom.game\n");
  }
  nb::UrlOpener missing("/nonexistent/xdg-open");
  EXPECT_EQ(missing.Open("https://example.org/"), nb::LinkResult::NoOpener);
}

TEST(UrlOpener, AnOpenerStillRunningAfterTheWaitCountsAsOpenedWithoutHoldingTheGame) {
  StubOpener stub(0, /*sleepSeconds=*/3);
  nb::UrlOpener opener(stub.program.string(), /*waitSeconds=*/0.2);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(opener.Open("https://example.org/"), nb::LinkResult::Opened);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(opener.StillRunning(), 1);
}
