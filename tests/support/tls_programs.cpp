/*
 * Starts a real TLS server in a scratch folder and finds out its port. The constructor writes the
 * certificates and keys, forks a shell that becomes the server, and then asks /proc until the
 * child has a listening socket or has ended. The destructor kills the child and collects it.
 */
#include "support/tls_programs.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/tls_parties.hpp"

namespace qor::test {
namespace {

namespace fs = std::filesystem;

// gnutls-serv does not say which port it was given, so the kernel is asked. 0 while there is none.
std::uint16_t listening_port(pid_t process) {
  const fs::path folder = "/proc/" + std::to_string(process);
  std::set<std::string> open_files;
  std::error_code ignored;
  // Errors are ignored because the process may open and close files or end during the scan. The
  // caller then sees 0 and tries again.
  for (fs::directory_iterator file{folder / "fd", ignored}, end; file != end;
       file.increment(ignored)) {
    open_files.insert(fs::read_symlink(*file, ignored));
  }

  std::ifstream table{folder / "net/tcp"};
  // The table covers the whole network namespace, so a row counts if its inode, in column 9, is
  // among the child's sockets. The port is the hexadecimal part after the colon: "0100007F:1F90"
  // gives 8080.
  for (std::string line; std::getline(table, line);) {
    std::istringstream words{line};
    const std::vector<std::string> row{std::istream_iterator<std::string>{words}, {}};
    const bool listens = row.size() > 9 && row[3] == "0A";
    if (listens && open_files.contains("socket:[" + row[9] + "]")) {
      return static_cast<std::uint16_t>(
          std::stoi(row[1].substr(row[1].find(':') + 1), nullptr, 16));
    }
  }
  return 0;
}

// The machine's own settings for these programs may rule suites out; the tests choose their own.
constexpr const char* kOwnSettings = "OPENSSL_CONF=/dev/null GNUTLS_SYSTEM_PRIORITY_FILE=/dev/null";

const char* command_of(TlsProgram::Kind kind) {
  // The file names are relative, so the command must run in the scratch folder. Port 0 leaves the
  // choice to the kernel.
  return kind == TlsProgram::Kind::Openssl
             ? "openssl s_server -accept 127.0.0.1:0 -www -cert server.pem -key server.key "
               "-verifyCAfile root.pem"
             : "gnutls-serv --port 0 --http --x509certfile server.pem --x509keyfile server.key "
               "--x509cafile root.pem";
}

}  // namespace

TlsProgram::TlsProgram(Kind kind, const std::string& options) {
  write("root.pem", root().pem());
  write("server.pem", server().pem());
  write("server.key", server().key_pem());
  write("client.pem", client().pem());
  write("client.key", client().key_pem());

  // With exec the server takes over the shell's process, so child_ is the server itself for both
  // the port search and the kill. The log is kept for the error message below.
  const std::string command = "cd '" + path() + "' && exec env " + kOwnSettings + " " +
                              command_of(kind) + " " + options + " </dev/null >log 2>&1";
  child_ = fork();
  if (child_ == 0) {
    // The server dies even if the test crashes before the destructor. Linux ties this to the
    // thread that forked, so that thread must outlive the object.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    // _exit() leaves out the parent's exit handlers and buffered output, which the fork has
    // copied.
    _exit(127);
  }
  while ((port_ = listening_port(child_)) == 0) {
    // A nonzero result means that the child has ended, and has been collected too. There is no
    // time limit: a child that runs without listening is waited for.
    if (child_ < 0 || waitpid(child_, nullptr, WNOHANG) != 0) {
      const Data log = read("log");
      throw std::runtime_error(command + " ended: " + std::string{log.begin(), log.end()});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{5});
  }
}

TlsProgram::~TlsProgram() {
  kill(child_, SIGKILL);
  // Collecting the child leaves no zombie, and it is gone before the base class's destructor runs.
  waitpid(child_, nullptr, 0);
}

}  // namespace qor::test
