#include "DLowLevelHooks.h"

#include <QCoreApplication>

#include "DX11HookBackend.h"

namespace {
std::unique_ptr<DHookBackend> &slot()
{
    static std::unique_ptr<DHookBackend> backend;
    return backend;
}
// The event being handled; procedures run on the GUI thread only, and may
// nest (a receiver that runs an event loop).
bool g_inEvent = false;
DWORD g_eventTime = 0;
} // namespace

DHookBackend::~DHookBackend() = default;

bool DHookBackend::currentEventTime(DWORD *time)
{
    if (g_inEvent && time)
        *time = g_eventTime;
    return g_inEvent;
}

LRESULT DHookBackend::callProcedure(HOOKPROC proc, int nCode, WPARAM wParam, LPARAM lParam, DWORD time)
{
    const bool outerIn = g_inEvent;
    const DWORD outerTime = g_eventTime;
    g_inEvent = true;
    g_eventTime = time;
    const LRESULT r = proc(nCode, wParam, lParam);
    g_inEvent = outerIn;
    g_eventTime = outerTime;
    return r;
}

DHookBackend *DHookBackend::instance()
{
    if (!slot()) {
        slot() = std::make_unique<DX11HookBackend>();
        // Its connections and notifiers go with the application, not after it.
        static bool routine = false;
        if (!routine && QCoreApplication::instance()) {
            routine = true;
            qAddPostRoutine([] { slot().reset(); });
        }
    }
    return slot().get();
}

void DHookBackend::setInstance(std::unique_ptr<DHookBackend> backend)
{
    slot() = std::move(backend);
}
