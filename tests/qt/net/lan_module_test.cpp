// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own way to the LAN parts: the module the build puts beside the
// program, loaded by its full path, its parts real sockets and a real search.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "qt/net/lan_parts.h"

namespace korvane {
namespace {

void PumpUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10'000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

TEST(LanModule, LoadsAndMakesTheParts) {
  UseLanPartsMaker(nullptr);
  QTemporaryDir empty;
  LanParts parts;
  QString error;
  EXPECT_FALSE(MakeLanParts(kLanPort, {empty.path()}, parts, error));
  EXPECT_TRUE(error.contains("korvane-lan")) << error.toStdString();
  EXPECT_EQ(parts.sockets, nullptr);

  error.clear();
  ASSERT_TRUE(MakeLanParts(kLanPort, {empty.path(), KORVANE_LAN_MODULE_DIR}, parts, error))
      << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  ASSERT_NE(parts.sockets, nullptr);
  ASSERT_NE(parts.search, nullptr);
  EXPECT_EQ(parts.sockets->ListeningPort(), 0);
  ASSERT_TRUE(parts.sockets->Listen(0));
  const int port = parts.sockets->ListeningPort();
  EXPECT_GT(port, 0);

  // The search's answers come back through the reports, across the module's
  // edge: found where the module's own sockets listen, none where nothing
  // is left to try.
  std::string found;
  int none = 0;
  parts.search->SetReports([&](const std::string& host) { found = host; }, [&] { ++none; });
  parts.search->Start({"127.0.0.1"}, port, 1000);
  EXPECT_TRUE(parts.search->Running());
  PumpUntil([&] { return !found.empty() || none > 0; });
  EXPECT_EQ(found, "127.0.0.1");
  EXPECT_FALSE(parts.search->Running());
  parts.search->Start({}, port, 1000);
  EXPECT_EQ(none, 1);
  EXPECT_FALSE(parts.sockets->AnyConnected());

  // Once found, the module is not looked for again.
  LanParts more;
  ASSERT_TRUE(MakeLanParts(kLanPort, {}, more, error)) << error.toStdString();
  EXPECT_NE(more.sockets, nullptr);
  UseLanPartsMaker(nullptr);
}

// A maker that makes nothing is no way to a LAN game.
TEST(LanModule, AMakerThatMakesNothingIsRefused) {
  UseLanPartsMaker([](int, LanParts&) {});
  LanParts parts;
  QString error;
  EXPECT_FALSE(MakeLanParts(kLanPort, {}, parts, error));
  EXPECT_TRUE(error.contains("korvane-lan")) << error.toStdString();
  UseLanPartsMaker(nullptr);
}

}  // namespace
}  // namespace korvane
