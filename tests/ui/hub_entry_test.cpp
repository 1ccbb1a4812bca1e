// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hub_entry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HubEntry, CallsTheConnectedFunctionWhileItsOwnerLives)
{
    HubEntry<int(int)> twice;
    EXPECT_FALSE(twice.isConnected());
    EXPECT_EQ(twice(21), 0);  // nothing connected: the default answer

    auto owner = std::make_unique<QObject>();
    twice.connect(owner.get(), [](int n) { return 2 * n; });
    EXPECT_TRUE(twice.isConnected());
    EXPECT_EQ(twice(21), 42);

    owner.reset();  // the window is gone: no hand clearing needed
    EXPECT_FALSE(twice.isConnected());
    EXPECT_EQ(twice(21), 0);
}

TEST(HubEntry, ALaterWindowReplacesAnEarlierOne)
{
    HubEntry<void(int)> shown;
    int last = 0;
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    shown.connect(first.get(), [&](int n) { last = -n; });
    shown.connect(second.get(), [&](int n) { last = n; });
    first.reset();  // the earlier window going leaves the later one's entry alone
    shown(7);
    EXPECT_EQ(last, 7);
}

TEST(HubEntry, AnEntryWithoutOwnerStaysUntilReplaced)
{
    HubEntry<bool()> visible;
    visible = [] { return true; };
    EXPECT_TRUE(visible());
    visible = nullptr;
    EXPECT_FALSE(visible.isConnected());
    EXPECT_FALSE(visible());
}

}  // namespace
