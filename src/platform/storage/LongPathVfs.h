// The SQLite VFS under the store: SQLite's own "unix", for a path of any length that the system takes. That
// one takes no path of more than 512 bytes, and copies the database's part of a journal's name into a buffer
// of that size. A name that fits passes to it unchanged; a longer one reaches it as a short alias, the file's
// name in a descriptor of its folder (/proc/self/fd/N/NAME), which is held open as long as the file is.
#pragma once

namespace LongPathVfs {

// Registered at the first call. Null where SQLite has no "unix" VFS, so that it takes its default.
const char* Name();

}  // namespace LongPathVfs
