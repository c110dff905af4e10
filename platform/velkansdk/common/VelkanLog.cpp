#include "VelkanLog.h"

#include <cstdio>

namespace velkan {
namespace log {

void error(const char *fmt, ...)
{
    char line[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    // One write per line so that lines of several threads do not interleave.
    std::fprintf(stderr, "velkansdk: %s\n", line);
}

} // namespace log
} // namespace velkan
