/*
 * Builds the private machine in which the search tests run and takes it down again. SetUp() first
 * enters new namespaces, then sets up a network and mounts empty /sys and /dev trees, an order
 * that keeps the host's own trees untouched. Pseudo-terminals stand in for serial ports, and
 * changes of RTS on them reach the fixture through a wrapped ioctl() and the on_rts function.
 */
#include "sandbox.hpp"

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>

#include <qor/lowlevel/reader_list.h>

namespace fs = std::filesystem;

namespace {

// The wrapper below is a plain C function with no fixture at hand, so SetUp() leaves it the way to
// the current one here.
std::function<void(bool)> on_rts;

bool enter_namespaces() {
  if (unshare(CLONE_NEWNS | CLONE_NEWNET) == 0) return true;
  // Without privileges, a user namespace maps root to the caller, for example "0 1000 1". The ids
  // are read before unshare(), as they have no mapping right after it. The kernel accepts gid_map
  // from such a process only once setgroups is denied, and each flush makes a refused write
  // visible.
  const std::string user = "0 " + std::to_string(getuid()) + " 1";
  const std::string group = "0 " + std::to_string(getgid()) + " 1";
  return unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) == 0 &&
         std::ofstream{"/proc/self/setgroups"} << "deny" << std::flush &&
         std::ofstream{"/proc/self/uid_map"} << user << std::flush &&
         std::ofstream{"/proc/self/gid_map"} << group << std::flush;
}

}  // namespace

// A pseudo-terminal has no modem lines, so this program is linked with --wrap=ioctl to lend it RTS.
extern "C" int __real_ioctl(int fd, unsigned long request, void* argument);
extern "C" int __wrap_ioctl(int fd, unsigned long request, void* argument) {
  if (request != TIOCMGET && request != TIOCMSET) return __real_ioctl(fd, request, argument);
  if (request == TIOCMSET) on_rts((*static_cast<int*>(argument) & TIOCM_RTS) != 0);
  return 0;
}

namespace qor::test {

void Sandbox::SetUp() {
  if (!enter_namespaces()) GTEST_SKIP() << "needs mount and network namespaces";
  // Without this, the mounts that follow could propagate to the host's namespace.
  ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
  ASSERT_EQ(std::system("PATH=$PATH:/usr/sbin:/sbin; ip link set lo up"
                        " && ip link add lan type veth peer name far && ip link set far up"
                        " && ip address add 198.18.0.1/24 broadcast + dev lan && ip link set lan up"
                        " && ip route add default dev lan"),
            0);
  ASSERT_EQ(mount("none", "/sys", "tmpfs", 0, nullptr), 0);
  ASSERT_EQ(mount("none", "/dev", "tmpfs", 0, nullptr), 0);
  fs::create_directory("/dev/pts");
  ASSERT_EQ(mount("none", "/dev/pts", "devpts", 0, "newinstance,ptmxmode=0666"), 0);
  // Leads programs that open /dev/ptmx to the new devpts instance, not the host's.
  fs::create_symlink("pts/ptmx", "/dev/ptmx");

  on_rts = [this](bool level) {
    // Compared before the new level is recorded: only a high level after a recorded low one is a
    // rise, so a first high level resets nothing.
    if (level && !rts_levels.empty() && !rts_levels.back()) readers.back().reset();
    rts_levels.push_back(level);
  };
}

void Sandbox::TearDown() {
  ReaderClose();
  do_f_to_all_devices(list_remove);
}

// The reference stays valid as more readers are added, because a std::list does not move its
// elements.
Firmware& Sandbox::new_reader(const std::string& serial) {
  readers.emplace_back().serial_text = serial;
  return readers.back();
}

Firmware& Sandbox::plug_tty(const std::string& name, const std::string& serial) {
  const Server& server = servers.emplace_back(new_reader(serial), Server::Link::Pty);
  fs::create_symlink(server.port_name(), "/dev/" + name);
  return readers.back();
}

Firmware& Sandbox::plug_socket(Server::Link link, const char* host, uint16_t port,
                               const std::string& serial) {
  servers.emplace_back(new_reader(serial), link, host, port);
  return readers.back();
}

void Sandbox::write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path{path}.parent_path());
  std::ofstream{path} << text;
}

std::string Sandbox::contents(const std::string& path) {
  std::ifstream file{path};
  return {std::istreambuf_iterator<char>{file}, {}};
}

std::string Sandbox::serial_of(QOR_HANDLE* handle) {
  // The eight bytes have no terminator, hence the string built from a range.
  uint8_t text[8];
  return GetReaderSerialDescriptionM(handle, text) == QOR_OK ? std::string(text, text + 8) : "none";
}

}  // namespace qor::test
