/*
 * Runs the DESFire host commands against a simulated card behind simulated firmware. The fixture
 * presents the card and opens a block channel; the tag then carries the session from call to call,
 * while the card logs the frames it gets and lets a test alter its answers through tamper. The
 * TEST_P tests run once for each row of kCiphers. A call gives 0 or a byte count on success, a
 * positive status for a refusal, or -1 when the host rejects an argument or an answer, with the
 * reason in errno.
 */
#include <cerrno>

#include <qor/lowlevel/desfire_host_commands.h>

#include "crypto/random.hpp"
#include "desfire_objects.hpp"
#include "iso14443_4/blocks.hpp"
#include "support/cards/native_desfire.hpp"
#include "support/fixtures.hpp"

namespace qor::test {
namespace {

// Lowest byte first, so this is application 0x123456 on the card.
constexpr mifare_desfire_aid kAid{{0x56, 0x34, 0x12}};

class DesfireHost : public FirmwareTest {
 protected:
  DesfireHost() {
    firmware.present(card);
    Reader reader{*handle};
    EXPECT_TRUE(start_block_channel(reader));
  }

  // errno after a call that must give -1.
  static int error_of(const std::function<int()>& call) {
    // Cleared first, so that an old value cannot pass for this call's. A result of 0 then means
    // that the call failed without setting errno.
    errno = 0;
    EXPECT_EQ(call(), -1);
    return errno;
  }

  NativeDesfire card;
  const OwnedTag owned_tag{mifare_desfire_tag_new()};
  mifare_desfire_tag* const tag = owned_tag.get();
  const OwnedKey factory_key{mifare_desfire_des_key_new(Data(8).data())};
};

struct Cipher {
  const char* name;
  mifare_desfire_key* (*make_key)(const uint8_t*);
  size_t key_size;
  decltype(&mifare_desfire_authenticate) authenticate;
  decltype(&mifare_desfire_create_application) create_application;
  // The byte that opens the authentication: 0x0A for the legacy kind, 0x1A for ISO, 0xAA for AES.
  // Tests also branch on it, since a legacy session puts no CMAC on its answers.
  uint8_t command;
};

// Des2K and Des2KIso use the same kind of key and differ just in how they authenticate, so a
// result that differs between them comes from the kind of session.
const Cipher kCiphers[] = {
    {"Des", mifare_desfire_des_key_new_with_version, 8, mifare_desfire_authenticate,
     mifare_desfire_create_application, 0x0A},
    {"Des2K", mifare_desfire_3des_key_new_with_version, 16, mifare_desfire_authenticate,
     mifare_desfire_create_application, 0x0A},
    {"Des2KIso", mifare_desfire_3des_key_new_with_version, 16, mifare_desfire_authenticate_iso,
     mifare_desfire_create_application, 0x1A},
    {"Des3K", mifare_desfire_3k3des_key_new_with_version, 24, mifare_desfire_authenticate,
     mifare_desfire_create_application_3k3des, 0x1A},
    {"Aes", mifare_desfire_aes_key_new, 16, mifare_desfire_authenticate,
     mifare_desfire_create_application_aes, 0xAA},
};

class EachCipher : public DesfireHost, public ::testing::WithParamInterface<Cipher> {
 protected:
  // The parameter is bound by a default member initialiser, which runs before this body, so
  // on_card can already use it.
  EachCipher() { card.master_key() = on_card(0x10); }

  // Key number `seed`, as the host and as the card hold it.
  OwnedKey key(uint8_t seed) const {
    return OwnedKey{cipher.make_key(counting(cipher.key_size, seed).data())};
  }
  NativeDesfire::Key on_card(uint8_t seed) const {
    // The card holds a DES key as two equal halves, so 8 bytes become 16; keys of 16 and 24 bytes
    // stay as they are.
    const Data value = counting(cipher.key_size, seed);
    return {value.size() == 8 ? value + value : value, cipher.command == 0xAA};
  }

  int authenticate(uint8_t seed = 0x10, uint8_t key_no = 0) {
    return cipher.authenticate(tag, key_no, key(seed).get());
  }

