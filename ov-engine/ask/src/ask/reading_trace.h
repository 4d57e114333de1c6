#pragma once

#include <string>
#include <vector>

#include "ask/types/reading.h"

namespace ov {

// One line of the reading trace: key, score, completeness, needs, unread, doubts, target.
std::string trace_line(const Reading& reading);

// When OV_ASK_DEBUG is exactly "1", the trace lines of the first 8 readings on standard error.
void trace_readings(const std::vector<Reading>& readings);

}  // namespace ov
