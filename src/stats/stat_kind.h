#pragma once

// What a statistics request covers (Get_all_dd's kinds): a year, a month or a period.
enum StatKindCode : int { StatYear = 0, StatMonth = 1, StatPeriod = 2 };
