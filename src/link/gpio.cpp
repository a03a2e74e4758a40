#include "link/gpio.hpp"

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.hpp"
#include "link/descriptor.hpp"

namespace qor::gpio {
namespace {

constexpr auto kSysfsDelay = 200ms;  // udev needs it to hand the new files over
constexpr int kAttempts = 5;

// A sysfs file that is opened once and kept.
class Control {
 public:
  Control(const char* name, const char* open_failed, const char* write_failed)
      : name_(name), open_failed_(open_failed), write_failed_(write_failed) {}

  bool write(const std::string& text) {
    if (!file_) {
      const std::string path = format("/sys/class/gpio/%s", name_);
      file_ = Descriptor{open(path.c_str(), O_WRONLY | O_CLOEXEC)};
    }
    if (file_ && ::write(file_.get(), text.data(), text.size()) >= 0) return true;
    std::fputs(file_ ? write_failed_ : open_failed_, stderr);
    close();
    return false;
  }

  void close() { file_ = {}; }

 private:
  const char* name_;
  const char* open_failed_;
  const char* write_failed_;
  Descriptor file_;
};

struct Pin {
  Control export_pin{"export", "Failed to open export for writing!\n", "."};
  Control unexport{"unexport", "Failed to open unexport for writing!\n",
                   "Failed to unexport pin!\n"};
  Control direction{"gpio23/direction", "Failed to open gpio direction for writing!\n",
                    "Failed to set direction!\n"};
  Control value{"gpio23/value", "Failed to open gpio value for writing!\n",
                "Failed to write value!\n"};
  bool exported = false;
};

Pin& pin() {
  static Pin reset_pin;
  return reset_pin;
}

int try_export_and_set(bool high, bool wait) {
  if (!pin().export_pin.write(std::to_string(kResetPin))) return 1;
  if (wait) pause(kSysfsDelay);
  if (!pin().direction.write("out")) return 2;
  return pin().value.write(high ? "1" : "0") ? 0 : 3;
}

}  // namespace

bool run_pinctrl(int pin, std::string_view operation) {
  std::vector<std::string> words{"pinctrl", "set", std::to_string(pin)};
  std::istringstream rest{std::string{operation}};
  for (std::string word; rest >> word;) words.push_back(word);
  std::vector<char*> arguments(words.size() + 1);
  for (size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

  pid_t child = 0;
  errno = posix_spawnp(&child, "pinctrl", nullptr, nullptr, arguments.data(), environ);
  int status = -1;
  // A host that ignores SIGCHLD, or reaps every child itself, keeps the status from us: then
  // waitpid() fails once the child is gone, and a command that was started counts as run.
  if (errno == 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0 && errno == ECHILD) {
    status = 0;
  }
  if (status > 0) errno = EIO;  // it ran and failed, and perror() would say "Success"
  if (status != 0) std::perror("Error executing pinctrl command");
  return status == 0;
}

int export_and_set(bool high) {
  int failed_step = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    failed_step = try_export_and_set(high, attempt > 0);
    pin().exported = failed_step == 0;
    if (pin().exported) return 0;
    // Most likely somebody left it exported. Unexporting removes the pin's own files.
    pause(kSysfsDelay);
    pin().unexport.write(std::to_string(kResetPin));
    pin().direction.close();
    pin().value.close();
    pause(kSysfsDelay);
  }
  close_files();
  return failed_step;
}

int set(bool high) {
  if (!pin().exported) return export_and_set(high);
  return pin().value.write(high ? "1" : "0") ? 0 : -1;
}

void close_files() { pin() = {}; }

}  // namespace qor::gpio
