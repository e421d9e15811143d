#pragma once

#include <string>
#include <string_view>

// Saving a whole file so that it holds either its old or its complete new contents, whatever
// happens in between: a full disk, a crash, a kill. The data go to a temporary file beside the
// target, reach the disk, and then the temporary file is renamed over the target.
//
// - A symbolic link is followed: the file it leads to is replaced, and the link stays.
// - A replaced file keeps its permission bits and, where allowed, its owner and group.
// - A file that exists but may not be written is refused, as a write into it would be.
// - A target that exists but is no regular file (a character device, a pipe) is written into
//   directly, never replaced; a block device is refused, and so is a folder.
// - On failure the temporary file is removed and the target is left as it was.
//
// Returns 0, or the system's error number (errno) of what failed.
int SaveFileAtomically(const std::string& path, std::string_view data);

// Why a file operation failed, as a phrase for messages ("the disk is full"), the same in every
// locale.
std::string DescribeFileError(int error);
