#include <condition_variable>
#include <csignal>
#include <optional>

#include <qor/lowlevel/card_polling.h>
#include <qor/lowlevel/reader_list.h>
#include <qor/lowlevel/tls_request.h>
#include <qor/qor.h>

#include "support/cards/apdu_card.hpp"
#include "support/cards/type2_tag.hpp"
#include "support/fixtures.hpp"
#include "support/server.hpp"

namespace qor::test {
namespace {

// What the callbacks have seen.
struct Journal {
  void add(std::string event) {
    const std::lock_guard lock{mutex};
    events.push_back(std::move(event));
    changed.notify_all();
  }

  std::vector<std::string> take(size_t count) {
    std::unique_lock lock{mutex};
    changed.wait_for(lock, 20s, [&] { return events.size() >= count; });
    return std::exchange(events, {});
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> events;
} journal;

void detected(const char* uid, const char* type, const char* maker) {
  journal.add(std::string{uid} + " " + type + " " + maker);
}
void removed() { journal.add("gone"); }

using Events = std::vector<std::string>;
const std::string kSeen = "04A1B2C3D4E5F6 VX_NTAG_213 NXP Semiconductors";

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    firmware.present(card);
    ASSERT_EQ(ReaderOpenEx(1, server.port_name(), 0, kNoReset), QOR_OK);
  }
  void TearDown() override {
    EXPECT_EQ(StopAsyncSession(), QOR_OK);
    ReaderClose();
    EXPECT_EQ(journal.take(0), Events{});
    const auto held = firmware.lock();
    EXPECT_FALSE(firmware.reports_cards);
  }

  Card card;
  Firmware firmware;
  Server server{firmware, Server::Link::Pty};
};

TEST_F(Session, EventsThatComeTogetherAreAllDelivered) {
  ASSERT_EQ(StartAsyncSession(detected, removed), QOR_OK);
  firmware.send(bytes("03 55 55 BB '!04A1B2C3D4E5F6!!!!05FF!!!'"));
  EXPECT_EQ(journal.take(4),
            (Events{kSeen, "gone", "05FF VX_NTAG_213 Infineon Technologies AG", "gone"}));
}

TEST_F(Session, NoEventAndNoCommandIsLostWhenTheyCross) {
  constexpr size_t kEvents = 20;
  ASSERT_EQ(StartAsyncSession(detected, removed), QOR_OK);
  std::atomic<bool> done{false};
  std::thread commands{[&] {
    uint32_t type = 0;
    while (!done) EXPECT_EQ(GetReaderType(&type), QOR_OK);
  }};
  for (size_t i = 0; i < kEvents; ++i) {
    firmware.present(card);
    std::this_thread::sleep_for(i * 7ms);
  }
  EXPECT_EQ(journal.take(kEvents), Events(kEvents, kSeen));
  done = true;
  commands.join();
}

// A card that agrees to everything, and signs with 128 bytes of 5A.
class SigningCard : public ApduCard {
  Data respond(const Data& command) override {
    return (command.size() > 1 && command[1] == 0x2A ? bytes("5A*128") : Data{}) + sw(0x9000);
  }
};

class SigningSession : public Session {
 protected:
  SigningCard signer;
};

// Signing takes no handle, and yet the reporting thread must keep out of its exchanges.
TEST_F(SigningSession, ACardSignsWhileItsEventsComeIn) {
  constexpr size_t kEvents = 10;
  firmware.present(signer);
  ASSERT_EQ(StartAsyncSession(detected, removed), QOR_OK);
  std::thread events{[&] {
    for (size_t i = 0; i < kEvents; ++i) {
      firmware.send(bytes("'!04A1B2C3D4E5F6!'"));
      std::this_thread::sleep_for(i * 7ms);
    }
  }};
  for (int i = 0; i < 10; ++i) {
    uint8_t signature[256];
    uint32_t length = 256;
    EXPECT_EQ(TLS_Sign_NFC_GIDS(bytes("AB*51").data(), 51, signature, &length), QOR_OK);
    EXPECT_EQ(length, 128U);
  }
  events.join();
  const std::string seen =
      std::string{"04A1B2C3D4E5F6 "} + QOR_VXCardType2String(signer.type) + " NXP Semiconductors";
  EXPECT_EQ(journal.take(kEvents), Events(kEvents, seen));
}

TEST_F(Session, AnEventInPlaceOfAnAnswerIsKept) {
  {
    const auto held = firmware.lock();
    firmware.intercept = [this](const Call& call) {
      if (call.code == 0x2B) firmware.send(bytes("'!!'"));
      return false;
    };
  }
  ASSERT_EQ(StartAsyncSession(detected, removed), QOR_OK);
  uint8_t build = 0;
  EXPECT_EQ(GetBuildNumber(&build), QOR_OK);
  EXPECT_EQ(journal.take(1), Events{"gone"});
}

TEST_F(Session, AStopRightAfterAStartReturnsAndGivesTheSignalBack) {
  std::signal(SIGUSR1, SIG_IGN);
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(StartAsyncSession(detected, nullptr), QOR_OK);
    ASSERT_EQ(i % 2 ? StopAsyncSession() : StartAsyncSession(nullptr, removed), QOR_OK);
  }
  EXPECT_EQ(std::signal(SIGUSR1, SIG_DFL), SIG_IGN);
}

