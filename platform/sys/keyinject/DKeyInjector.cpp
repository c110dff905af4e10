#include "DKeyInjector.h"

#include "DXTestKeyInjector.h"

namespace {
std::unique_ptr<DKeyInjector>& slot()
{
    static std::unique_ptr<DKeyInjector> injector;
    return injector;
}
} // namespace

DKeyInjector::~DKeyInjector() = default;

DKeyInjector* DKeyInjector::instance()
{
    auto& s = slot();
    if (!s)
        s.reset(new DXTestKeyInjector());
    return s.get();
}

void DKeyInjector::setInstance(std::unique_ptr<DKeyInjector> injector)
{
    slot() = std::move(injector);
}
