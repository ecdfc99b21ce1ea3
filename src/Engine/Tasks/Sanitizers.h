#pragma once

// Whether the unit is built under the address or the thread sanitizer: GCC says so with a macro, Clang only
// through `__has_feature`. The frame pool poisons its kept blocks under the first; a finishing routine's waiter is
// resumed by a tail call only where neither is on (both keep the call a call).
#if defined(__SANITIZE_ADDRESS__)
#define HM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HM_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define HM_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define HM_THREAD_SANITIZER 1
#endif
#endif
