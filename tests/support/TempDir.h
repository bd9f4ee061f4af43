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

  bool Has(std::string_view name) const;
  std::string Read(std::string_view name) const;  // Empty when it is missing.
  void Write(std::string_view name, std::string_view content) const;

 private:
  std::string _path;
};
