#pragma once
// The libcrypto functions the signed-list check calls, from libcrypto opened on
// first use (a start does not verify anything).
#include "LazyLibrary.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

struct CryptoApi
{
    decltype(&::EVP_PKEY_free) EVP_PKEY_free = nullptr;
    decltype(&::EVP_PKEY_get_base_id) EVP_PKEY_get_base_id = nullptr;
    decltype(&::EVP_PKEY_Q_keygen) EVP_PKEY_Q_keygen = nullptr;
    decltype(&::EVP_MD_CTX_new) EVP_MD_CTX_new = nullptr;
    decltype(&::EVP_MD_CTX_free) EVP_MD_CTX_free = nullptr;
    decltype(&::EVP_DigestVerifyInit) EVP_DigestVerifyInit = nullptr;
    decltype(&::EVP_DigestVerify) EVP_DigestVerify = nullptr;
    decltype(&::EVP_DigestSignInit) EVP_DigestSignInit = nullptr;
    decltype(&::EVP_DigestSign) EVP_DigestSign = nullptr;
    decltype(&::PEM_read_PUBKEY) PEM_read_PUBKEY = nullptr;
    decltype(&::PEM_read_PrivateKey) PEM_read_PrivateKey = nullptr;
    decltype(&::PEM_write_PUBKEY) PEM_write_PUBKEY = nullptr;
    decltype(&::PEM_write_PrivateKey) PEM_write_PrivateKey = nullptr;
};

// "libcrypto.so.3"; tests may rename it before the first cryptoApi().
LazyLibrary &cryptoLibrary();
// The table, loaded on the first call; null when libcrypto cannot be loaded
// (logged once). Without it nothing verifies, so nothing is trusted.
const CryptoApi *cryptoApi();
