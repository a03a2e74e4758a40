// A temporary folder, and the openssl command at work in it.
#pragma once

#include <string>

#include "support/data.hpp"

namespace qor::test {

// Whatever goes wrong throws.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch();

  std::string path(const std::string& name = "") const { return folder_ + "/" + name; }
  Data read(const std::string& name) const;
  // Returns the file's path.
  std::string write(const std::string& name, DataView contents) const;

  // Runs "openssl ARGUMENTS" through the shell, and returns its standard output.
  Data openssl(const std::string& arguments) const;

 private:
  std::string folder_;
};

}  // namespace qor::test
