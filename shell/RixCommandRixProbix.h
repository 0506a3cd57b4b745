#pragma once

// The command rix_rixprobix: opens the inspector window, or takes the open
// one, and selects in its tree the last object of the current drawing's
// pick-first set.
void rixCommandRixProbix();
