#pragma once
// One-line diagnostics of the SDK on stderr, each starting with "velkansdk:".
#include <cstdarg>

namespace velkan {
namespace log {

void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace log
} // namespace velkan
