#pragma once
// The few Windows type names that appear in the application's signatures
// (hook callbacks carry WPARAM/LPARAM, reports are BYTE arrays).
#include <cstdint>

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
