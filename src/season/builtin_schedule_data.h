// The coded days of the built-in schedule (see builtin_schedule.cpp).
#pragma once

extern const char* const BUILTIN_SCHEDULE_TEXT[183];
