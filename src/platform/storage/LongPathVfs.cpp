#include "platform/storage/LongPathVfs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Any path that the system takes, with SQLite's longest suffix, "-journal".
constexpr int kLongestPath = PATH_MAX + 8;
// The files whose names SQLite lays out together: a database, its journal and its log.
constexpr int kNamedTogether = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL;

sqlite3_vfs* Base(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// Every name that SQLite would have given the base VFS on its own passes as it is.
bool Fits(const sqlite3_vfs* base, const char* name) {
  return !name || std::strlen(name) <= static_cast<std::size_t>(base->mxPathname);
}

std::string_view FolderOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == path.npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// SQLite asks the VFS for the errno of a failure after it, so closing what the failure leaves keeps it.
class KeptErrno {
 public:
  ~KeptErrno() { errno = _error; }

 private:
  int _error = errno;
};

// No exception may cross into SQLite, and memory that is refused is a result of its own.
template <class Call>
int Guarded(int failure, const Call& call) noexcept {
  try {
    return call();
  } catch (const std::bad_alloc&) {
    return SQLITE_NOMEM;
  } catch (...) {
    return failure;
  }
}

// The names of files in one folder, as short as the base VFS needs: /proc/self/fd/N/NAME, under a descriptor
// of the folder that it holds.
class Alias {
 public:
  explicit Alias(std::string_view path)
      : _folder(open(std::string(FolderOf(path)).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  Alias(const Alias&) = delete;
  ~Alias() {
    const KeptErrno kept;
    sqlite3_free_filename(_names);
    if (_folder >= 0) close(_folder);
  }

  bool IsOpen() const { return _folder >= 0; }  // If not, errno says why.

  std::string Of(std::string_view path) const {
    return path.empty() ? "" : fmt::format("/proc/self/fd/{}/{}", _folder, path.substr(path.rfind('/') + 1));
  }

  // The alias of a file that SQLite opens, laid out as SQLite lays out its names: the base VFS finds a
  // journal's database by its name, and reads the parameters that follow a database's. Kept until the alias
  // goes, as the base file holds on to it. Null for want of memory.
  sqlite3_filename Names(sqlite3_filename name, int flags) {
    if (!(flags & kNamedTogether))
      return _names = sqlite3_create_filename(Of(name).c_str(), "", "", 0, nullptr);
    std::vector<const char*> parameters;
    for (int at = 0; const char* key = sqlite3_uri_key(name, at); ++at)
      parameters.insert(parameters.end(), {key, sqlite3_uri_parameter(name, key)});
    _names = sqlite3_create_filename(
        Of(sqlite3_filename_database(name)).c_str(), Of(sqlite3_filename_journal(name)).c_str(),
        Of(sqlite3_filename_wal(name)).c_str(), static_cast<int>(parameters.size() / 2), parameters.data());
    if (!_names || (flags & SQLITE_OPEN_MAIN_DB)) return _names;
    return (flags & SQLITE_OPEN_WAL) ? sqlite3_filename_wal(_names) : sqlite3_filename_journal(_names);
  }

 private:
  int _folder;
  sqlite3_filename _names = nullptr;
};

// A file that the base VFS opened under an alias. The base's own file lies just behind it and takes every
// call.
struct LongFile {
  sqlite3_file file;
  Alias* alias;
  sqlite3_file* Base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

LongFile* Long(sqlite3_file* file) { return reinterpret_cast<LongFile*>(file); }

template <auto Method>
struct Forward;

template <class Result, class... Arguments,
          Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct Forward<Method> {
  static Result Call(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* base = Long(file)->Base();
    return (base->pMethods->*Method)(base, arguments...);
  }
};

int Close(sqlite3_file* file) {
  const int closed = Forward<&sqlite3_io_methods::xClose>::Call(file);
  delete std::exchange(Long(file)->alias, nullptr);
  return closed;
}

// Of the version of the unix VFS's files.
constexpr sqlite3_io_methods kLongFileMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Forward<&sqlite3_io_methods::xRead>::Call,
    .xWrite = Forward<&sqlite3_io_methods::xWrite>::Call,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate>::Call,
    .xSync = Forward<&sqlite3_io_methods::xSync>::Call,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize>::Call,
    .xLock = Forward<&sqlite3_io_methods::xLock>::Call,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock>::Call,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock>::Call,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl>::Call,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>::Call,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap>::Call,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock>::Call,
    .xShmBarrier = Forward<&sqlite3_io_methods::xShmBarrier>::Call,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap>::Call,
    .xFetch = Forward<&sqlite3_io_methods::xFetch>::Call,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch>::Call,
};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* base = Base(vfs);
  if (Fits(base, name)) return base->xOpen(base, name, file, flags, outFlags);
  return Guarded(SQLITE_CANTOPEN, [&] {
    LongFile* opened = Long(file);
    *opened = {};
    auto alias = std::make_unique<Alias>(name);
    if (!alias->IsOpen()) return SQLITE_CANTOPEN;
    const char* names = alias->Names(name, flags);
    if (!names) return SQLITE_NOMEM;
    if (const int result = base->xOpen(base, names, opened->Base(), flags, outFlags); result != SQLITE_OK) {
      const KeptErrno kept;
      if (opened->Base()->pMethods) opened->Base()->pMethods->xClose(opened->Base());
      return result;
    }
    opened->alias = alias.release();
    opened->file.pMethods = &kLongFileMethods;
    return SQLITE_OK;
  });
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
  sqlite3_vfs* base = Base(vfs);
  if (Fits(base, name)) return base->xDelete(base, name, syncFolder);
  return Guarded(SQLITE_IOERR_DELETE, [&] {
    const Alias alias(name);
    if (!alias.IsOpen()) return errno == ENOENT ? SQLITE_IOERR_DELETE_NOENT : SQLITE_IOERR_DELETE;
    return base->xDelete(base, alias.Of(name).c_str(), syncFolder);
  });
}

// A folder that cannot be opened holds no file to be found, as the base VFS would say.
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* found) {
  sqlite3_vfs* base = Base(vfs);
  if (Fits(base, name)) return base->xAccess(base, name, flags, found);
  return Guarded(SQLITE_IOERR_ACCESS, [&] {
    const Alias alias(name);
    if (!alias.IsOpen()) {
      *found = 0;
      return SQLITE_OK;
    }
    return base->xAccess(base, alias.Of(name).c_str(), flags, found);
  });
}

// What it does not replace is the base's, which takes no notice of the VFS that it is called for. Its
// resolution of a full path, links and all, takes the size of the buffer from SQLite, and so this VFS's.
sqlite3_vfs Over(sqlite3_vfs* base) {
  sqlite3_vfs vfs = *base;
  vfs.pNext = nullptr;
  vfs.zName = "morvath";
  vfs.pAppData = base;
  vfs.szOsFile = static_cast<int>(sizeof(LongFile)) + base->szOsFile;
  vfs.mxPathname = std::max(base->mxPathname, kLongestPath);
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  return vfs;
}

}  // namespace

const char* LongPathVfs::Name() {
  sqlite3_vfs* base = sqlite3_vfs_find("unix");
  if (!base) return nullptr;
  static sqlite3_vfs vfs = Over(base);
  // Registering it again does no harm.
  if (sqlite3_vfs_find(vfs.zName) != &vfs && sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) return nullptr;
  return vfs.zName;
}
