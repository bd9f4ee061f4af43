// Makes the data directory and keeps other processes out of it. Throws StartError when it cannot.
#pragma once

#include <string>
#include <string_view>

class DataDirectory {
 public:
  explicit DataDirectory(std::string path);  // Empty: the user's own.
  static std::string UsersOwn();
  DataDirectory(const DataDirectory&) = delete;
  ~DataDirectory();

  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view name) const { return (_path + '/').append(name); }

 private:
  std::string _path;
  int _lock;
};
