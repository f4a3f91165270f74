#pragma once
// TF_TEST_ASAN is 1 in a build with AddressSanitizer, by either compiler (g++ says so with
// __SANITIZE_ADDRESS__, clang only through __has_feature).
#if defined(__SANITIZE_ADDRESS__)
#define TF_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TF_TEST_ASAN 1
#endif
#endif
#ifndef TF_TEST_ASAN
#define TF_TEST_ASAN 0
#endif
