// A fresh directory, removed with everything in it.
#pragma once

#include <string>
#include <string_view>

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();

  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view name) const { return (_path + '/').append(name); }
  // A path of that many characters inside it, longer than the directory's, in names of at most 255 as the
  // system allows. Nothing is made on the way.
  std::string PathOfLength(std::size_t length) const;

  bool Has(std::string_view name) const;
  std::string Read(std::string_view name) const;  // Empty when it is missing.
  void Write(std::string_view name, std::string_view content) const;

 private:
  std::string _path;
};
