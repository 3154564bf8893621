#include "platform/device/atomic_file.hpp"

// Files on a disk; a page keeps them in its storage instead (atomic_file_web.cpp).
#ifndef __EMSCRIPTEN__

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace nb {

namespace {

constexpr const char kTempInfix[] = ".tmp-";
constexpr std::size_t kTempRandomChars = 6;  // mkstemp's XXXXXX

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Closes the descriptor it holds on every way out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += std::size_t(n);
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& whyNot) {
  std::string name = path + kTempInfix + std::string(kTempRandomChars, 'X');
  std::vector<char> tmpl(name.begin(), name.end());
  tmpl.push_back('\0');
  Fd fd(::mkostemp(tmpl.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    whyNot = std::strerror(errno);
    return false;
  }
  const std::string tmp(tmpl.data());
  // The lock tells a starting game that this temp is in use, not left by a killed writer.
  ::flock(fd.get(), LOCK_EX);
  const auto fail = [&] {
    whyNot = std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  };
  if (::fchmod(fd.get(), 0644) != 0 || !WriteAll(fd.get(), contents) || ::fsync(fd.get()) != 0) return fail();
  if (std::rename(tmp.c_str(), path.c_str()) != 0) return fail();
  fd.Close();
  // The rename lives in the folder: flush it too, or a power cut may bring the old name back.
  Fd dir(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return true;
}

int RemoveStaleTempFiles(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = BaseNameOf(path) + kTempInfix;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return 0;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    // "<name>.tmp" is where earlier versions of the game wrote; it is stale by now too.
    const bool legacy = n == BaseNameOf(path) + ".tmp";
    if (legacy || (n.size() == prefix.size() + kTempRandomChars && n.compare(0, prefix.size(), prefix) == 0))
      stale.push_back(folder + "/" + n);
  }
  ::closedir(d);
  int removed = 0;
  for (const std::string& s : stale) {
    Fd fd(::open(s.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) continue;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;  // not one of ours
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;            // a live writer holds it
    if (::unlink(s.c_str()) == 0) ++removed;
  }
  return removed;
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, bool followLinks) {
  FileRead r;
  // Non-blocking open: a FIFO at the path must not stall the start.
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
  Fd fd(::open(path.c_str(), flags));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {  // nothing there, nor can there be
      r.status = ReadStatus::Missing;
    } else if (errno == ELOOP) {
      r.status = ReadStatus::NotRegular;
      r.why = "is a symbolic link";
    } else {
      r.status = ReadStatus::Unreadable;
      r.why = std::strerror(errno);
    }
    return r;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    r.status = ReadStatus::Unreadable;
    r.why = std::strerror(errno);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.status = ReadStatus::NotRegular;
    r.why = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
    return r;
  }
  // Read one byte past the cap so a file that grew since fstat is still caught.
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.status = ReadStatus::Unreadable;
      r.why = std::strerror(errno);
      return r;
    }
    if (n == 0) break;
    text.append(buf, std::size_t(n));
    if (text.size() > maxBytes) {
      r.status = ReadStatus::TooLarge;
      r.why = "is larger than " + std::to_string(maxBytes) + " bytes";
      return r;
    }
  }
  r.status = ReadStatus::Ok;
  r.contents = std::move(text);
  return r;
}

std::string KeepAside(const std::string& path) {
  const std::string base = AsideBase(path);
  for (int i = 1; i < 1000; ++i) {
    const std::string aside = i == 1 ? base : base + "-" + std::to_string(i);
    // link fails on an existing name, so an earlier copy is never replaced.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      if (::unlink(path.c_str()) == 0) return aside;
      ::unlink(aside.c_str());
      return "";
    }
    if (errno == EEXIST) continue;
    // No hard links here (some file systems): a checked rename is the next best thing.
    if (Exists(aside)) continue;
    return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : "";
  }
  return "";
}

}  // namespace nb

#endif  // __EMSCRIPTEN__