  // With keys 0x20 and 0x40, and a session with the first.
  void enter_application() {
    ASSERT_EQ(authenticate(), 0);
    ASSERT_EQ(cipher.create_application(tag, &kAid, 0x0F, 2), 0);
    // Checks that the card gave the new keys the type and length this cipher asked for, before the
    // test's own keys replace them.
    EXPECT_EQ(card.applications.at(0x123456).keys[1].aes, on_card(0).aes);
    EXPECT_EQ(card.applications.at(0x123456).keys[1].value.size(), on_card(0).value.size());
    card.applications[0x123456].keys = {on_card(0x20), on_card(0x40)};
    // Selecting an application ends the session, hence the second authentication, now with the
    // application's key 0.
    ASSERT_EQ(mifare_desfire_select_application(tag, &kAid), 0);
    EXPECT_EQ(tag->session_key, nullptr);
    ASSERT_EQ(authenticate(0x20), 0);
  }

  const Cipher& cipher = GetParam();
};

INSTANTIATE_TEST_SUITE_P(DesfireHost, EachCipher, ::testing::ValuesIn(kCiphers),
                         [](const auto& row) { return row.param.name; });

TEST_P(EachCipher, ASessionStaysInStepWithTheCard) {
  ASSERT_EQ(authenticate(), 0);
  EXPECT_EQ(card.frames[0], (Data{cipher.command, 0}));

  uint8_t settings = 0, max_keys = 0, version = 0, uid[8] = {};
  card.master_key().aes_version = 0x42;
  // Three commands share one session. Where answers carry a CMAC, each one moves the IV on for the
  // next, so a slip on either side spoils what follows.
  EXPECT_EQ(mifare_desfire_get_key_settings(tag, &settings, &max_keys), 0);
  EXPECT_EQ(mifare_desfire_get_card_uid(tag, uid), 0);
  EXPECT_EQ(mifare_desfire_get_key_version(tag, 0, &version), 0);
  EXPECT_EQ(hex(Data{settings, max_keys, version}), "0F 01 42");
  EXPECT_EQ(copy(uid), card.uid + Data{0});

  // The flags false and true reach the card as 0x02. That holds in a legacy session too, although
  // the call gives -1 there.
  EXPECT_EQ(mifare_desfire_set_configuration(tag, false, true), cipher.command == 0x0A ? -1 : 0);
  EXPECT_EQ(card.configuration, 0x02);
  EXPECT_EQ(mifare_desfire_format_picc(tag), 0);
  EXPECT_EQ(tag->session_key, nullptr);
  // Both were made with the session key, and go with it.
  EXPECT_EQ(copy(tag->iv) + copy(tag->cmac), Data(32));
}

TEST_P(EachCipher, WritesInEveryModeAndInSeveralFrames) {
  enter_application();
  for (const uint8_t mode : Data{QOR_DESFIRE_PLAIN, QOR_DESFIRE_MACED, QOR_DESFIRE_ENCIPHERED}) {
    ASSERT_EQ(mifare_desfire_create_std_data_file(tag, mode, mode, 0x0000, 1100), 0);
    // A frame holds up to 55 bytes and the header of a write takes 8, so 47 plain bytes just fill
    // the first frame and 48 need a second. From offset 3 the largest write ends at 1027, within
    // the 1100 bytes of the file.
    for (const int size : {1, 8, 12, 47, 48, 1024}) {
      const Data data = counting(size, low_byte(size));
      ASSERT_EQ(mifare_desfire_write_data_ex(tag, mode, 3, size, data.data(), mode), size);
      EXPECT_EQ(slice(card.applications[0x123456].files[mode].contents, 3, size), data);
    }
  }
  for (const Data& frame : card.frames) EXPECT_LE(frame.size(), 55U);
}

TEST_P(EachCipher, ChangesAnotherKeyAndThenItsOwn) {
  enter_application();
  // Changing key 1 leaves the session of key 0 in force for the next call; changing key 0 itself
  // ends it.
  EXPECT_EQ(mifare_desfire_change_key(tag, 1, key(0x60).get(), key(0x40).get()), 0);
  EXPECT_EQ(mifare_desfire_change_key(tag, 0, key(0x80).get(), key(0x20).get()), 0);
  EXPECT_EQ(tag->session_key, nullptr);
  EXPECT_EQ(card.applications[0x123456].keys[0].value, on_card(0x80).value);
  ASSERT_EQ(authenticate(0x60, 1), 0);
  // The session now belongs to key 1, and the refusal comes back as a status rather than as -1.
  EXPECT_EQ(mifare_desfire_change_key(tag, 0, key(0xA0).get(), key(0x20).get()), 0x1E);
}

TEST_P(EachCipher, TheMasterKeyChangesItsType) {
  card.master_key() = {};
  ASSERT_EQ(mifare_desfire_authenticate(tag, 0, factory_key.get()), 0);
  // The old key may be null where the key to change is the one that opened the session.
  ASSERT_EQ(mifare_desfire_change_key(tag, 0, key(0x10).get(), nullptr), 0);
  EXPECT_EQ(tag->session_key, nullptr);
  ASSERT_EQ(authenticate(), 0);

  const OwnedKey aes{mifare_desfire_aes_key_new_with_version(counting(16).data(), 0x42)};
  ASSERT_EQ(mifare_desfire_change_key(tag, 0, aes.get(), nullptr), 0);
  EXPECT_EQ(mifare_desfire_get_key_settings(tag, nullptr, nullptr), 0);
  EXPECT_EQ(card.master_key().aes_version, 0x42);
  EXPECT_EQ(mifare_desfire_authenticate_aes(tag, 0, aes.get()), 0);
}

TEST_P(EachCipher, AuthenticationTakesNothingOnTrust) {
  // A wrong key gives 1001, while a key number that the card does not have gives the status 0x40.
  EXPECT_EQ(authenticate(0x30), 1001);
  EXPECT_EQ(authenticate(0x10, 5), 0x40);

  // Each fault hits first the card's challenge (0xAF), then its closing answer (0x00). The answer
  // is a byte short, a bare status, or far off in length: 200 bytes too many for the challenge, a
  // single byte after the status for the closing answer.
  const std::function<void(Data&)> faults[] = {
      [](Data& answer) { answer.pop_back(); },
      [](Data& answer) { answer = {0x00}; },
      [](Data& answer) {
        answer = answer[0] == 0xAF ? answer + Data(200) : Data{0x00, 0x00};
      },
  };
  for (const uint8_t step : Data{0xAF, 0x00}) {
    for (const auto& fault : faults) {
      card.tamper = [&](Data& answer) { answer[0] == step ? fault(answer) : void(); };
      EXPECT_EQ(error_of([&] { return authenticate(); }), EINVAL);
      EXPECT_EQ(tag->session_key, nullptr);
    }
  }
  // A flipped bit in the cipher text garbles a whole block, so even a comparison of part of the
  // echo would notice it. That is why the case further down changes a single plain byte.
  card.tamper = [](Data& answer) {
    if (answer[0] == 0x00) answer.back() ^= 0x01;
  };
  EXPECT_EQ(authenticate(), -1);
  EXPECT_EQ(tag->authenticated_key_no, QOR_DESFIRE_NO_KEY);

  // An echo of RndA' wrong in its last byte alone. Outside a legacy authentication the card
  // chains it on from the host's last block.
  const NativeDesfire::Key secret = on_card(0x10);
  const CardCipher card_cipher = (secret.aes ? CardCipher::aes : CardCipher::des)(secret.value);
  card.tamper = [&](Data& answer) {
    if (answer[0] != 0x00) return;
    const Data& token = card.frames.back();
    const size_t block = card_cipher.block_size();
    // The last block the host sent is the IV for the card's answer; a legacy authentication starts
    // without one.
    const Data iv = cipher.command == 0x0A ? Data{} : slice(token, token.size() - block, block);
    answer =
        Data{0x00} + card_cipher.with_last_byte_changed(slice(answer, 1, answer.size() - 1), iv);
  };
  EXPECT_EQ(error_of([&] { return authenticate(); }), EINVAL);
  EXPECT_EQ(tag->session_key, nullptr);
}

TEST_P(EachCipher, ChangedAnswersAreRefused) {
  uint8_t uid[8] = {}, settings = 0, version = 0;
  std::vector<std::function<int()>> calls{[&] { return mifare_desfire_get_card_uid(tag, uid); }};
  // A legacy session sends settings and version without a CMAC, so there only the enciphered UID
  // can reveal a change.
  if (cipher.command != 0x0A) {
    calls.emplace_back([&] { return mifare_desfire_get_key_settings(tag, &settings, nullptr); });
    calls.emplace_back([&] { return mifare_desfire_get_key_version(tag, 0, &version); });
  }
  const std::function<void(Data&)> faults[] = {
      [](Data& answer) { answer[1] ^= 0x01; },
      [](Data& answer) { answer.back() ^= 0x80; },
      [](Data& answer) { answer.resize(240); },
  };
  for (const auto& call : calls) {
    for (const auto& fault : faults) {
      // The authentication needs unaltered answers, so the fault is set after it.
      card.tamper = nullptr;
      tag->last_host_error = 0;
      ASSERT_EQ(authenticate(), 0);
      card.tamper = fault;
      EXPECT_EQ(error_of(call), EINVAL);
      EXPECT_EQ(tag->last_host_error, QOR_DESFIRE_CRYPTO_ERROR);
    }
    card.tamper = [](Data& answer) { answer.resize(5); };
    EXPECT_EQ(call(), -1);
    card.tamper = [](Data& answer) { answer = {0x00, 0x42}; };  // a key version without its CMAC
    EXPECT_EQ(call(), -1);
  }
  // No refused answer reached an output: the eight UID bytes, the settings and the version are
  // still zero.
  EXPECT_EQ(copy(uid) + Data({settings, version}), Data(10));
}

TEST_P(EachCipher, TheUidIsSevenBytesFollowedByTheirCrcAndPadding) {
  struct Case {
    Data uid;
    bool marked;  // padding that starts with 0x80
    bool good;
  };
  const Data uid = card.uid;
  // The third row rests on a property of CRC_A: taken over data and their own CRC_A, it gives 00
  // 00. In a session that protects the UID with CRC_A, a reading of seven bytes thus finds 00 00
  // 80 as padding, while one of nine bytes finds a matching CRC.
  std::vector<Case> cases{
      {uid, false, true},
      {uid, true, true},
      // A 0x80 inside the padding: a reading that takes the CRC as UID bytes fits instead.
      {uid + crc_a(uid), true, false},
  };
  // Here the length alone, 8 to 16 bytes, rules the UID out.
  for (size_t size = 8; size <= 16; ++size) cases.push_back({counting(size, 0x04), false, false});

  for (const Case& row : cases) {
    SCOPED_TRACE(hex(row.uid) + (row.marked ? " 80" : ""));
    card.uid = row.uid;
    card.uid_padding_marked = row.marked;
    ASSERT_EQ(authenticate(), 0);
    tag->last_host_error = 0;
    uint8_t read[8] = {};
    if (row.good) {
      EXPECT_EQ(mifare_desfire_get_card_uid(tag, read), 0);
      EXPECT_EQ(copy(read), uid + Data{0});
    } else {
      EXPECT_EQ(error_of([&] { return mifare_desfire_get_card_uid(tag, read); }), EINVAL);
      EXPECT_EQ(tag->last_host_error, QOR_DESFIRE_CRYPTO_ERROR);
      EXPECT_EQ(copy(read), Data(8));
    }
  }
}

TEST_P(EachCipher, ASuccessStrippedOfItsCmacIsRefused) {
  enter_application();
  const std::function<int()> commands[] = {
      [&] { return mifare_desfire_create_std_data_file(tag, 1, QOR_DESFIRE_MACED, 0x0000, 8); },
      [&] { return mifare_desfire_write_data_ex(tag, 1, 0, 8, Data(8).data(), QOR_DESFIRE_MACED); },
      [&] { return mifare_desfire_change_key(tag, 1, key(0x60).get(), key(0x40).get()); },
      [&] { return mifare_desfire_format_picc(tag); },
  };
  const bool legacy = cipher.command == 0x0A;  // which has no CMAC to miss
  for (const auto& command : commands) {
    card.tamper = nullptr;
    uint8_t version = 0;
    // The new authentication must wipe out what this refusal left behind. Otherwise the bare
    // success below could pass for the answer of a card that has lost its session.
    ASSERT_EQ(mifare_desfire_get_key_version(tag, 9, &version), 0x40);  // an earlier refusal
    ASSERT_EQ(authenticate(0x20), 0);
    card.tamper = [](Data& answer) { answer = {0x00}; };
    tag->last_host_error = 0;
    EXPECT_EQ(command() == -1, !legacy);
    EXPECT_EQ(tag->last_host_error, legacy ? 0 : QOR_DESFIRE_CRYPTO_ERROR);
  }
}

// A success that comes as a status byte alone, after a stray answer or none. An additional frame
// leaves the card's session standing, and a refusal ends it.
TEST_P(EachCipher, ABareSuccessCountsOnlyWhereACardCouldHaveSentIt) {
  enter_application();
  const Data data = counting(16, 0xD0);
  const auto write = [&](decltype(&mifare_desfire_write_data_ex) command, int mode) {
    // The parameters command and mode are gone by the time the inner lambda runs, so it copies
    // them; tag and data outlive it.
    return [&, command, mode] { return command(tag, 1, 0, 16, data.data(), mode); };
  };
  struct Row {
    const char* name;
    bool keyed;         // only a card that holds the session could carry it out
    bool signed_reply;  // and such a card signs its success in an ISO or AES session
    std::function<int()> call;
    int success;
  };
  // The change of the session's own key is keyed but not signed: the card drops the session as it
  // carries the command out, which leaves no key to sign with.
  const Row rows[] = {
      {"plain write", false, true, write(mifare_desfire_write_data_ex, QOR_DESFIRE_PLAIN), 16},
      {"MACed write", true, true, write(mifare_desfire_write_data_ex, QOR_DESFIRE_MACED), 16},
      {"enciphered write", true, true, write(mifare_desfire_write_data_ex, QOR_DESFIRE_ENCIPHERED),
       16},
      {"MACed record", true, true, write(mifare_desfire_write_record_ex, QOR_DESFIRE_MACED), 16},
      {"file creation", false, true,
       [&] { return mifare_desfire_create_std_data_file(tag, 2, QOR_DESFIRE_PLAIN, 0, 8); }, 0},
      {"change of another key", true, true,
       [&] { return mifare_desfire_change_key(tag, 1, key(0x60).get(), key(0x40).get()); }, 0},
      {"change of its own key", true, false,
       [&] { return mifare_desfire_change_key(tag, 0, key(0x80).get(), nullptr); }, 0},
      {"format", true, true, [&] { return mifare_desfire_format_picc(tag); }, 0},
  };
  const bool legacy = cipher.command == 0x0A;  // whose cards sign no success
  for (const int stray : {-1, 0xAF, 0x9D}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << row.name << " after " << std::hex << stray);
      card.tamper = nullptr;
      // operator[] makes the entry again if it is gone, so each row starts from the same two keys
      // whatever the row before did.
      card.applications[0x123456].keys = {on_card(0x20), on_card(0x40)};
      ASSERT_EQ(mifare_desfire_select_application(tag, &kAid), 0);
      ASSERT_EQ(authenticate(0x20), 0);
      if (stray >= 0) {
        card.tamper = [&](Data& answer) { answer = {low_byte(stray)}; };
        uint8_t version = 0;
        ASSERT_EQ(mifare_desfire_get_key_version(tag, 0, &version), stray);
      }
      card.tamper = [](Data& answer) { answer = {0x00}; };
      tag->last_host_error = 0;

      const bool session_stands = stray != 0x9D;
      // Take an ISO session. While it stands, a bare success is refused for the plain write but
      // accepted for the change of its own key. After 0x9D it is the other way round: a card
      // without a session can still do a plain write, but it cannot decipher a new key.
      if (session_stands ? legacy || !row.signed_reply : !row.keyed) {
        EXPECT_EQ(row.call(), row.success);
      } else {
        EXPECT_EQ(error_of(row.call), EINVAL);
        EXPECT_EQ(tag->last_host_error, QOR_DESFIRE_CRYPTO_ERROR);
      }
    }
  }
}

