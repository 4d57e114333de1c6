/*
 * Formats readings as single debug lines and, when the environment switch is on, writes the
 * leading ones to standard error in the order given.
 */
#include "ask/reading_trace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "base/lib/debug_text.h"

namespace ov {
namespace {

constexpr size_t TRACED_READINGS = 8;
constexpr size_t KEY_WIDTH = 40;

// A text in double quotes, escaped as every debug line escapes it.
std::string quoted(const std::string& text) { return '"' + debug_escaped(text) + '"'; }

std::string quoted_list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t k = 0; k < items.size(); ++k) out += (k > 0 ? ", " : "") + quoted(items[k]);
    return out + "]";
}

}  // namespace

std::string trace_line(const Reading& reading) {
    std::string key = reading.capability;
    // Short keys are padded to 40 columns so the scores line up; a longer key is kept whole and
    // shifts the rest of its line.
    if (key.size() < KEY_WIDTH) key.resize(KEY_WIDTH, ' ');
    char score[64];
    // Width 7 with three decimals: 1.5 prints as two spaces and "1.500".
    std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(reading.score));
    return key + " score " + score + " complete " + (reading.complete() ? "true" : "false") + " needs " +
           quoted_list(reading.needs) + " unread " + std::to_string(reading.unread) + " doubt " +
           quoted_list(doubt_texts(reading.doubts)) + " target " +
           (reading.target ? "Some(" + quoted(*reading.target) + ")" : "None");
}

void trace_readings(const std::vector<Reading>& readings) {
    // An unset variable gives null, which strcmp must not receive; values such as "true" or "01"
    // leave the trace off.
    const char* flag = std::getenv("OV_ASK_DEBUG");
    if (flag == nullptr || std::strcmp(flag, "1") != 0) return;
    for (size_t k = 0; k < std::min(readings.size(), TRACED_READINGS); ++k)
        std::cerr << trace_line(readings[k]) << '\n';
}

}  // namespace ov
