// Every folder the game reads or writes, named in one place.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Where config.txt, config.bin and match files live: --save-dir, else
// $XDG_DATA_HOME/orbivale, else ~/.local/share/orbivale. Created when missing.
const std::string& Paths_SaveDir();
void Paths_SetSaveDir(const std::string& dir);
// Where the player's own levels live: the folder "levels" of the save folder, one folder per
// level below it (not created here).
std::string Paths_UserLevelsDir();
// Creates dir and its parents; true when it is a folder afterwards.
bool Paths_MakeDirs(const std::string& dir);
// The names of the folders directly inside dir (no "." or ".."), unsorted; empty when dir
// can't be read.
std::vector<std::string> Paths_ListFolders(const std::string& dir);
// The content folder: --content-dir when given; else the first content folder found among
// Paths_ContentCandidates; else "content". Names missing from the embedded catalogue and
// every name when the asset prefix is "" are read from it.
const std::string& Paths_ContentDir();
// Where an installed game keeps its content, in the order they are tried: relative to the
// executable (<bin>/../share/orbivale), then the install prefix the game was built for
// (<prefix>/share/orbivale).
std::vector<std::string> Paths_ContentCandidates();
// The first candidate that holds a content folder (data/ and images/), or "".
std::string Paths_FindContent();
void Paths_SetContentDir(const std::string& dir);
// Maps a content name (".\images\x.png", "./images/y.png") onto a file below the content folder.
std::string Paths_ContentFile(const std::string& name);
// Reads at most limit bytes of file into out (a link to an endless device stops there);
// false when it can't be opened or a read fails, with the system's error in *error when
// given (ENOENT: the file does not exist; anything else: it is there but can't be read).
bool Paths_ReadFile(const std::string& file, std::vector<uint8_t>& out, size_t limit, int* error = nullptr);
bool Paths_ReadFile(const std::string& file, std::string& out, size_t limit, int* error = nullptr);
// The read call every read of Paths_ReadFile goes through: the system's read, unless a test
// installs one that fails (an I/O error). Null puts the system's back.
using Paths_ReadFn = long (*)(int fd, void* bytes, size_t size);
void Paths_SetReadFn(Paths_ReadFn fn);
// Writes bytes to file through a temporary file in the same folder and a rename, so a crash
// or a full disk leaves the old file whole. False (with a log line) on any error.
bool Paths_WriteAtomic(const std::string& file, const void* bytes, size_t size);
// The write call every atomic write goes through: the system's write, unless a test installs
// one that fails (a full disk, an I/O error half way). Null puts the system's back.
using Paths_WriteFn = long (*)(int fd, const void* bytes, size_t size);
void Paths_SetWriteFn(Paths_WriteFn fn);
// What went wrong with a file of the save folder, for what the player is told.
enum Paths_Failure {
    PATHS_WRITE_FAILED = 0, // a write failed: progress from now on is not kept
    PATHS_READ_FAILED = 1,  // a file that is there can't be read: it is left alone, defaults are used
    PATHS_FILE_DAMAGED = 2, // a damaged file was read as far as it goes; a copy is kept as "<file>.bad"
    PATHS_FAILURE_KINDS = 3
};
// Called once per kind of failure after it was installed, so the player can be told (start-
// up installs the save notice; null: only the log lines). Installing it again (a new boot)
// arms it again.
using Paths_FailureFn = void (*)(const std::string& file, int kind);
void Paths_SetFailureFn(Paths_FailureFn fn);
// A settings file that is there could not be read (err: the system's error): logged and
// reported to the failure hook. The caller leaves the file alone.
void Paths_ReadFailed(const std::string& file, int err);
// Reports a failure of kind (Paths_Failure) to the failure hook, once per kind.
void Paths_ReportFailure(const std::string& file, int kind);
// Writes that failed since the start (tests, the failure notice).
int Paths_WriteFailures();
