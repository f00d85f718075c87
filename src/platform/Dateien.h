// The file layer.  Paths are built the way the data describes them: "\" as
// separator and any mix of cases ("Daten\AC-Daten\", "daten\Sound\").  Every
// file the program opens goes through ResolvePath, which maps such a path onto
// the Linux file system: "\" becomes "/", and each component is looked up
// case-insensitively when the exact spelling does not exist.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// "\" -> "/", nothing else changed.
std::string ToSlashes(std::string_view path);

// The existing file or folder that `path` names, found component by component
// without regard to case (ASCII letters and the Windows-1252 accented ones).
// nullopt when some component does not exist.
std::optional<std::string> ResolvePath(std::string_view path);

// The path to create or overwrite: the folders must exist (found as above);
// the last component takes the spelling of an existing entry that matches it,
// else stays as given.  nullopt when a folder is missing.
std::optional<std::string> ResolveForWrite(std::string_view path);

bool FileExists(std::string_view path);
// Size in bytes, or -1 when the file does not exist.
std::int64_t FileSize(std::string_view path);

// fopen through the resolver ("rb", "wb", "r+b", "ab", ...).  nullptr on failure.
std::FILE* OpenFile(std::string_view path, const char* mode);

// Writes `content` as the whole of the file `path`: into a temporary file
// beside it, flushed and checked, then renamed over the old one, so the file
// is either the new content or, on a failure, not touched by the write.
// Returns an empty string on success, else the reason.
std::string WriteFileReplacing(std::string_view path, std::string_view content);
// Removes the file; true when it is gone afterwards.
bool RemoveFile(std::string_view path);

// The whole file, or nullopt when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view path);

// Creates the folder (and its parents) when missing; true when it exists after.
bool MakeFolders(std::string_view path);

// A name taken from a data file (landscape, glider type, model, picture, layout
// file) must stay inside its folder: no "..", no absolute path, no drive
// letter.  Returns an empty string when the name is acceptable, else the reason.
std::string UnsafeNameReason(std::string_view name);

// folder + name when the name is acceptable.  Otherwise reports
// "<what> "<name>" in <source> refused: <reason>" and returns nullopt.
std::optional<std::string> DataFilePath(std::string_view folder, std::string_view name, std::string_view what,
                                        std::string_view source);

// The regular files of `folder` whose names end in `suffix` (".PCX") without
// regard to case, sorted by name without regard to case (ties in byte
// order); the bare names.  Empty when the folder does not exist.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view suffix);

// The current folder with a trailing "/".
std::string CurrentFolder();
bool ChangeFolder(std::string_view path);

// Free bytes on the file system that holds `path` (or its nearest existing
// parent); -1 when unknown.
std::int64_t FreeDiskBytes(std::string_view path);

}  // namespace gw