TEST_P(EachCipher, AfterARefusalFreeCommandsWorkAndSecretsStayEnciphered) {
  enter_application();
  const Data data = counting(8, 0xD0);
  // File 1 does not exist yet, so the card refuses and the session is over. The access rights
  // 0xEEEE ask for no key, which lets the plain write further down succeed without a session.
  EXPECT_EQ(mifare_desfire_write_data_ex(tag, 1, 0, 8, data.data(), QOR_DESFIRE_PLAIN), 0xF0);
  EXPECT_EQ(mifare_desfire_create_std_data_file(tag, 1, QOR_DESFIRE_PLAIN, 0xEEEE, 8), 0);
  EXPECT_EQ(mifare_desfire_write_data_ex(tag, 1, 0, 8, data.data(), QOR_DESFIRE_PLAIN), 8);

  EXPECT_EQ(mifare_desfire_write_data_ex(tag, 2, 0, 8, data.data(), QOR_DESFIRE_ENCIPHERED), 0xF0);
  // The data start after the 8-byte header. Even with the session gone they must not go out in the
  // clear.
  EXPECT_NE(slice(card.frames.back(), 8, 8), data);
}

TEST_F(DesfireHost, A2K3DesKeyWithEqualHalvesGivesADesSession) {
  const OwnedKey zeros{mifare_desfire_3des_key_new_with_version(Data(16).data())};
  uint8_t uid[8];
  for (const auto authenticate : {mifare_desfire_authenticate, mifare_desfire_authenticate_iso}) {
    ASSERT_EQ(authenticate(tag, 0, zeros.get()), 0);
    // The UID comes enciphered under the session key, so it reads right only if host and card
    // derive the same key from the equal halves.
    EXPECT_EQ(mifare_desfire_get_card_uid(tag, uid), 0);
  }
}

