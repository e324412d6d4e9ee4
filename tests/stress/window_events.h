// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "form1.h"
#include "stress_random.h"

// Performs one random user action on the shown window (typing, pasting,
// keys, Tab, clicks on the option, compute and text controls) and returns
// what it did, for the failure log. Every action goes where a person's
// would: keys to the focused control, clicks to the control clicked.
QString PerformRandomEvent(velmora::Form1& form, StressRandom& random);
