#pragma once

#include "engine/day_numbers.h"

// Selects day dd everywhere: takes the old highlight away in the year and month views,
// shows dd on the day sheet and highlights it, and sets SelDay. Choosing the selected day
// again unselects it (the sheet keeps showing it). Days outside 1583..5000 are ignored.
void Change_Day(DayNumber dd);