TEST_F(Session, ACallbackMayUseTheReaderButNotStopTheSession) {
  ASSERT_EQ(StartAsyncSession(nullptr,
                              [] {
                                uint8_t build = 0;
                                GetBuildNumber(&build);
                                journal.add(std::to_string(build) +
                                            QOR_Status2String(StopAsyncSession()));
                              }),
            QOR_OK);
  ASSERT_EQ(ReaderOpenEx(1, server.port_name(), 0, kNoReset), QOR_OK);  // nor does this upset it
  firmware.send(bytes("'!!'"));
  EXPECT_EQ(journal.take(1), Events{"77[0x1001 (4097)] QOR_COMMAND_FAILED"});
}

// A card can come just as the reader is told to start or stop reporting, before it answers.
TEST_F(Session, ACardThatComesAsTheReportsAreSwitchedDoesNotFailTheSwitch) {
  constexpr uint8_t kSetCardReporting = 0x3D;
  enum When { kNever, kSwitchingOn, kSwitchingOff };
  std::atomic<When> comes{kNever};
  {
    const auto held = firmware.lock();
    firmware.intercept = [&](const Call& call) {
      const When now = (call.par0 & 1) != 0 ? kSwitchingOn : kSwitchingOff;
      if (call.code == kSetCardReporting && comes == now) {
        firmware.send(bytes("'!04A1B2C3D4E5F6!'"));
      }
      return false;
    };
  }
  comes = kSwitchingOn;
  ASSERT_EQ(StartAsyncSession(detected, removed), QOR_OK);
  EXPECT_EQ(journal.take(1), Events{kSeen});  // reported by the session

  comes = kSwitchingOff;
  EXPECT_EQ(StopAsyncSession(), QOR_OK);
  {
    const auto held = firmware.lock();
    EXPECT_FALSE(firmware.reports_cards);
  }
  // The card came to a session that has ended: nothing of it is left for a later poll.
  setCardDetectedCallback(detected);
  EXPECT_EQ(readAsyncUID(&_hnd_qor), 1U);

  // Switched by an application that polls for itself: the card waits for its poll.
  comes = kSwitchingOn;
  EXPECT_EQ(SetAsyncCardIdSendConfig(1, 1, '!', '!', 1, 1000000), QOR_OK);
  EXPECT_EQ(readAsyncUID(&_hnd_qor), QOR_OK);
  removeCallbackHandlers();
  EXPECT_EQ(journal.take(1), Events{kSeen});

  const auto held = firmware.lock();
  firmware.intercept = nullptr;
}

