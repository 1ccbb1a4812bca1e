#include "engine/clock.h"

#include <ctime>
#include <utility>

namespace {

LocalDateTime systemNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

ClockFunction& installedClock()
{
    static ClockFunction clock;
    return clock;
}

} // namespace

LocalDateTime Now()
{
    const ClockFunction& clock = installedClock();
    return clock ? clock() : systemNow();
}

void SetClock(ClockFunction clock)
{
    installedClock() = std::move(clock);
}

ClockFunction FixedClock(int year, int month, int day, int hour, int minute, int second)
{
    return [=] { return LocalDateTime{year, month, day, hour, minute, second}; };
}
