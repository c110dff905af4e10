#pragma once
// Symbol visibility and linkage for the SDK's C API.
#if defined(VELKANSDK_BUILD)
#define VELKANSDK_API __attribute__((visibility("default")))
#else
#define VELKANSDK_API
#endif

#ifdef __cplusplus
#define VELKANSDK_EXTERN_C extern "C"
#define VELKANSDK_BEGIN_C extern "C" {
#define VELKANSDK_END_C }
#else
#define VELKANSDK_EXTERN_C
#define VELKANSDK_BEGIN_C
#define VELKANSDK_END_C
#endif