TEST_F(DesfireHost, NoncesComeFromTheSecureGenerator) {
  {
    const crypto::InjectedRandom nonce{counting(8, 0xA0)};
    ASSERT_EQ(mifare_desfire_authenticate(tag, 0, factory_key.get()), 0);
  }
  // An authentication sends two frames, and the second is 0xAF followed by enciphered data that
  // begin with the host's nonce, hence offset 1 of frames[1]. The two later runs have theirs in
  // frames[3] and frames[5].
  EXPECT_EQ(CardCipher::des(Data(8)).recover(slice(card.frames[1], 1, 8)), counting(8, 0xA0));
  ASSERT_EQ(mifare_desfire_authenticate(tag, 0, factory_key.get()), 0);
  ASSERT_EQ(mifare_desfire_authenticate(tag, 0, factory_key.get()), 0);
  EXPECT_NE(card.frames[3], card.frames[5]);
}

TEST_F(DesfireHost, CommandLayouts) {
  const Data name = bytes("D2 76 00");
  card.tamper = [](Data& answer) { answer = {0x00}; };
  const auto sent = [&](int result) {
    EXPECT_GE(result, 0);
    return hex(card.frames.back());
  };
  // The key count shares its byte with flags: 2 goes out as 02 here, as A2 for AES and as 62 for
  // 3K3DES, both with the ISO flag set. Numbers go low byte first, so 0xE110 becomes 10 E1 and a
  // size of 512 becomes 00 02 00.
  EXPECT_EQ(sent(mifare_desfire_create_application_iso(tag, &kAid, 0x0B, 2, 0, 0xE110, nullptr, 0)),
            "CA 56 34 12 0B 02 10 E1");
  EXPECT_EQ(sent(mifare_desfire_create_application_aes_iso(tag, &kAid, 9, 2, 1, 1, name.data(), 3)),
            "CA 56 34 12 09 A2 01 00 D2 76 00");
  EXPECT_EQ(sent(mifare_desfire_create_application_3k3des_iso(tag, &kAid, 9, 2, 1, 1, nullptr, 0)),
            "CA 56 34 12 09 62 01 00");
  EXPECT_EQ(sent(mifare_desfire_create_backup_data_file(tag, 4, 3, 0x1234, 0x010203)),
            "CB 04 03 34 12 03 02 01");
  EXPECT_EQ(sent(mifare_desfire_create_std_data_file_iso(tag, 4, 1, 0x1234, 512, 0xE104)),
            "CD 04 04 E1 01 34 12 00 02 00");
  EXPECT_EQ(sent(mifare_desfire_write_record(tag, 4, 0x0102, 3, name.data())),
            "3B 04 02 01 00 03 00 00 D2 76 00");
  EXPECT_EQ(sent(mifare_desfire_select_application(tag, nullptr)), "5A 00 00 00");
}

