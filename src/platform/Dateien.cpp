/*
 * Finds files by names whose letter case or slashes may differ from those on disk, and does the
 * reading, writing, listing and folder work on top of that. A path is split into components and
 * walked from the root or the current folder, taking an exact entry where there is one and
 * otherwise searching the folder without regard to case. Reading needs every component to exist,
 * while writing lets the last one be new. Nothing is cached, so each call sees the disk as it is
 * at that moment.
 */
#include "platform/Dateien.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/Report.h"

namespace gw {
namespace {

// Case folding for the lookup: ASCII letters and the Windows-1252 capitals
// A-grave .. Thorn (0xC0 .. 0xDE without the multiplication sign 0xD7).
unsigned char Fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // Capitals and small letters lie 32 apart here too: 0xC4 becomes 0xE4. 0xD7 is left out because
  // 0xF7 is the division sign and no letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

bool SameFolded(std::string_view a, std::string_view b) {
  // Folding maps byte to byte, so names of different length cannot match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// True for folders as well as files. Links are followed, so a link without a target counts as
// missing.
bool Exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

std::string Join(const std::string& dir, std::string_view comp) {
  // An empty folder stands for the current one and must not gain a slash, which would make the
  // path absolute.
  if (dir.empty()) return std::string(comp);
  if (dir.back() == '/') return dir + std::string(comp);
  return dir + "/" + std::string(comp);
}

// The entry of `dir` that matches `comp` without regard to case.
std::optional<std::string> FindInFolder(const std::string& dir, std::string_view comp) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(d)) {
    if (SameFolded(e->d_name, comp)) {
      // The first match in the folder's own order wins if several names differ only in case. The
      // name is copied because the entry does not outlive closedir.
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

// The parts are views into the caller's string, which must live as long as they do. "a//b/./c"
// gives a, b and c; ".." is kept as a part.
std::vector<std::string_view> Split(std::string_view p) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i <= p.size()) {
    std::size_t j = p.find('/', i);
    if (j == std::string_view::npos) j = p.size();
    std::string_view comp = p.substr(i, j - i);
    if (!comp.empty() && comp != ".") parts.push_back(comp);
    i = j + 1;
  }
  return parts;
}

// Walks `parts` from `start`; resolves every component when `upto` is the size.
std::optional<std::string> Walk(std::string cur, const std::vector<std::string_view>& parts,
                                std::size_t upto) {
  // With "Data/MAPS" and "data/maps" on disk, "Data" is not found exactly, the search yields
  // "data", and the next round looks for "MAPS" inside it.
  for (std::size_t k = 0; k < upto; ++k) {
    std::string_view comp = parts[k];
    std::string exact = Join(cur, comp);
    // The exact spelling goes first, so it wins over a variant in other case and spares the folder
    // search. ".." is taken over as it stands.
    if (comp == ".." || Exists(exact)) {
      cur = exact;
      continue;
    }
    auto match = FindInFolder(cur, comp);
    if (!match) return std::nullopt;
    cur = Join(cur, *match);
  }
  return cur;
}

}  // namespace

std::string ToSlashes(std::string_view path) {
  std::string s(path);
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  return s;
}

std::optional<std::string> ResolvePath(std::string_view path) {
  std::string p = ToSlashes(path);
  if (p.empty()) return std::nullopt;
  auto parts = Split(p);
  std::string start = p[0] == '/' ? "/" : "";
  // Only slashes and dots were given: "/" stays the root, and "./" becomes the current folder.
  if (parts.empty()) return start.empty() ? std::optional<std::string>(".") : start;
  return Walk(start, parts, parts.size());
}

std::optional<std::string> ResolveForWrite(std::string_view path) {
  std::string p = ToSlashes(path);
  if (p.empty()) return std::nullopt;
  auto parts = Split(p);
  // A path such as "/" or "." has no last component that could be written.
  if (parts.empty()) return std::nullopt;
  std::string start = p[0] == '/' ? "/" : "";
  auto dir = Walk(start, parts, parts.size() - 1);
  if (!dir) return std::nullopt;
  std::string_view last = parts.back();
  std::string exact = Join(*dir, last);
  if (Exists(exact)) return exact;
  // An existing file in other case is reused; otherwise writing "Log.txt" beside "LOG.TXT" would
  // leave two files that a later search cannot tell apart.
  if (auto match = FindInFolder(*dir, last)) return Join(*dir, *match);
  return exact;
}

bool FileExists(std::string_view path) {
  auto r = ResolvePath(path);
  if (!r) return false;
  struct stat st;
  return ::stat(r->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// -1 stands for a missing file, a folder or another non-regular entry, so 0 means a file that is
// really empty.
std::int64_t FileSize(std::string_view path) {
  auto r = ResolvePath(path);
  if (!r) return -1;
  struct stat st;
  if (::stat(r->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::FILE* OpenFile(std::string_view path, const char* mode) {
  // Every mode beginning with r, "r+" included, needs an existing file; the others only need its
  // folder.
  bool reading = mode[0] == 'r';
  auto r = reading ? ResolvePath(path) : ResolveForWrite(path);
  if (!r) return nullptr;
  if (reading) {
    struct stat st;
    // fopen can succeed on a folder in read mode and fail only at the first read, so folders are
    // sorted out here.
    if (::stat(r->c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return nullptr;
  }
  return std::fopen(r->c_str(), mode);
}

std::string WriteFileReplacing(std::string_view path, std::string_view content) {
  auto target = ResolveForWrite(path);
  if (!target) return "its folder does not exist";
  struct stat st;
  if (::stat(target->c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return "a folder has that name";
  // The content goes to a neighbour in the same folder, so that the rename stays within one file
  // system and swaps the files in one step. Until then the old file is untouched.
  const std::string temp = *target + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return std::string("the temporary file cannot be created (") + std::strerror(errno) + ")";
  int err = 0;
  auto check = [&err](bool step) {
    // Keeps the first error only; EIO stands in when the failed step set no errno.
    if (!step && err == 0) err = errno != 0 ? errno : EIO;
  };
  check(std::fwrite(content.data(), 1, content.size(), f) == content.size());
  check(std::fflush(f) == 0);
  // Forces the data to disk before the rename, or a power cut could leave the new name with
  // incomplete content. The steps run on after a failure so that the file is always closed.
  check(::fsync(::fileno(f)) == 0);
  check(std::fclose(f) == 0);
  if (err == 0 && (::stat(temp.c_str(), &st) != 0 || static_cast<std::size_t>(st.st_size) != content.size()))
    err = EIO;
  if (err == 0) check(std::rename(temp.c_str(), target->c_str()) == 0);
  if (err == 0) return "";
  // The cause is already kept in err, as this call may change errno.
  std::remove(temp.c_str());
  return std::string("writing failed (") + std::strerror(err) + ")";
}

bool RemoveFile(std::string_view path) {
  auto r = ResolvePath(path);
  // A file that is not there counts as removed.
  if (!r) return true;
  struct stat st;
  // Folders are refused because std::remove would delete an empty one.
  if (::stat(r->c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  return std::remove(r->c_str()) == 0;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view path) {
  std::FILE* f = OpenFile(path, "rb");
  if (!f) return std::nullopt;
  std::vector<std::uint8_t> data;
  std::uint8_t buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  // fread returns 0 at the end and on an error alike; only this tells them apart, so that a
  // partial content is not handed out. An empty file gives an empty vector.
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) return std::nullopt;
  return data;
}

bool MakeFolders(std::string_view path) {
  std::string p = ToSlashes(path);
  auto parts = Split(p);
  std::string cur = !p.empty() && p[0] == '/' ? "/" : "";
  for (std::string_view comp : parts) {
    std::string exact = Join(cur, comp);
    if (Exists(exact)) {
      cur = exact;
      continue;
    }
    // A folder in other case is used instead of creating a second one beside it.
    if (auto match = FindInFolder(cur, comp)) {
      cur = Join(cur, *match);
      continue;
    }
    // EEXIST is accepted, as another process may have made the folder since the test.
    if (::mkdir(exact.c_str(), 0755) != 0 && errno != EEXIST) return false;
    cur = exact;
  }
  struct stat st;
  // The walk accepts any existing entry, so a plain file as the last component is caught here. An
  // empty path checks the current folder.
  return ::stat(cur.empty() ? "." : cur.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string UnsafeNameReason(std::string_view name) {
  // Backslashes are turned first, so that "\x" and "..\x" meet the same tests as their slash
  // forms. An empty answer means no objection.
  std::string n = ToSlashes(name);
  if (!n.empty() && n[0] == '/') return "an absolute path is not allowed";
  if (n.size() >= 2 && n[1] == ':' && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= 'a' && n[0] <= 'z')))
    return "a drive letter is not allowed";
  for (std::string_view comp : Split(n)) {
    // Only whole components count: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    if (comp == "..") return "\"..\" would leave the folder";
  }
  return "";
}

std::optional<std::string> DataFilePath(std::string_view folder, std::string_view name, std::string_view what,
                                        std::string_view source) {
  std::string why = UnsafeNameReason(name);
  if (!why.empty()) {
    ReportWarning(std::string(what) + " \"" + std::string(name) + "\" in " + std::string(source) +
                  " refused: " + why);
    return std::nullopt;
  }
  // Joined without a slash, so the folder has to end in one: "data/" and "a.bmp" give
  // "data/a.bmp". Whether the file exists is not tested.
  return std::string(folder) + std::string(name);
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view suffix) {
  std::vector<std::string> names;
  auto dir = ResolvePath(folder);
  if (!dir) return names;
  DIR* d = ::opendir(dir->c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string_view n = e->d_name;
    // The ending is compared without regard to case; an empty suffix lets every name through.
    if (n.size() < suffix.size() || !SameFolded(n.substr(n.size() - suffix.size()), suffix)) continue;
    struct stat st;
    if (::stat(Join(*dir, n).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.emplace_back(n);
  }
  ::closedir(d);
  auto folded = [](const std::string& a) {
    std::string f = a;
    for (char& c : f) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
    return f;
  };
  // readdir promises no order. Names equal but for case are ordered by their raw bytes, so the
  // result is the same on every run.
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const std::string fa = folded(a), fb = folded(b);
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

std::string CurrentFolder() {
  char buf[PATH_MAX];
  // Both results end in a slash, so a file name can be appended directly.
  if (!::getcwd(buf, sizeof buf)) return "./";
  std::string s(buf);
  if (s.empty() || s.back() != '/') s.push_back('/');
  return s;
}

bool ChangeFolder(std::string_view path) {
  auto r = ResolvePath(path);
  // Changes the folder of the whole process; relative paths resolve from there afterwards.
  return r && ::chdir(r->c_str()) == 0;
}

std::int64_t FreeDiskBytes(std::string_view path) {
  std::string p = ToSlashes(path);
  // Walk up to the nearest folder that exists.
  while (!p.empty()) {
    auto r = ResolvePath(p);
    if (r) {
      struct statvfs v;
      // f_bavail leaves out the blocks reserved for the superuser, so it is what an ordinary
      // program can fill.
      if (::statvfs(r->c_str(), &v) == 0) return static_cast<std::int64_t>(v.f_bavail) * v.f_frsize;
      return -1;
    }
    // Starting two before the end skips a trailing slash: "a/b/c" becomes "a/b/", then "a/", and
    // after that the current folder is asked.
    auto slash = p.find_last_of('/', p.size() >= 2 ? p.size() - 2 : 0);
    if (slash == std::string::npos) {
      p = ".";
      struct statvfs v;
      if (::statvfs(".", &v) == 0) return static_cast<std::int64_t>(v.f_bavail) * v.f_frsize;
      return -1;
    }
    p = p.substr(0, slash + 1);
  }
  return -1;
}

}  // namespace gw
