/*
 * recognizer_library.h - where the character recognizer is looked for, and
 * how a library is loaded and checked as one.
 *
 *     kRecognizerFile         the recognizer's file name on this system
 *     kRecognizerEntry        the one function the recognizer exports
 *     kPathRoom               room for the recognizer's full path
 *     RecognizerLibraryPath   the file the engine loads the recognizer from
 *     LoadRecognizerLibrary   a library loaded and its entry found, or nothing
 *     LoadedRecognizer        a recognizer loaded once for many calls
 *     CheckRecognizer         whether a library would serve, with the reason
 *     FindDefaultRecognizer   the recognizer a host uses when none is named:
 *                             beside the engine, else in the installed
 *                             library folder
 *
 * Written once for the engine (recognizer pass, native entry) and every host
 * (the tool, the Python page library).
 */
#ifndef ENGBLOCK_RECOGNIZER_LIBRARY_H
#define ENGBLOCK_RECOGNIZER_LIBRARY_H

#include <stddef.h>

#include <string>

#include "engine/entry.h"
#include "platform/platform.h"

namespace engblock {

#if defined(_WIN32)
constexpr char kRecognizerFile[] = "kaviro.dll";
#else
constexpr char kRecognizerFile[] = "libkaviro.so";
#endif

constexpr char kRecognizerEntry[] = "CharDistance";

// The recognizer's optional statement that its answers depend on the
// arguments alone (kaviro.h); without it every glyph asked is a call.
constexpr char kRecognizerNoStateEntry[] = "CharDistanceKeepsNoState";

// True when library exports kRecognizerNoStateEntry and it answers non-zero.
bool RecognizerKeepsNoState(HMODULE library);

// Room for the recognizer's full path; a longer one loads no recognizer.
constexpr size_t kPathRoom = 4096;

// The file the recognizer pass loads the recognizer from, or null for none;
// buffer receives the default path beside the engine.
const char *RecognizerLibraryPath(const EngineOptions *options, char *buffer, size_t capacity);

// The library at path, loaded, with *entry its kRecognizerEntry; null (and
// nothing left loaded) when it does not load or lacks the entry.
HMODULE LoadRecognizerLibrary(const char *path, FARPROC *entry);

// A recognizer held loaded by its owner (an open engine): the calls given it
// through EngineOptions::recognizer use charDistance and never unload it.
// Both null is no recognizer.
struct LoadedRecognizer {
    HMODULE library;
    FARPROC charDistance;
};

// True when path loads as a library exporting kRecognizerEntry; otherwise
// *error is "PATH: reason".
bool CheckRecognizer(const std::string &path, std::string *error);

/*
 * FindDefaultRecognizer: the recognizer a host uses when none is named.
 * Notes
 *   1. First the engine's own default, the file beside the module that
 *      holds the engine (a build tree, a Windows folder): *path is then left
 *      empty, so the engine loads it by its own default rule.
 *   2. Then, with installedFolder (not null or empty: the library folder
 *      relative to the module's, bin/ beside lib/ as the install rules lay
 *      them out), the same file there: *path names the file found.
 *   3. False when neither serves; *searched then names the places looked at.
 */
bool FindDefaultRecognizer(const char *installedFolder, std::string *path, std::string *searched);

}  // namespace engblock

#endif  // ENGBLOCK_RECOGNIZER_LIBRARY_H