TEST_F(DesfireHost, RefusalsAndFailedExchanges) {
  uint8_t value = 7;
  const OwnedKey aes{mifare_desfire_aes_key_new(Data(16).data())};
  EXPECT_EQ(mifare_desfire_authenticate(tag, 0, aes.get()), 1000);
  EXPECT_EQ(mifare_desfire_select_application(tag, &kAid), 0xA0);
  EXPECT_EQ(tag->selected_application, 0U);
  EXPECT_EQ(mifare_desfire_write_data(tag, 1, 0, 100, Data(100).data()), 0xF0);

  card.tamper = [](Data& answer) { answer = {0x9D}; };
  EXPECT_EQ(mifare_desfire_get_key_settings(tag, &value, &value), 0x9D);
  card.tamper = [](Data& answer) { answer = {0x00}; };
  EXPECT_EQ(error_of([&] { return mifare_desfire_get_key_settings(tag, &value, &value); }), EINVAL);
  EXPECT_EQ(error_of([&] { return mifare_desfire_get_key_version(tag, 0, &value); }), EINVAL);
  // 100 bytes need more than one frame, so a success after the first comes too early and counts as
  // a failure.
  EXPECT_EQ(mifare_desfire_write_data(tag, 1, 0, 100, Data(100).data()), -1);
  EXPECT_EQ(value, 7);

  firmware.remove_card();
  // A failed exchange with the reader leaves errno at 0, unlike an answer that the host rejects.
  // The authentication below returns the reader's status itself.
  EXPECT_EQ(error_of([&] { return mifare_desfire_format_picc(tag); }), 0);
  EXPECT_EQ(mifare_desfire_authenticate(tag, 0, aes.get()), QOR_NO_CARD);
}

