// Whole-file reads and crash-safe whole-file writes for small settings files.
// A write goes to a fresh temp file in the same folder ("<path>.tmp-XXXXXX", held under a lock
// while it is written), is flushed to the disk, renamed over <path>, and the folder is flushed:
// a crash at any point leaves the old file or the new one, and two writers never share a temp.
// In a browser each path names an entry of the page's localStorage instead ("numbloom.v1:" and
// the path, atomic_file_web.cpp): one setItem replaces it whole, so the same promises hold.
#pragma once
#include <cstddef>
#include <string>

namespace nb {

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& whyNot);

// Removes temp files a killed writer left beside <path> (and the "<path>.tmp" of earlier
// versions); a temp still locked by a live writer stays. Returns how many were removed.
int RemoveStaleTempFiles(const std::string& path);

enum class ReadStatus { Ok, Missing, NotRegular, Unreadable, TooLarge };

struct FileRead {
  ReadStatus status = ReadStatus::Missing;
  std::string contents;  // the whole file when Ok
  std::string why;       // what went wrong, for a log line
};

// Reads <path> whole if it is a regular file of at most maxBytes. Never blocks on a FIFO or a
// device; with followLinks false a symbolic link at <path> is refused as not regular.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, bool followLinks);

// "<path>.corrupt-<UTC time, to the second>": the first name KeepAside tries.
std::string AsideBase(const std::string& path);

// Moves <path> to "<path>.corrupt-<UTC time>" (a numbered variant when that name is taken),
// never replacing an earlier copy. Returns the new name, or "" when it could not be moved.
std::string KeepAside(const std::string& path);

}  // namespace nb
