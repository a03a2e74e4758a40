#include "support/scratch.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qor::test {

Scratch::Scratch() : folder_(std::filesystem::temp_directory_path() / "qor-test-XXXXXX") {
  if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
}

Scratch::~Scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

Data Scratch::read(const std::string& name) const {
  std::ifstream file{path(name), std::ios::binary};
  if (!file) throw std::runtime_error("cannot read " + path(name));
  return {std::istreambuf_iterator<char>{file}, {}};
}

std::string Scratch::write(const std::string& name, DataView contents) const {
  std::ofstream file{path(name), std::ios::binary};
  file.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
  if (!file.flush()) throw std::runtime_error("cannot write " + path(name));
  return path(name);
}

Data Scratch::openssl(const std::string& arguments) const {
  const std::string command = "cd '" + folder_ + "' && openssl " + arguments + " >.out 2>.err";
  if (std::system(command.c_str()) != 0) {
    const Data complaint = read(".err");
    throw std::runtime_error(command + ": " + std::string(complaint.begin(), complaint.end()));
  }
  return read(".out");
}

}  // namespace qor::test
