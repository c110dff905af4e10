#pragma once
// Start-up phase marks for measuring where the time and memory go. Off unless
// VELKAN_PHASE_LOG is set (to anything but "0"); then every mark writes one
// line to stderr:
//   phase <name> <monotonic ns> <ms since main()> rss-kib <n> hwm-kib <n>
// The monotonic time is comparable with the clock of the process that started
// this one, so a harness can add the time before main() itself.
class QWidget;

namespace DPhaseLog {
bool enabled();
// Marks a phase end (every time: the phases of an opening recur with each).
void mark(const char *phase);
// Marks the first paint event of the window, once.
void markFirstPaint(QWidget *window, const char *phase);
} // namespace DPhaseLog
