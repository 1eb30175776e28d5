/*
 * noexport.cpp - a library that loads but offers no CharDistance, for the
 * test of a recognizer file that lacks the operation.
 */
#if defined(_WIN32)
#define NOEXPORT_API __declspec(dllexport)
#else
#define NOEXPORT_API __attribute__((visibility("default")))
#endif

extern "C" NOEXPORT_API int CharDistanceMissing(void) { return 0; }
