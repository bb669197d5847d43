// How long a reserve lasts at the consumption of the last step, worded for the
// consumables page.
#pragma once

#include <cstddef>

// Formats the remaining-time line of one reserve into (buffer, size) and returns the
// length kept. reserveName is the word the page uses ("O2" or "Food"); level and
// usedLastStep are in percent, stepLength in seconds. Until a step has measured some
// consumption there is no rate to divide by, so the line says the time is being estimated.
size_t FormatRemainingTime(char* buffer, size_t size, const char* reserveName, double level,
                           double usedLastStep, double stepLength, int livingCrew);

// The same from a remaining time already known, in seconds.
size_t FormatRemainingSeconds(char* buffer, size_t size, const char* reserveName, double seconds,
                              int livingCrew);