// The session's calls and a handle that the default reader is a copy of share one link, over a tty
// or an FTDI bridge.
class SharedLink : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    tag.set_pages(4, kPages);
    firmware.present(tag);
    handle = Qor_Hnd_Create();
    if (GetParam()) {
      rig.emplace(firmware);
      *handle = *rig->handle;
    } else {
      server.emplace(firmware, Server::Link::Pty);
      ASSERT_EQ(ReaderOpenExHnd(handle, 1, server->port_name(), 0, kNoReset), QOR_OK);
    }
    Qor_Hnd_SetGlobal(handle);
  }
  void TearDown() override {
    if (handle) {
      EXPECT_EQ(StopAsyncSession(), QOR_OK);
      Qor_Hnd_Destroy(handle);
    }
    EXPECT_EQ(journal.take(0), Events{});
    _hnd_qor = {};
  }

  const Data kPages = bytes("11121314 21222324 31323334 41424344");
  Firmware firmware;
  Type2Tag tag = Type2Tag::ntag213();
  std::optional<Rig> rig;
  std::optional<Server> server;
  QOR_HANDLE* handle = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Links, SharedLink, ::testing::Bool(),
                         [](const auto& link) { return link.param ? "Ftdi" : "Tty"; });

TEST_P(SharedLink, EveryEventArrivesAndEveryCallGetsItsOwnAnswer) {
  constexpr size_t kEvents = 20;
  ASSERT_EQ(StartAsyncSession(detected, removed), QOR_OK);
  std::atomic<bool> done{false};
  std::thread calls{[&] {
    while (!done) {
      uint32_t type = 0;
      EXPECT_EQ(GetReaderTypeM(handle, &type), QOR_OK);
      EXPECT_EQ(type, firmware.reader_type);
      Data page(16);
      EXPECT_EQ(BlockRead_AKM1M(handle, page.data(), 4, QOR_MIFARE_KEY_A), QOR_OK);
      EXPECT_EQ(page, kPages);
      // The reader list's own calls, which take a handle of any kind.
      EXPECT_EQ(unit_check_available(handle), QOR_OK);
      GetReaderInfo(&handle);
      EXPECT_EQ(handle->reader_sn, firmware.serial_number);
    }
  }};
  Events expected;
  for (size_t i = 0; i < kEvents; ++i) {
    const bool comes = i % 2 == 0;
    if (comes) {
      firmware.present(tag);
    } else {
      firmware.send(bytes("'!!'"));  // a text only: the card stays for the reads
    }
    expected.push_back(comes ? kSeen : "gone");
    std::this_thread::sleep_for(i * 7ms);
  }
  EXPECT_EQ(journal.take(kEvents), expected);
  done = true;
  calls.join();
}

