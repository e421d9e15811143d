#pragma once

#include <string>

// The folder a path names a file in ("." for a bare name, "/" for a file at the root).
std::string FolderOf(const std::string& path);
// The last component of a path: the file's name without its folder.
std::string FileNameOf(const std::string& path);
