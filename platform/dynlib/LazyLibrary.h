#pragma once
// A shared library opened on first use: dlopen of its SONAME, then dlsym of the
// functions the caller needs into a table of function pointers, once per
// process and safe from any thread. When the library or one of its symbols is
// missing, loading fails as a whole, one line naming the library and dlerror()
// goes to the log, and every later call gets the same answer without retrying.
// A loaded library is never closed: it may have registered exit handlers.
#include <functional>
#include <mutex>
#include <string>

class LazyLibrary
{
public:
    // fileName: what to dlopen ("libcurl.so.4"); purpose: what stops working
    // without it, for the log line ("FTP is unavailable").
    LazyLibrary(const char *fileName, const char *purpose);
    LazyLibrary(const LazyLibrary &) = delete;
    LazyLibrary &operator=(const LazyLibrary &) = delete;

    // Tests load another name instead (one that does not exist, say). Takes
    // effect only before the first ensureLoaded().
    void setFileName(const std::string &fileName);
    std::string fileName() const;
    const std::string &purpose() const { return m_purpose; }

    // Opens the library and runs bindSymbols on the first call (others wait for
    // it); true when the library opened and bindSymbols returned true.
    bool ensureLoaded(const std::function<bool(LazyLibrary &)> &bindSymbols);
    bool isLoaded() const;
    // Why loading failed, naming the library and carrying dlerror(); empty
    // before the first call and after a load that worked.
    std::string errorString() const;

    // Inside bindSymbols: resolves one symbol into a function pointer; false
    // (and the reason kept) when it is missing.
    template <typename F>
    bool bind(F &slot, const char *symbol)
    {
        void *address = resolve(symbol);
        slot = reinterpret_cast<F>(address);
        return address != nullptr;
    }

private:
    void *resolve(const char *symbol);
    void load(const std::function<bool(LazyLibrary &)> &bindSymbols);

    mutable std::mutex m_mutex; // guards m_fileName against a late setter
    std::string m_fileName;
    const std::string m_purpose;
    std::once_flag m_once;
    void *m_handle = nullptr;
    bool m_loaded = false;
    std::string m_error;
};
