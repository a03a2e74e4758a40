// A host started with a standard stream closed gives that number to the next descriptor opened. No
// link may take it, or what the library prints would go into the reader.
#include <gtest/gtest.h>

#include <qor/qor.h>

#include "support/descriptors.hpp"
#include "support/firmware.hpp"
#include "support/server.hpp"

namespace qor::test {
namespace {

// Hears all that the host sends, and hands it on to the firmware.
class Tap : public Device {
 public:
  explicit Tap(Firmware& firmware) : firmware_(firmware) {
    firmware_.connect([this](DataView data) { send(data); });
  }

  Data heard() const {
    const auto held = lock();
    return heard_;
  }

 private:
  void on_bytes(DataView data) override {
    heard_.insert(heard_.end(), data.begin(), data.end());
    firmware_.receive(data);
  }

  Firmware& firmware_;
  Data heard_;
};

TEST(ClosedStream, NoLinkTakesItsNumberAndTheReaderHearsOnlyFrames) {
  const uint8_t version[28] = {};
  using enum Server::Link;
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    for (const Server::Link link : {Pty, Udp, Tcp}) {
      SCOPED_TRACE(::testing::Message() << "stream " << stream << ", link " << int(link));
      Firmware firmware;
      Tap tap{firmware};
      const Server server{tap, link};
      QOR_HANDLE* const handle = Qor_Hnd_Create();
      int next = -1;
      QOR_STATUS opened = QOR_OK;
      QOR_STATUS asked = QOR_OK;
      bool is_ours = false;
      size_t before = 0;
      {
        const ClosedStreams closed{stream};
        next = open("/dev/null", O_RDONLY | O_CLOEXEC);
        close(next);
        opened = ReaderOpenExHnd(handle, QOR_SPEED_1M, server.port_name(), server.port_interface(),
                                 kNoReset);
        is_ours = is_private(link == Pty ? handle->fd : handle->sock);
        before = tap.heard().size();
        // A pseudo-terminal has no modem lines: the reset's ioctl() fails and says so.
        ReaderResetHnd(handle);
        print_desfire_version(version);
        std::fflush(stdout);
        // Comes after whatever went astray, so all of that has been heard once it is answered.
        uint32_t type = 0;
        asked = GetReaderTypeM(handle, &type);
        ReaderCloseM(handle);  // before the number is given back, should the link hold it
      }
      Qor_Hnd_Destroy(handle);
      ASSERT_EQ(next, stream) << "the test needs the descriptors below it open";
      EXPECT_EQ(opened, QOR_OK);
      EXPECT_TRUE(is_ours);
      EXPECT_EQ(asked, QOR_OK);
      const Data heard = tap.heard();
      EXPECT_EQ(hex(DataView{heard}.subspan(before)), "55 10 AA 00 00 00 F6");
    }
  }
}

}  // namespace
}  // namespace qor::test
