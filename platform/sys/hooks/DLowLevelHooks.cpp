#include "DLowLevelHooks.h"

#include <QCoreApplication>

#include "DX11HookBackend.h"

namespace {
std::unique_ptr<DHookBackend> &slot()
{
    static std::unique_ptr<DHookBackend> backend;
    return backend;
}
} // namespace

DHookBackend::~DHookBackend() = default;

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
