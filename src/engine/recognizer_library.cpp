/*
 * recognizer_library.cpp - the recognizer's file, loaded and checked.
 *
 *     RecognizerLibraryPath   options' path, else the file beside the engine
 *     LoadRecognizerLibrary   load, find kRecognizerEntry, or unload again
 *     RecognizerKeepsNoState  the library's statement that answers may be reused
 *     CheckRecognizer         the same as a yes or a reason, nothing kept loaded
 *     FindDefaultRecognizer   beside the engine, else the installed library folder
 */
#include "engine/recognizer_library.h"

#include <string.h>

#include "kaviro.h"

namespace engblock {

/*
 * RecognizerLibraryPath: the file to load the recognizer from, or null for none.
 * Notes
 *   1. By default the recognizer is the file beside the module that holds the
 *      engine, named by its full path. A bare name would also be looked for in
 *      the current directory, where anyone could have put a library of that name.
 *   2. When the engine's folder cannot be told, or the full name does not fit
 *      in capacity, no recognizer is loaded rather than one found by a search.
 *   3. options->recognizerPath overrides: an empty text loads none, any other
 *      text is used as it stands (and is returned itself, not copied).
 */
const char *RecognizerLibraryPath(const EngineOptions *options, char *buffer, size_t capacity) {
    if (options != nullptr && options->recognizerPath != nullptr)
        return options->recognizerPath[0] != '\0' ? options->recognizerPath : nullptr;
    if (buffer == nullptr || capacity == 0) return nullptr;
    const size_t length = PlatformModuleDirectory(buffer, capacity);
    if (length == 0) return nullptr;
    if (length + sizeof kRecognizerFile > capacity) {
        buffer[0] = '\0';
        return nullptr;
    }
    memcpy(buffer + length, kRecognizerFile, sizeof kRecognizerFile);
    return buffer;
}

HMODULE LoadRecognizerLibrary(const char *path, FARPROC *entry) {
    *entry = nullptr;
    HMODULE library = LoadLibraryA(path);
    if (library == nullptr) return nullptr;
    FARPROC proc = GetProcAddress(library, kRecognizerEntry);
    if (proc == nullptr) {
        FreeLibrary(library);
        return nullptr;
    }
    *entry = proc;
    return library;
}

bool RecognizerKeepsNoState(HMODULE library) {
    if (library == nullptr) return false;
    FARPROC proc = GetProcAddress(library, kRecognizerNoStateEntry);
    if (proc == nullptr) return false;
    return reinterpret_cast<KaviroKeepsNoStateFn>(reinterpret_cast<void (*)(void)>(proc))() != 0;
}

bool CheckRecognizer(const std::string &path, std::string *error) {
    HMODULE library = LoadLibraryA(path.c_str());
    if (library == nullptr) {
        *error = path + ": cannot load the recognizer library";
        return false;
    }
    const bool found = GetProcAddress(library, kRecognizerEntry) != nullptr;
    FreeLibrary(library);
    if (!found) {
        *error = path + ": the recognizer library has no " + kRecognizerEntry;
        return false;
    }
    return true;
}

bool FindDefaultRecognizer(const char *installedFolder, std::string *path, std::string *searched) {
    path->clear();
    char buffer[kPathRoom];
    const char *beside = RecognizerLibraryPath(nullptr, buffer, sizeof buffer);
    if (beside == nullptr) {
        *searched = "the program's folder cannot be told";
        return false;
    }
    std::string why;
    if (CheckRecognizer(beside, &why)) return true;
    *searched = beside;
    if (installedFolder == nullptr || installedFolder[0] == '\0') return false;
    const std::string besideText = beside;
    const size_t slash = besideText.rfind('/');
    const std::string installed =
        besideText.substr(0, slash + 1) + installedFolder + "/" + besideText.substr(slash + 1);
    if (CheckRecognizer(installed, &why)) {
        *path = installed;
        return true;
    }
    *searched += ", " + installed;
    return false;
}

}  // namespace engblock
