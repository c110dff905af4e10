/*
 * Opens libcrypto once and binds the signing and verifying functions into one static table, which
 * every caller of cryptoApi() shares.
 */
#include "CryptoApi.h"

LazyLibrary &cryptoLibrary()
{
    static LazyLibrary library("libcrypto.so.3", "no update list or firmware can be verified");
    return library;
}

const CryptoApi *cryptoApi()
{
    static CryptoApi api;
    // The && chain stops at the first symbol that cannot be bound, and a failed load makes
    // cryptoApi() return null rather than a half-filled table.
    const bool ok = cryptoLibrary().ensureLoaded([](LazyLibrary &lib) {
#define BIND(field) lib.bind(api.field, #field)
        return BIND(EVP_PKEY_free) && BIND(EVP_PKEY_get_base_id) && BIND(EVP_PKEY_Q_keygen) && BIND(EVP_MD_CTX_new)
               && BIND(EVP_MD_CTX_free) && BIND(EVP_DigestVerifyInit) && BIND(EVP_DigestVerify)
               && BIND(EVP_DigestSignInit) && BIND(EVP_DigestSign) && BIND(PEM_read_PUBKEY)
               && BIND(PEM_read_PrivateKey) && BIND(PEM_write_PUBKEY) && BIND(PEM_write_PrivateKey);
#undef BIND
    });
    return ok ? &api : nullptr;
}
