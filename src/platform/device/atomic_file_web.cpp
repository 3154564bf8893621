// The file calls of atomic_file.hpp in a browser: each path is one entry of the page's
// localStorage, under a versioned prefix so a later layout of the entries can live beside this
// one. Storage the browser refuses (private modes, a full quota) reads as unreadable and fails
// writes with the browser's reason, so the game keeps its settings in memory and says so.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/device/atomic_file.hpp"

namespace {

// 1 with the value in *out (malloc'd), 0 when there is no entry, -1 with the reason in *out.
// (EM_JS bodies are C++ tokens to the preprocessor and to clang-format, which split "===":
// only == and != here.)
EM_JS(int, nbw_storage_get, (const char* key, char** out), {
  var text, found = 1;
  try {
    text = window.localStorage.getItem("numbloom.v1:" + UTF8ToString(key));
    if (text == null) return 0;
  } catch (e) {
    text = String(e && e.name || e);
    found = -1;
  }
  var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
  stringToUTF8(text, p, n);
  HEAPU32[out >> 2] = p;
  return found;
});

// 0 when stored; otherwise the reason in *why (malloc'd).
EM_JS(int, nbw_storage_set, (const char* key, const char* value, char** why), {
  try {
    window.localStorage.setItem("numbloom.v1:" + UTF8ToString(key), UTF8ToString(value));
    return 0;
  } catch (e) {
    var text = String(e && e.name || e), n = lengthBytesUTF8(text) + 1, p = _malloc(n);
    stringToUTF8(text, p, n);
    HEAPU32[why >> 2] = p;
    return 1;
  }
});

EM_JS(int, nbw_storage_has, (const char* key), {
  try {
    return window.localStorage.getItem("numbloom.v1:" + UTF8ToString(key)) == null ? 0 : 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, nbw_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem("numbloom.v1:" + UTF8ToString(key));
  } catch (e) {}
});

std::string Take(char* p) {
  const std::unique_ptr<char, decltype(&std::free)> owned(p, &std::free);
  return p ? std::string(p) : std::string();
}

}  // namespace

namespace nb {

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& whyNot) {
  char* why = nullptr;
  if (nbw_storage_set(path.c_str(), contents.c_str(), &why) == 0) return true;
  whyNot = "the browser's storage refused it: " + Take(why);
  return false;
}

int RemoveStaleTempFiles(const std::string&) { return 0; }  // a write leaves no temp behind

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, bool) {
  FileRead r;
  char* out = nullptr;
  const int got = nbw_storage_get(path.c_str(), &out);
  std::string text = Take(out);
  if (got == 0) return r;  // Missing
  if (got < 0) {
    r.status = ReadStatus::Unreadable;
    r.why = "the browser's storage is closed to this page (" + text + ")";
    return r;
  }
  if (text.size() > maxBytes) {
    r.status = ReadStatus::TooLarge;
    r.why = "is larger than " + std::to_string(maxBytes) + " bytes";
    return r;
  }
  r.status = ReadStatus::Ok;
  r.contents = std::move(text);
  return r;
}

std::string KeepAside(const std::string& path) {
  const std::string base = AsideBase(path);
  char* out = nullptr;
  if (nbw_storage_get(path.c_str(), &out) != 1) {
    Take(out);
    return "";
  }
  const std::string contents = Take(out);
  for (int i = 1; i < 1000; ++i) {
    const std::string aside = i == 1 ? base : base + "-" + std::to_string(i);
    if (nbw_storage_has(aside.c_str())) continue;  // an earlier copy is never replaced
    char* why = nullptr;
    if (nbw_storage_set(aside.c_str(), contents.c_str(), &why) != 0) {
      Take(why);
      return "";
    }
    nbw_storage_remove(path.c_str());
    return aside;
  }
  return "";
}

}  // namespace nb
#endif  // __EMSCRIPTEN__
