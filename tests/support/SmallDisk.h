// A real disk that a test can fill: a small tmpfs over a directory, keeping what the directory held, in a
// mount namespace of this process that the programs it starts share. Throws where no such namespace can be
// made, as in a process that already runs threads.
#pragma once

#include <string>

class SmallDisk {
 public:
  explicit SmallDisk(std::string directory, long bytes = 4 << 20);

  void Fill() const;  // Takes what room is left.
  void Free() const;  // Gives it back.

 private:
  std::string _directory;
};
