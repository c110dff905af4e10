/*
 * Resolves the libpulse functions the loopback capture and output watch call into one process-wide
 * table, from a library opened on demand; each field is bound to the symbol of the same name with
 * the pa_ prefix.
 */
#include "PulseApi.h"

LazyLibrary &pulseLibrary()
{
    static LazyLibrary library("libpulse.so.0", "the music mode cannot capture sound");
    return library;
}

const PulseApi *pulseApi()
{
    // A function-local static, so every caller gets the same table and the pointer stays valid for
    // the program's life.
    static PulseApi api;
    const bool ok = pulseLibrary().ensureLoaded([](LazyLibrary &lib) {
// The field name is stringized and pasted after the prefix: BIND(context_connect) binds
// api.context_connect to "pa_context_connect".
#define BIND(field) lib.bind(api.field, "pa_" #field)
        // The && chain stops at the first symbol that does not bind, so the lambda reports false
        // when any one of these is absent.
        return BIND(context_connect)
               && BIND(context_disconnect)
               && BIND(context_get_server_info)
               && BIND(context_get_state)
               && BIND(context_new)
               && BIND(context_rttime_new)
               && BIND(context_set_state_callback)
               && BIND(context_set_subscribe_callback)
               && BIND(context_subscribe)
               && BIND(context_unref)
               && BIND(mainloop_api_once)
               && BIND(operation_unref)
               && BIND(rtclock_now)
               && BIND(stream_connect_record)
               && BIND(stream_disconnect)
               && BIND(stream_drop)
               && BIND(stream_get_state)
               && BIND(stream_new)
               && BIND(stream_peek)
               && BIND(stream_readable_size)
               && BIND(stream_set_read_callback)
               && BIND(stream_set_state_callback)
               && BIND(stream_unref)
               && BIND(threaded_mainloop_free)
               && BIND(threaded_mainloop_get_api)
               && BIND(threaded_mainloop_new)
               && BIND(threaded_mainloop_start)
               && BIND(threaded_mainloop_stop);
#undef BIND
    });
    // Callers test for null before touching any field.
    return ok ? &api : nullptr;
}
