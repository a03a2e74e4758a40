/*
 * Runs the search for local ports, the list of readers and the reset of a reader against simulated
 * readers on pseudo-terminals and bridges. The three fixture names are aliases of Sandbox, so a
 * test starts with empty device trees and plugs in its readers before it calls the C API.
 * ReaderOpen() leaves its result in the global _hnd_qor, while ReaderOpenM() and the list hand out
 * handles through a pointer. Results are judged by the serial number a reader reports, the RTS
 * levels, the calls it received and the count of open descriptors.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>

#include <signal.h>

#include <qor/lowlevel/reader_list.h>
#include <qor/lowlevel/reset.h>
#include <qor/lowlevel/tty.h>

#include "base/clock.hpp"
#include "base/settings.hpp"
#include "sandbox.hpp"
#include "support/bridge.hpp"
#include "support/descriptors.hpp"
#include "support/script.hpp"

namespace qor::test {
namespace {

using LocalSearch = Sandbox;
using ReaderList = Sandbox;
using ResetLine = Sandbox;

const std::string kUsb = "/sys/bus/usb/devices/";

// The ports stay plugged in as better ones are added, and the search is repeated after each step.
// That makes every new winner a proof of preference, not just of being found.
TEST_F(LocalSearch, EachKindOfPortIsPreferredToTheOnesBeforeItHere) {
  QOR_HANDLE* found = nullptr;
  EXPECT_EQ(ReaderOpenM(&found), QOR_READER_OPENING_ERROR);
  EXPECT_EQ(found, nullptr);
  // A failed search gives "nothing" and leaves _hnd_qor unread, so the reader of an earlier search
  // can't pass for a new find.
  const auto finds = [] { return ReaderOpen() == QOR_OK ? serial_of(&_hnd_qor) : "nothing"; };

  plug_tty("tty0", "CONSOLE0");
  plug_tty("ttyS3", "PLAINTTY");
  EXPECT_EQ(finds(), "PLAINTTY");
  // The first reader is the one on tty0. Rejecting it after a question would be too late, as the
  // question would already have been written to the console.
  EXPECT_TRUE(readers.front().calls.empty());

  const Bridge cable{new_reader("ON_CABLE"), "A", "FT232R USB UART"};
  EXPECT_EQ(finds(), "ON_CABLE");
  EXPECT_EQ(cable.speed, 115'200);
  const Bridge bridge{new_reader("ONBRIDGE"), "B"};
  EXPECT_EQ(finds(), "ONBRIDGE");

  // Its controller resets it.
  Firmware& kernel = plug_tty("ttyUSB7", "BYKERNEL");
  kernel.on(0xE7, [&](const Call& call) { kernel.answer(call, bytes("01 02 03 04")); });
  kernel.on(0xF9, [&](const Call& call) { kernel.answer(call); });
  write(kUsb + "1-2:1.0/modalias", "usb:v0403p6001d0600\n");
  write(kUsb + "1-2:1.0/ttyUSB7/dev", "");
  EXPECT_EQ(finds(), "BYKERNEL");

  plug_tty("ttyACM4", "NATIVE00");
  write(kUsb + "1-3:1.0/modalias", "usb:v" + std::string{settings::native_vendor_id} + "p0001\n");
  write(kUsb + "1-3:1.0/tty/ttyACM4/dev", "");
  EXPECT_EQ(finds(), "NATIVE00");
  EXPECT_TRUE(rts_levels.empty());

  ASSERT_EQ(ReaderOpenM(&found), QOR_OK);
  // Counted with a port already open. Opening again through the same pointer has to release that
  // port, or the count would grow.
  const size_t before = open_descriptors();
  ASSERT_EQ(ReaderOpenM(&found), QOR_OK);
  EXPECT_EQ(open_descriptors(), before);
  EXPECT_EQ(ReaderCloseM(found), QOR_OK);

  // Another maker's bridge, whose product id is the FTDI vendor id.
  write(kUsb + "1-4:1.0/modalias", "usb:v067Bp0403d0300\n");
  write(kUsb + "1-4:1.0/ttyUSB8/dev", "");
  // Room for two, so that a wrong match on the product id would show as a count of 2 instead of
  // being cut off.
  QOR_USB_DEVICE devices[2];
  ASSERT_EQ(ListUSBDevices("0403", devices, 2), 1);
  EXPECT_STREQ(devices[0].tty_path, "/dev/ttyUSB7");
}

// Each port is probed and then opened; standard error is the number that each would be given.
TEST_F(LocalSearch, NoPortTakesTheNumberOfAClosedStandardStream) {
  plug_tty("ttyS0", "PLAINTTY");
  QOR_STATUS searched = QOR_OK;
  QOR_STATUS listed = QOR_OK;
  bool search_port_is_ours = false;
  bool list_port_is_ours = false;
  {
    // With descriptor 2 closed, the next open would get that number, since the system gives out
    // the lowest free one. The results are kept in variables and judged after this scope, when the
    // stream is back.
    const ClosedStreams closed{STDERR_FILENO};
    searched = ReaderOpen();
    search_port_is_ours = is_private(_hnd_qor.fd);
    ReaderClose();
    int32_t count = 0;
    QOR_HANDLE* handle = nullptr;
    ReaderList_UpdateAndGetCount(&count);
    listed = ReaderList_OpenByIndex(0, &handle);
    list_port_is_ours = handle && is_private(handle->fd);
    do_f_to_all_devices(list_remove);
  }
  EXPECT_EQ(searched, QOR_OK);
  EXPECT_TRUE(search_port_is_ours);
  EXPECT_EQ(listed, QOR_OK);
  EXPECT_TRUE(list_port_is_ours);
}

bool was_asked(const Firmware& reader, uint8_t code) {
  const auto held = reader.lock();
  return std::ranges::count(reader.calls, code, &Call::code) != 0;
}

// A bridge that names a networked reader comes first and stays silent. What the search made of it
// must not decide how the readers after it are reset.
TEST_F(LocalSearch, ASilentNetworkedBridgeLeavesTheNextBridgeItsResetLine) {
  Script silent;
  const Bridge networked{silent, "A", "Qor Netro"};
  Firmware& reader = new_reader("ONPORT00");
  const Bridge port{reader, "B", "FT232R USB UART"};
  ASSERT_EQ(ReaderOpen(), QOR_OK);
  EXPECT_EQ(serial_of(&_hnd_qor), "ONPORT00");
  // The reset has to come through the bridge's RTS line, and not through a call with code 0xF9 to
  // the reader.
  EXPECT_FALSE(port.rts_levels.empty());
  EXPECT_FALSE(was_asked(reader, 0xF9));
}

TEST_F(LocalSearch, ASilentNetworkedBridgeLeavesTheNextTtyItsResetLine) {
  Script silent;
  const Bridge networked{silent, "A", "Qor Netro"};
  Firmware& reader = plug_tty("ttyS0", "PLAINTTY");
  // The last two rows share this pointer: ReaderOpenHnd() opens again on the handle that
  // ReaderOpenM() left there, and one ReaderCloseM() at the end closes it.
  QOR_HANDLE* shared = nullptr;
  const std::pair<const char*, std::function<QOR_HANDLE*()>> opens[] = {
      {"ReaderOpen", [] { return ReaderOpen() == QOR_OK ? &_hnd_qor : nullptr; }},
      {"ReaderOpenByType", [] { return ReaderOpenByType(0) == QOR_OK ? &_hnd_qor : nullptr; }},
      {"ReaderOpenEx",
       [] { return ReaderOpenEx(0, nullptr, 0, nullptr) == QOR_OK ? &_hnd_qor : nullptr; }},
      {"ReaderOpenM", [&] { return ReaderOpenM(&shared) == QOR_OK ? shared : nullptr; }},
      {"ReaderOpenHnd", [&] { return ReaderOpenHnd(&shared, 0) == QOR_OK ? shared : nullptr; }},
  };
  for (const auto& [name, open] : opens) {
    SCOPED_TRACE(name);
    QOR_HANDLE* handle = open();
    ASSERT_NE(handle, nullptr);
    // A mark left over from the silent bridge would show here, on a handle that now belongs to the
    // tty.
    EXPECT_EQ(handle->netro_reader, 0);
    EXPECT_EQ(ReaderResetM(handle), QOR_OK);  // the boot sequence came: RTS rose
    EXPECT_FALSE(was_asked(reader, 0xF9));
  }
  EXPECT_EQ(ReaderCloseM(shared), QOR_OK);
}

// Bridges FTS000 to FTS003: the first two are silent and the second comes or goes during a search.
// The search and the list find the readers on the other two, and each handle names its own bridge.
TEST_F(LocalSearch, EachBridgeFoundIsNamedRightWhileAnotherComesOrGoes) {
  // A guard object, because a failed ASSERT returns from the test at once and the pauses must
  // still be switched back on for later tests.
  const struct QuietWaits {
    QuietWaits() { skip_pauses(true); }
    ~QuietWaits() { skip_pauses(false); }
  } quiet_waits;
  Script silent[2];
  Bridge quiet{silent[0], "FTS000"}, coming{silent[1], "FTS001"};
  const Bridge second{new_reader("QR000002"), "FTS002"}, third{new_reader("QR000003"), "FTS003"};
  const auto named = [](QOR_HANDLE* handle) { return handle->port_name + serial_of(handle); };
  for (const bool appears : {true, false}) {
    // The change is tried before each of twelve scans in turn. If a search makes fewer scans than
    // that, the change does not happen and the same results are expected.
    for (int scan = 1; scan <= 12; ++scan) {
      SCOPED_TRACE(::testing::Message() << (appears ? "in" : "out") << " before scan " << scan);
      // Puts the second bridge into its starting state and returns the hook that flips it. With
      // appears true and at 3, the bridge starts unplugged and is plugged in when the hook is
      // called with 3. The hook copies at, a parameter that is gone once this lambda returns.
      const auto change_before = [&](int at) {
        coming.unplugged = appears;
        return [&, at](int n) {
          if (n == at) coming.unplugged = !appears;
        };
      };
      {
        const BetweenScans watch{change_before(scan)};
        ASSERT_EQ(ReaderOpen(), QOR_OK);
      }
      EXPECT_EQ(named(&_hnd_qor), "FTS002QR000002");
      EXPECT_TRUE(second.open && !third.open);
      ReaderClose();

      int32_t count = 0;
      {
        const BetweenScans watch{change_before(scan)};
        ASSERT_EQ(ReaderList_UpdateAndGetCount(&count), QOR_OK);
      }
      ASSERT_EQ(count, 2);
      QOR_HANDLE* listed[2] = {};
      for (int32_t index = 0; index < count; ++index) {
        ASSERT_EQ(ReaderList_OpenByIndex(index, &listed[index]), QOR_OK);
      }
      EXPECT_EQ(named(listed[0]) + named(listed[1]), "FTS002QR000002FTS003QR000003");
      do_f_to_all_devices(list_remove);
    }
  }
}

TEST_F(LocalSearch, AReadersSerialNumberServesAsItsPortName) {
  plug_tty("ttyUSB0", "QR000001");
  plug_tty("ttyUSB1", "QR000002");
  plug_tty("usb-FTDI_A5QR-port0", "QR000003");
  ASSERT_EQ(ReaderOpenEx(1, "QR000002", QOR_PORT_TTY, kNoReset), QOR_OK);
  EXPECT_STREQ(_hnd_qor.port_name, "/dev/ttyUSB1");
  // No reader has this number, and that must be reported instead of keeping the last port tried.
  EXPECT_EQ(ReaderOpenEx(1, "QR000009", QOR_PORT_TTY, kNoReset), QOR_READER_OPENING_ERROR);
  EXPECT_EQ(ReaderOpenEx(1, "/dev/usb-FTDI_A5QR-port0", 0, kNoReset), QOR_OK);
}

// Sandbox resets the reader when RTS rises after a recorded low level. Without the keyword the
// levels are high, low: nothing was recorded before the high one, so no reset happens and the open
// times out. With the keyword they are low, high, which is such a rise.
TEST_F(ResetLine, OnATtyTheKeywordGivesThePolarity) {
  plug_tty("ttyS0", "QR000001");
  EXPECT_EQ(ReaderOpenEx(1, "/dev/ttyS0", 0, nullptr), QOR_TIMEOUT_ERR);
  EXPECT_EQ(std::exchange(rts_levels, {}), (std::vector{true, false}));
  EXPECT_EQ(ReaderOpenEx(1, "/dev/ttyS0", 0, "READER_ACTIVE_ON_RTS_HIGH"), QOR_OK);
  EXPECT_EQ(rts_levels, (std::vector{false, true}));
}

// The call is not told the polarity, so its pulses must suit both. Of the seven levels expected
// below, the fourth and the sixth rise from a low one and reset this reader. The first is high
// with nothing recorded before it, so it does not.
TEST_F(ResetLine, TheFactorySpeedIsRestoredOnATtyOfEitherPolarity) {
  Firmware& reader = plug_tty("ttyS0", "QR000001");
  std::promise<Data> speed;
  reader.on(0x70, [&](const Call& call) { speed.set_value(call.block); });
  const size_t descriptors = open_descriptors();

  ASSERT_EQ(SetDefaultUartSpeed(QOR_SPEED_115K, QOR_PORT_TTY, "/dev/ttyS0"), QOR_OK);
  // Waits until the reader has received the command. The speed travels lowest byte first: 00 C2 01
  // 00 is 0x0001C200, which is 115200.
  EXPECT_EQ(speed.get_future().get(), bytes("00 C2 01 00"));
  // A pulse that this reader does not hear, two that it does, and the end of SetUartSpeed().
  EXPECT_EQ(rts_levels, (std::vector{true, false, false, true, false, true, false}));
  EXPECT_EQ(open_descriptors(), descriptors);
}

TEST_F(ResetLine, PinctrlRunsWithoutAShellAndItsFailureShows) {
  plug_tty("ttyAMA0", "QR000001");
  ASSERT_EQ(ReaderOpenEx(1, "/dev/ttyAMA0", QOR_PORT_TTY_GPIO, kNoReset), QOR_OK);
  // Copied, since setenv() may invalidate what getenv() returned. PATH is put back at the end
  // because SetUp() finds the ip command through it.
  const std::string path = std::getenv("PATH");
  setenv("PATH", "/sys/bin", 1);
  EXPECT_EQ(ReaderHwReset(), 0x1111U);

  // The script logs the number of its arguments and the arguments, then fails if the fourth equals
  // FAIL. While FAIL is unset, that is a comparison with an empty word, so the calls succeed.
  write("/sys/bin/pinctrl", "#!/bin/sh\necho \"$#:$*\" >>/sys/log\n[ \"$4\" != \"$FAIL\" ]\n");
  std::filesystem::permissions("/sys/bin/pinctrl", std::filesystem::perms::owner_all);
  EXPECT_EQ(ReaderHwReset(), QOR_OK);
  // A shell would end the command at the semicolon. Here the text is only split at the space, so
  // pinctrl gets four words: set, 5, "op;" and exit.
  EXPECT_EQ(setGPIOPin(5, "op; exit"), 0);
  EXPECT_EQ(contents("/sys/log"), "4:set 23 op dh\n4:set 23 op dl\n4:set 5 op; exit\n");
  setenv("FAIL", "dh", 1);
  // Only the dh step fails now, and the code differs from the 0x1111 given when both steps fail.
  EXPECT_EQ(ReaderHwReset(), 0x1112U);
  unsetenv("FAIL");
  setenv("PATH", path.c_str(), 1);
}

// Many daemons ignore SIGCHLD, or reap every child themselves: then no exit status can be seen, and
// a pinctrl that was started has run. One that can be seen to fail still fails.
TEST_F(ResetLine, PinctrlRunsWhereTheHostKeepsItsStatusFromUs) {
  plug_tty("ttyAMA0", "QR000001");
  ASSERT_EQ(ReaderOpenEx(1, "/dev/ttyAMA0", QOR_PORT_TTY_GPIO, kNoReset), QOR_OK);
  write("/sys/bin/pinctrl", "#!/bin/sh\necho \"$*\" >>/sys/log\nexit $STATUS\n");
  std::filesystem::permissions("/sys/bin/pinctrl", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", "/sys/bin", 1);
  // A row holds the host's handling of SIGCHLD, the script's exit status and the results expected
  // of the two calls. With SIG_IGN or SA_NOCLDWAIT the kernel discards the status, so an exit of 1
  // goes unseen and counts as success. The last row has the same exit under the default handling,
  // where it is seen.
  const struct {
    void (*handler)(int);
    int flags;
    const char* exit_status;
    QOR_STATUS reset;
    int set;
  } cases[] = {
      {SIG_IGN, 0, "0", QOR_OK, 0},
      {SIG_IGN, 0, "1", QOR_OK, 0},
      {SIG_DFL, SA_NOCLDWAIT, "0", QOR_OK, 0},
      {SIG_DFL, 0, "0", QOR_OK, 0},
      {SIG_DFL, 0, "1", 0x1111, -1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(::testing::Message() << "exit " << row.exit_status << ", flags " << row.flags
                                      << (row.handler == SIG_IGN ? ", ignored" : ""));
    setenv("STATUS", row.exit_status, 1);
    struct sigaction ours {
    }, host{};
    ours.sa_handler = row.handler;
    ours.sa_flags = row.flags;
    ASSERT_EQ(sigaction(SIGCHLD, &ours, &host), 0);
    const QOR_STATUS reset = ReaderHwReset();
    const int set = setGPIOPin(5, "op");
    sigaction(SIGCHLD, &host, nullptr);
    EXPECT_EQ(reset, row.reset);
    EXPECT_EQ(set, row.set);
    // Holds for the failing row too: a failed dh does not keep dl from being run, and the calls
    // return only after the script has written its line.
    EXPECT_EQ(contents("/sys/log"), "set 23 op dh\nset 23 op dl\nset 5 op\n");
    std::filesystem::remove("/sys/log");
  }
  unsetenv("STATUS");
  setenv("PATH", path.c_str(), 1);
}

// The return value is the number of the step: export and direction are there, the value file is
// not, so the third step fails and gives 3.
TEST_F(ResetLine, SysfsSaysWhichStepFailed) {
  write("/sys/class/gpio/export", "");
  write("/sys/class/gpio/gpio23/direction", "");
  EXPECT_EQ(reset_pin_set(1), 3);
  write("/sys/class/gpio/gpio23/value", "");
  EXPECT_EQ(reset_pin_set(1), 0);
  EXPECT_EQ(reset_pin_set(0), 0);
  GPIOfiles_close();
  // A plain file keeps both writes, made one after the other through the same open file, so the 1
  // and the 0 read back as 10.
  EXPECT_EQ(contents("/sys/class/gpio/gpio23/value"), "10");
}

TEST_F(ReaderList, FindsEveryReaderAndOpensEachAgainOnItsOwnPort) {
  int32_t count = -1;
  uint32_t number = 0;
  EXPECT_EQ(ReaderList_UpdateAndGetCount(&count), QOR_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ReaderList_GetTypeByIndex(0, &number), QOR_DEVICE_INDEX_OUT_OF_BOUND);
  // An empty list is told before the outputs are looked at.
  EXPECT_EQ(ReaderList_GetInformation(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr),
            QOR_DEVICE_INDEX_OUT_OF_BOUND);

  plug_tty("ttyACM0", "QR00000T").serial_number = 42;
  const Bridge cable{new_reader("QR00000C"), "A", "Cable"}, bridge{new_reader("QR00000B"), "B"};
  // The count is optional. Descriptors are counted after this first update, when the readers are
  // listed, so that neither the second update nor the reopening below can leak one unnoticed.
  ReaderList_UpdateAndGetCount(nullptr);
  const size_t descriptors = open_descriptors();
  ReaderList_UpdateAndGetCount(&count);
  ASSERT_EQ(count, 3);

  int32_t index = 0;
  QOR_HANDLE* handle = nullptr;
  for (const char* serial : {"QR00000B", "QR00000C", "QR00000T"}) {
    ASSERT_EQ(ReaderList_OpenByIndex(index, &handle), QOR_OK);
    // The list is not told of this, and the next call with the same index has to open the port
    // again.
    ReaderCloseM(handle);
    ASSERT_EQ(ReaderList_OpenByIndex(index++, &handle), QOR_OK);
    EXPECT_EQ(ReaderList_OpenBySerial(nullptr, serial), QOR_OK);
    EXPECT_EQ(serial_of(handle), serial);
  }
  EXPECT_EQ(open_descriptors(), descriptors);
  EXPECT_EQ(ReaderList_OpenByIndex(-1, &handle), QOR_DEVICE_INDEX_OUT_OF_BOUND);
  EXPECT_EQ(ReaderList_GetSerialByIndex(2, &number), QOR_OK);
  EXPECT_EQ(number, 42U);

  const char *serial, *firmware, *bridge_serial, *description;
  uint32_t reserved, baudrate;
  int32_t opened, status;
  ASSERT_EQ(ReaderList_GetInformation(1, &handle, &serial, &number, &firmware, &reserved, &baudrate,
                                      &bridge_serial, &description, &opened, &status),
            QOR_OK);
  EXPECT_EQ(std::string{serial} + firmware + bridge_serial + description, "QR00000C5.0.77ACable");
  EXPECT_EQ(ReaderList_GetInformation(1, &handle, &serial, &number, &firmware, &reserved, &baudrate,
                                      &bridge_serial, &description, &opened, nullptr),
            QOR_PARAMETERS_ERROR);

  // The tty is the first server, as bridges are not kept in that list. The entry whose port is
  // gone is dropped, which leaves 2 of 3.
  servers.front().unplug();
  pre_multi_open();
  EXPECT_EQ(list_size(&open_devs), 2);
}

TEST_F(ReaderList, ADuplicateIsRefusedWithoutALeak) {
  plug_tty("ttyACM0", "QR000001");
  QOR_HANDLE *added = nullptr, *listed = nullptr;
  ASSERT_EQ(ReaderList_Add(&added, 1, "/dev/ttyACM0", 0, kNoReset), QOR_OK);
  const size_t descriptors = open_descriptors();
  EXPECT_EQ(ReaderList_Add(&added, 1, "/dev/ttyACM0", 0, kNoReset), QOR_DEVICE_ALREADY_OPENED);
  EXPECT_EQ(open_descriptors(), descriptors);
  EXPECT_EQ(serial_of(added), "QR000001");

  // The handle from ReaderList_Add() is not the list's own and can't be destroyed. The entry's
  // handle has to be fetched by index first.
  EXPECT_EQ(ReaderList_Destroy(&added), QOR_DEVICE_WRONG_HANDLE);
  ASSERT_EQ(ReaderList_OpenByIndex(0, &listed), QOR_OK);
  EXPECT_EQ(ReaderList_Destroy(&listed), QOR_OK);
  EXPECT_EQ(listed, nullptr);
  EXPECT_EQ(open_descriptors(), descriptors - 1);
}

TEST_F(ReaderList, AReaderClosedThroughTheStagingHandleIsOpenedAgain) {
  plug_tty("ttyACM0", "QR00000T");
  const Bridge bridge{new_reader("QR00000B"), "B"};
  int32_t index = 0;
  for (const char* port : {"/dev/ttyACM0", "B"}) {
    QOR_HANDLE* handle = nullptr;
    ASSERT_EQ(ReaderList_Add(&handle, 1, port, 0, kNoReset), QOR_OK);
    ASSERT_EQ(ReaderCloseM(handle), QOR_OK);
    ASSERT_EQ(ReaderList_OpenByIndex(index++, &handle), QOR_OK);
    // The left side asks the reader and the right side is what the handle has stored, so a match
    // shows that the port is live again.
    EXPECT_EQ(serial_of(handle), handle->serial_description) << port;
  }
}

}  // namespace
}  // namespace qor::test