TEST_F(DesfireHost, WhatCannotWorkSendsNothing) {
  const Data data(1025);
  int32_t value = 0;
  EXPECT_EQ(error_of([&] { return mifare_desfire_change_key(tag, 0, factory_key.get(), nullptr); }),
            EINVAL);
  EXPECT_EQ(card.frames.size(), 0U);

  ASSERT_EQ(mifare_desfire_authenticate(tag, 0, factory_key.get()), 0);
  // One byte more than the 1024 that can be written in one call. This gives the status 158 and not
  // -1.
  EXPECT_EQ(mifare_desfire_write_data_ex(tag, 1, 0, data.size(), data.data(), 0), 158);
  EXPECT_EQ(error_of([&] { return mifare_desfire_write_data(tag, 1, 0, 1, data.data()); }), EINVAL);
  EXPECT_EQ(error_of([&] { return mifare_desfire_get_card_uid(tag, nullptr); }), EINVAL);
  EXPECT_EQ(error_of([&] {
              return mifare_desfire_create_application_iso(tag, &kAid, 0, 1, 0, 0, data.data(), 17);
            }),
            EINVAL);
  EXPECT_EQ(error_of([&] { return mifare_desfire_commit_transaction(tag); }), ENXIO);
  EXPECT_EQ(error_of([&] { return mifare_desfire_get_value(tag, 1, &value); }), ENXIO);
  // The null pointer is checked first, so it gives EINVAL where the same call with a valid pointer
  // gives ENXIO.
  EXPECT_EQ(error_of([&] { return mifare_desfire_get_value(tag, 1, nullptr); }), EINVAL);
  // These are the two frames of the authentication; none of the calls after it added one.
  EXPECT_EQ(card.frames.size(), 2U);
}

}  // namespace
}  // namespace qor::test
