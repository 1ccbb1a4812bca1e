// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "today/clock_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The tolerance matters because the expected points use 0.5236 for a twelfth of a turn, not the
// exact value of pi / 6.
constexpr double Near = 0.05;  // clock units; the dial's 3.1416 and 0.5236 stay within it

TEST(ClockGeometry, HandsEndWhereTheTimeSays)
{
    // Angles count in twelfths of a turn from three o'clock, clockwise since y grows downward:
    // 7:15 puts the hour hand at 7.25 - 3 = 4.25. At 23:59:15 the hour value 20.9833 is 23 + 59/60
    // - 3 and the minute value 8.8 is 59/5 - 3, so neither hand follows the seconds.
    const struct {
        const char* rule;
        int h, n, s;
        // The centre is (550, 550); the hour hand reaches 240 both ways, the minute hand 336
        // across and 320 up or down, the second hand 340 across and 320 up or down.
        ClockPoint hour, minute, second;
    } cases[] = {
        {"noon: hour and minute up, seconds up", 12, 0, 0, {550, 310}, {550, 230}, {550, 230}},
        {"midnight is noon on the dial", 0, 0, 0, {550, 310}, {550, 230}, {550, 230}},
        {"three: hour hand right", 3, 0, 0, {790, 550}, {550, 230}, {550, 230}},
        {"fifteen o'clock is three", 15, 0, 0, {790, 550}, {550, 230}, {550, 230}},
        {"quarter past: minute hand right", 7, 15, 0, {550 + 240 * std::cos(4.25 * 0.5236),
                                                       550 + 240 * std::sin(4.25 * 0.5236)},
         {886, 550}, {550, 230}},
        {"nine thirty: hour hand half way to ten, minute hand down", 9, 30, 45,
         {550 + 240 * std::cos(6.5 * 0.5236), 550 + 240 * std::sin(6.5 * 0.5236)},
         {550, 870}, {210, 550}},
        {"seconds hand right at 15 s", 23, 59, 15, {550 + 240 * std::cos(20.9833 * 0.5236),
                                                    550 + 240 * std::sin(20.9833 * 0.5236)},
         {550 + 336 * std::cos(8.8 * 0.5236), 550 + 320 * std::sin(8.8 * 0.5236)}, {890, 550}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const HandEnds ends = HandEndsAt(c.h, c.n, c.s);
        EXPECT_NEAR(ends.hour.x, c.hour.x, Near);
        EXPECT_NEAR(ends.hour.y, c.hour.y, Near);
        EXPECT_NEAR(ends.minute.x, c.minute.x, Near);
        EXPECT_NEAR(ends.minute.y, c.minute.y, Near);
        EXPECT_NEAR(ends.second.x, c.second.x, Near);
        EXPECT_NEAR(ends.second.y, c.second.y, Near);
    }
}

TEST(ClockGeometry, TopMarkIsYellowAtNoonAndBlackAtMidnight)
{
    const struct {
        int hour;
        int topLight;
    } cases[] = {{12, 255}, {0, 0}, {6, 255}, {18, 0}, {23, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        int found = 0;
        for (const DialMark& mark : DialMarks(c.hour)) {
            // The top mark stands at (520, -20), which is the centre (520, 380) less the radius
            // 400.
            if (std::abs(mark.at.x - 520) < Near && std::abs(mark.at.y + 20) < Near) {
                EXPECT_EQ(mark.light, c.topLight);
                ++found;
            }
        }
        // Exactly one mark may stand at the top, or the light check above would be meaningless.
        EXPECT_EQ(found, 1);
    }
}

// Every mark stays at its place on the dial and takes the light of the hour it stands for
// among the hours from h - 5 to h + 6: (1 - cos(hour x pi / 12)) / 2 of full yellow, which
// is 0 at midnight, one half at six and 1 at noon.
TEST(ClockGeometry, EachMarkTakesTheLightOfItsHour)
{
    for (int h = 0; h < 24; ++h) {
        SCOPED_TRACE(h);
        const auto marks = DialMarks(h);
        // The twelve hours from h - 5 to h + 6 each fill one place on the dial once.
        for (int shown = h - 5; shown <= h + 6; ++shown) {
            // For a negative hour, shown % 12 stays negative, but the sine and cosine still give
            // the same place a full turn on.
            const double dial = (shown % 12) * std::numbers::pi / 6;  // from the top, clockwise
            const ClockPoint at{520 + 400 * std::sin(dial), 380 - 400 * std::cos(dial)};
            const int light =
                int(std::lround(255 * (1 - std::cos(shown * std::numbers::pi / 12)) / 2));
            int found = 0;
            for (const DialMark& mark : marks) {
                if (std::hypot(mark.at.x - at.x, mark.at.y - at.y) < Near) {
                    // A tolerance of 1 allows for the rounding of the light.
                    EXPECT_NEAR(mark.light, light, 1) << "hour " << shown;
                    ++found;
                }
            }
            // Exactly one mark must match each place, so no place is empty or doubled.
            EXPECT_EQ(found, 1) << "hour " << shown;
        }
    }
}

}  // namespace
