#include <gtest/gtest.h>

#include <qor/lowlevel/secure_message_steps.h>
#include <qor/secure_messages.h>
#include <qor/status.h>

#include "support/cards/card_cipher.hpp"

namespace qor::test {
namespace {

// The messages are the examples of NXP AN12196, under keys of zeros.
const Data kZeroKey(16);

TEST(Sdm, AMessageWithEncryptedPiccData) {
  Data picc = bytes("EF963FF7828658A599F3041510671E88"), uid(7), session_key(16);
  uint8_t tag = 0;
  uint32_t counter = 0;
  ASSERT_EQ(nt4h_decrypt_picc_data(picc.data(), kZeroKey.data(), &tag, uid.data(), &counter),
            QOR_OK);
  EXPECT_EQ(picc, bytes("C7 04DE5F1EACC040 3D0000 DA5CF60941"));
  EXPECT_EQ(Data{tag} + uid, slice(picc, 0, 8));
  EXPECT_EQ(counter, 61U);

  nt4h_session_sdm_file_read_mac_key(counter, uid.data(), kZeroKey.data(), session_key.data());
  EXPECT_EQ(session_key, bytes("3FB5F6E3A807A03D5E3570ACE393776F"));
  const Data mac = bytes("94EED9EE65337086");
  EXPECT_EQ(nt4h_check_sdm_mac(61, uid.data(), kZeroKey.data(), nullptr, 0, mac.data()), QOR_OK);
  EXPECT_EQ(nt4h_check_sdm_mac(62, uid.data(), kZeroKey.data(), nullptr, 0, mac.data()), 0xCAU);
  for (size_t i = 0; i < mac.size(); ++i) {
    Data forged = mac;
    forged[i] ^= 0x01;
    EXPECT_FALSE(check_sdm_mac(61, uid.data(), kZeroKey.data(), nullptr, 0, forged.data()));
  }
}

TEST(Sdm, AMessageWithEncryptedFileData) {
  const Data uid = bytes("04958CAA5C5E80"), mac = bytes("ECC1E7F6C6C73BF6");
  const Data input = bytes("'CEE9A53E3E463EF1F459635736738962&cmac='");
  EXPECT_TRUE(check_sdm_mac(8, uid.data(), kZeroKey.data(), input.data(), 38, mac.data()));

  Data data = bytes("CEE9A53E3E463EF1F459635736738962"), session_key(16);
  nt4h_session_sdm_file_read_enc_key(8, uid.data(), kZeroKey.data(), session_key.data());
  EXPECT_EQ(session_key, bytes("42132D669442AD43E072C8C0C9828A72"));
  EXPECT_EQ(nt4h_decrypt_sdm_enc_file_data(8, uid.data(), kZeroKey.data(), data.data(), 15),
            QOR_PARAMETERS_ERROR);
  EXPECT_EQ(nt4h_decrypt_sdm_enc_file_data(8, uid.data(), kZeroKey.data(), data.data(), 16),
            QOR_OK);
  EXPECT_EQ(data, bytes("'xxxxxxxxxxxxxxxx'"));
}

TEST(Sdm, ThePiccTagSaysWhatIsMirrored) {
  const std::tuple<uint8_t, Data, uint32_t> cases[] = {
      {0x87, counting(7, 1), 0},
      {0x47, counting(7, 1), 0x0A0908},
      {0x40, Data(7), 0x030201},
      {0x00, Data(7), 0},
  };
  const Data key = counting(16);
  for (const auto& [expected_tag, expected_uid, expected_counter] : cases) {
    Data picc = CardCipher::aes(key).encrypt(Data{expected_tag} + counting(15, 1)), uid(7, 0xEE);
    uint8_t tag = 0xEE;
    uint32_t counter = 0xEE;
    decrypt_picc_data(picc.data(), key.data(), &tag, uid.data(), &counter);
    EXPECT_EQ(std::tie(tag, uid, counter), std::tie(expected_tag, expected_uid, expected_counter));
  }
}

// Each value was computed step by step with `openssl mac` and `openssl enc`.
class TransactionMac : public ::testing::Test {
 protected:
  static constexpr uint32_t kCounter = 0x01020304;
  const Data uid = bytes("04112233445566"), key = counting(16), record = counting(20);
  const Data reader_id = bytes("'this very reader'");
  const Data encrypted_id = bytes("F06D3AE3086989175094F3A5805023F6");
  Data previous_id = Data(16);
};

TEST_F(TransactionMac, SessionKeys) {
  Data mac_key(16), enc_key(16);
  dfl_session_transaction_mac_mac_key(kCounter, uid.data(), key.data(), mac_key.data());
  dfl_session_transaction_mac_enc_key(kCounter, uid.data(), key.data(), enc_key.data());
  EXPECT_EQ(mac_key, bytes("05910ACDE3978FE0790FDCA7FAF6DEA4"));
  EXPECT_EQ(enc_key, bytes("E15566195D49B433E483DD6884C07B33"));
}

TEST_F(TransactionMac, WithoutAReaderId) {
  const auto check = [&](const char* mac, auto function, auto... command) {
    return function(3, command..., kCounter, uid.data(), key.data(), nullptr, nullptr,
                    bytes(mac).data(), nullptr);
  };
  EXPECT_EQ(check("914C3635FD9FEB7A", dfl_check_credit_value_transaction_mac, 1000), QOR_OK);
  EXPECT_EQ(check("914C3635FD9FEB7A", dfl_check_credit_value_transaction_mac, 1001), 0xCAU);
  EXPECT_FALSE(check("914C3635FD9FEB7A", check_debit_value_transaction_mac, 1000));
  EXPECT_EQ(check("43EF6A1B7B41FB48", desfire_check_clear_record_transaction_mac), QOR_OK);
  EXPECT_TRUE(check("43EF6A1B7B41FB48", check_clear_record_transaction_mac));
  const char* const written = "FE560E7B9E9DC6C4";
  EXPECT_EQ(check(written, desfire_check_write_record_transaction_mac, 0x0102, 20, record.data()),
            QOR_OK);
  EXPECT_EQ(check(written, dfl_check_write_record_transaction_mac, 0x0102, 20, record.data()),
            0xCAU);
}

TEST_F(TransactionMac, ThePreviousReaderIsGivenOnlyForAGoodMac) {
  const auto debit = [&](uint32_t value, const uint8_t* encrypted) {
    return dfl_check_debit_value_transaction_mac(
        3, value, kCounter, uid.data(), key.data(), reader_id.data(), encrypted,
        bytes("52F81B2B6CCA76F1").data(), previous_id.data());
  };
  EXPECT_EQ(debit(999, encrypted_id.data()), 0xCAU);
  EXPECT_EQ(debit(1000, nullptr), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(previous_id, Data(16));
  EXPECT_EQ(debit(1000, encrypted_id.data()), QOR_OK);
  EXPECT_EQ(previous_id, bytes("'previous reader!'"));

  previous_id = Data(16);
  EXPECT_TRUE(check_write_record_transaction_mac(
      3, 0x0102, 16, record.data(), kCounter, uid.data(), key.data(), reader_id.data(),
      encrypted_id.data(), bytes("906D0E4CE4C32867").data(), previous_id.data(), 2));
  EXPECT_EQ(previous_id, bytes("'previous reader!'"));
}

}  // namespace
}  // namespace qor::test
