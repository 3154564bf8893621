// Crash-safe whole-file write: write "<path>.tmp", flush it to the disk, rename over <path>.
// A crash at any point leaves either the old file or the new one, never half of one.
#pragma once
#include <string>

namespace nb {
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& whyNot);
}
