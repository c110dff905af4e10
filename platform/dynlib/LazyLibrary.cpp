/*
 * Opens a shared library once and binds its symbols through a caller's callback. ensureLoaded runs
 * load() under a once-flag. load() reads the name, calls dlopen and hands the object to
 * bindSymbols, whose bind() calls reach resolve(). Failure text goes to m_error, and one warning
 * line is logged per failure. Only the name is mutex-guarded, because it is the one field a setter
 * may change while a load reads it.
 */
#include "LazyLibrary.h"

#include <QDebug>

#include <dlfcn.h>

LazyLibrary::LazyLibrary(const char *fileName, const char *purpose)
    : m_fileName(fileName)
    , m_purpose(purpose)
{
}

void LazyLibrary::setFileName(const std::string &fileName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fileName = fileName;
}

std::string LazyLibrary::fileName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileName;
}

bool LazyLibrary::ensureLoaded(const std::function<bool(LazyLibrary &)> &bindSymbols)
{
    // call_once makes what load() wrote visible to every caller after it.
    std::call_once(m_once, [&] { load(bindSymbols); });
    return m_loaded;
}

bool LazyLibrary::isLoaded() const
{
    return m_loaded;
}

std::string LazyLibrary::errorString() const
{
    return m_error;
}

void *LazyLibrary::resolve(const char *symbol)
{
    if (!m_handle)
        return nullptr;
    // Clears any stale error so that the dlerror() below describes this lookup only.
    dlerror();
    void *address = dlsym(m_handle, symbol);
    // Only the first missing symbol's reason is kept; later misses leave m_error as it is.
    if (!address && m_error.empty()) {
        const char *why = dlerror();
        m_error = fileName() + " has no " + symbol + ": " + (why ? why : "symbol not found");
    }
    return address;
}

void LazyLibrary::load(const std::function<bool(LazyLibrary &)> &bindSymbols)
{
    const std::string name = fileName();
    // RTLD_NOW resolves all of the library's undefined symbols at open, so a broken dependency
    // fails here rather than at a later call.
    dlerror();
    // dlopen("") would hand back the program itself.
    m_handle = name.empty() ? nullptr : dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (name.empty()) {
        m_error = "cannot load a library without a name";
    } else if (!m_handle) {
        const char *why = dlerror();
        m_error = "cannot load " + name + ": " + (why ? why : "unknown error");
    } else if (!bindSymbols(*this)) {
        // A reason recorded by resolve() wins; the generic text covers only a binder that returned
        // false without a missing symbol.
        if (m_error.empty())
            m_error = name + " refused to start";
        // The table may be half filled; it is never read again.
    } else {
        m_loaded = true;
        return;
    }
    // Every failure path ends here, and only once per object, since load() runs under the
    // once-flag.
    qWarning().noquote() << "[lib]" << QString::fromStdString(m_error) << "-" << QString::fromStdString(m_purpose);
}