// Closing the shared link waits for the poll that is using it.
TEST_P(SharedLink, IsNotClosedUnderAPoll) {
  constexpr uint8_t kGetCardType = 0x3C;
  std::atomic<bool> asked{false};
  {
    const auto held = firmware.lock();
    firmware.intercept = [&](const Call& call) {
      if (call.code != kGetCardType) return false;
      asked = true;
      std::this_thread::sleep_for(300ms);  // time enough to close the link under a poll
      return false;
    };
  }
  ASSERT_EQ(StartAsyncSession(detected, removed), QOR_OK);
  firmware.present(tag);
  for (int i = 0; i < 2000 && !asked; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(asked);
  Qor_Hnd_Destroy(std::exchange(handle, nullptr));
  EXPECT_EQ(journal.take(1), Events{kSeen});
  EXPECT_NE(StopAsyncSession(), QOR_OK);  // it stops, but cannot tell the reader
  const auto held = firmware.lock();
  firmware.intercept = nullptr;
}

TEST_F(Session, NeedsOneOfTwoSpeeds) {
  ASSERT_EQ(ReaderOpenEx(3, server.port_name(), 0, kNoReset), QOR_OK);
  EXPECT_EQ(StartAsyncSession(detected, removed), QOR_NOT_IMPLEMENTED);
}

using OwnPolling = FirmwareTest;

TEST_F(OwnPolling, HalfAnEventWaitsForItsOtherHalf) {
  Card card;
  setCardDetectedCallback(detected);
  firmware.send(bytes("'!04!'"));
  EXPECT_EQ(readAsyncUID(handle), QOR_NO_CARD);
  firmware.present(card);
  firmware.send(bytes("'!04A1'"));
  EXPECT_EQ(readAsyncUID(handle), 1U);
  firmware.send(bytes("'B2C3D4E5F6!'"));
  EXPECT_EQ(readPartialAsyncUID(handle, "!04A1", 5), QOR_OK);
  EXPECT_EQ(journal.take(1), Events{kSeen});
  removeCallbackHandlers();
}

// Polls by the application, with the callbacks set and a card in the field.
class PollingACard : public FirmwareTest {
 protected:
  void SetUp() override {
    firmware.present(card);
    setCardDetectedCallback(detected);
    setCardRemovedCallback(removed);
  }
  void TearDown() override { removeCallbackHandlers(); }

  Card card;
};

// Events are kept until a poll reports them, at most 32 at a time, in 511 bytes. One that would
// fill the last byte is dropped whole: cut, it would lose its mark and run on into the next one.
TEST_F(PollingACard, AnEventThatDoesNotFitIsDroppedWhole) {
  std::string text;
  for (int i = 0; i < 33; ++i) text += "!04A1B2C3D4E5F6!";
  firmware.send(bytes("'" + text + "!!!!'"));  // 33 of 15 bytes and two of 1: 497
  firmware.send(bytes("'!04112233445566!'"));
  EXPECT_EQ(readAsyncUID(handle), QOR_OK);
  firmware.send(bytes("'!05FF!'"));
  EXPECT_EQ(readAsyncUID(handle), QOR_OK);
  Events expected(33, kSeen);
  expected.insert(expected.end(), {"gone", "gone", "05FF VX_NTAG_213 Infineon Technologies AG"});
  EXPECT_EQ(journal.take(0), expected);
}

// Text between two marks that cannot be a UID is noise, a boot message say, and its second mark
// may open an event.
TEST_F(PollingACard, NoiseBetweenMarksIsNoEvent) {
  for (const auto& [text, event] :
       {std::pair{"'!' 80 '!04A1B2C3D4E5F6!'", kSeen.c_str()}, {"'!' 0D 0A '!!'", "gone"}}) {
    SCOPED_TRACE(text);
    firmware.send(bytes(text));
    EXPECT_EQ(readAsyncUID(handle), QOR_OK);
    EXPECT_EQ(journal.take(0), Events{event});
  }
}

// Each event is reported whatever came of the one before, and the poll gives the first failure.
TEST_F(PollingACard, APollGivesItsFirstFailure) {
  const struct {
    std::vector<uint8_t> refusals;  // the reader's, of each card-type query; 0 answers it
    QOR_STATUS status;
    Events events;
  } cases[] = {
      {{0x08, 0}, QOR_NO_CARD, {"05FF VX_NTAG_213 Infineon Technologies AG"}},
      {{0x08, 0x09}, QOR_NO_CARD, {}},
      {{0, 0x09}, QOR_COMMAND_NOT_SUPPORTED, {kSeen}},
  };
  constexpr uint8_t kGetCardType = 0x3C;
  std::vector<uint8_t> refusals;
  firmware.intercept = [&](const Call& call) {
    if (call.code != kGetCardType || refusals.empty()) return false;
    const uint8_t error = refusals.front();
    refusals.erase(refusals.begin());
    if (error != 0) firmware.refuse(error);
    return error != 0;
  };
  for (const auto& row : cases) {
    refusals = row.refusals;
    firmware.send(bytes("'!04A1B2C3D4E5F6!!05FF!'"));
    EXPECT_EQ(readAsyncUID(handle), row.status);
    EXPECT_EQ(journal.take(0), row.events);
  }
}

TEST_F(OwnPolling, APulledCableIsNotTakenForSilence) {
  rig.bridge.unplugged = true;
  EXPECT_EQ(readAsyncUID(handle), 2U);
  EXPECT_EQ(readPartialAsyncUID(handle, nullptr, 0), 2U);
}

}  // namespace
}  // namespace qor::test
