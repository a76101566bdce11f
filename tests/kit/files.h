// Real files for tests, inside the tests' own prefix. It has a second drive, Y:.
#pragma once

#include "support/kit/handle.h"

#include <map>
#include <string>

// Contents by relative path. An empty folder is a path that ends with "\", without contents.
using FileTree = std::map<std::wstring, std::string>;

// Creates the folders on the way too.
void WriteBytes(const std::wstring& path, std::string_view bytes = {});
std::string ReadBytes(const std::wstring& path);

// The folder ends with "\". A missing one reads as empty.
void WriteTree(const std::wstring& folder, const FileTree& tree);
FileTree ReadTree(const std::wstring& folder);

bool PathExists(const std::wstring& path);

// Keeps a file open, as another program would.
UniqueHandle HoldFile(const std::wstring& path, DWORD sharing = 0);

// A new, empty folder, with its "\". It goes when the prefix does.
std::wstring NewFolder(wchar_t drive = L'C');
