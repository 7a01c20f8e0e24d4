#pragma once

/// \file
/// Files, folders and temporary names. Paths use "/". A failure shows only in the result, and any thread may call.

#include "sdk/entries/files.h"

#include <QString>

#include <string>

namespace Common {

/// Splits "/tmp/a/report.final.pdf" into "/tmp/a/", "report.final" and ".pdf". The folder is absolute.
/// A name without a suffix gets the extension "." alone.
void Getwsplitpaths(const std::wstring& path, std::wstring& folder, std::wstring& name, std::wstring& extension);

/// The two halves of a path: its folder as above, and its last element as it stands.
std::wstring folderOf(const std::wstring& path);
std::wstring fileNameOf(const std::wstring& path);

bool PathFileExists(const std::wstring& path);
bool PathIsDirectory(const std::wstring& path);

/// Creates missing parents too. True when the folder exists afterwards.
bool CreateDirectory(const std::wstring& path);

/// False when there is no such file, or it cannot be removed.
bool DeleteFile(const std::wstring& path);

/// An existing destination is removed first, unless \p failIfExists.
bool CopyFile(const std::wstring& source, const std::wstring& destination, bool failIfExists);
bool CopyFile(const QString& source, const QString& destination, bool failIfExists);

/// With \p copy, a plain copy that never overwrites. Without, moves the source over the destination by way of a
/// temporary name beside it, under which the file stays when the destination cannot be replaced.
bool SafeCopyFile(const std::wstring& source, const std::wstring& destination, bool copy);

/// A host stream on the path. A writable file that is there already is removed first.
sdk::FileStream GetFilestream(const std::wstring& path);

/// The system's temporary folder, ending in "/".
std::wstring GetTempPath();

/// A name under which nothing exists: the folder, which ends in "/", the prefix and six more characters.
/// Empty when the folder cannot take a new file.
std::wstring GetTempFileName(const std::wstring& folder, const std::wstring& prefix, unsigned unused);

/// The free space, in whole MiB, of the volume that holds the user's home folder.
double GetAvailMem();

/// Always true.
bool CheckSpace(double size);
/// Does nothing.
void SetFileAttributes(const std::wstring& path, unsigned attributes);
/// Answers the path as it is.
std::wstring GetLongPathName(const std::wstring& path);

/// Unloads a library that dlopen() loaded; zero on success.
int freeLibrary(void* handle);

} // namespace Common
