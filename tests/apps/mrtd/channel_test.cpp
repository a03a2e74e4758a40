/*
 * Reads files from a simulated passport over an open secure channel. Each test starts
 * authenticated, and the session keys and the counter ssc in the shared desk state carry over from
 * one read to the next. A read selects the file, fetches four bytes to learn its length and then
 * asks for the rest in chunks. The tests watch the offsets requested, the advance of the counter
 * and what remains after a failure.
 */
#include <qor/lowlevel/bac.h>

#include "passport_fixture.hpp"
#include "support/scratch.hpp"

namespace qor::test {
namespace {

constexpr uint16_t kFile = Passport::dg(7);

struct Files : ::testing::Test, Desk {
  void SetUp() override { ASSERT_EQ(authenticate(), QOR_OK); }
};

TEST_F(Files, AFileIsReadInChunks) {
  using Reads = decltype(passport.reads);
  // Pairs of offset and length as requested, not as delivered: a two-byte file is still asked for
  // four. With 996 bytes of content the file has 1,000, read as 4, four times 224, and 100.
  const std::pair<Data, Reads> cases[] = {
      {bytes("67 00"), {{0, 4}}},
      {bytes("60 02 5C 00"), {{0, 4}}},
      {tlv(0x67, counting(130)), {{0, 4}, {4, 129}}},
      {tlv(0x67, counting(996)),
       {{0, 4}, {4, 224}, {228, 224}, {452, 224}, {676, 224}, {900, 100}}},
  };
  for (const auto& [contents, reads] : cases) {
    passport.files[kFile] = contents;
    passport.reads.clear();
    const uint64_t before = ssc;
    ASSERT_EQ(read(kFile), QOR_OK);
    EXPECT_EQ(file, contents);
    EXPECT_EQ(passport.reads, reads);
    // Two steps for the select and two for each read, so six reads advance the counter by 14.
    EXPECT_EQ(ssc - before, 2 * (1 + reads.size()));
  }
}

TEST_F(Files, AChipMayGiveLessThanItIsAskedFor) {
  passport.files[kFile] = tlv(0x67, counting(65535));
  // Chunks of 4 and then 127 bytes put the last offset at 65,536, which takes a third byte.
  passport.on_read = [](Data& data) { data.resize(std::min<size_t>(data.size(), 127)); };
  // The file has 65,539 bytes with its header. 4 + 516 * 127 = 65,536, so one more read fetches
  // the last three.
  ASSERT_EQ(read(kFile), QOR_OK);
  EXPECT_EQ(file, passport.files[kFile]);
  EXPECT_EQ(passport.reads.back().first, 65536U);
}

// The five reads share one session on purpose. If a refusal put the two counters out of step, the
// final read would fail.
TEST_F(Files, TheChannelOutlivesARefusal) {
  EXPECT_EQ(read(Passport::dg(3)), QOR_APDU_SW_SECURITY_STATUS_NOT_SATISFIED);
  EXPECT_EQ(read(kFile), QOR_APDU_SW_FILE_NOT_FOUND);
  passport.files[kFile] = bytes("67 83 01 00 00");
  EXPECT_EQ(read(kFile), QOR_PARAMETERS_ERROR);
  // The header promises 18 bytes but the file ends after four, so the next read starts past its
  // end and the chip answers 6B00.
  passport.files[kFile] = bytes("67 10 00 00");
  EXPECT_EQ(read(kFile), 0xA6B00U);
  EXPECT_EQ(read(Passport::kCom), QOR_OK);
}

TEST_F(Files, AChunkThatIsEmptyOrTooLongEndsTheRead) {
  for (const size_t size : {0, 90}) {
    // The four-byte header read passes unchanged; only the chunks after it become empty or longer
    // than requested.
    passport.on_read = [size](Data& data) { data.resize(data.size() == 4 ? 4 : size); };
    EXPECT_EQ(read(Passport::dg(1)), QOR_READING_ERROR) << size;
  }
}

TEST_F(Files, StatusBytesInTheClearCanOnlyRefuse) {
  const auto ending_in = [](uint16_t word) {
    return
        [word](Data& response) { response = slice(response, 0, response.size() - 2) + sw(word); };
  };
  const auto bare = [](const char* words) { return [words](Data& r) { r = bytes(words); }; };
  // steps is how far the counter moves: 2 when a command got a response with a status word, 1 when
  // the reply was too short to hold one. The last row turns the chip's refusal of group 3 into an
  // apparent success, which the protected status contradicts.
  const struct {
    int group;
    std::function<void(Data&)> change;
    QOR_STATUS status;
    uint64_t steps;
  } cases[] = {
      {1, bare("69 82"), QOR_APDU_SW_SECURITY_STATUS_NOT_SATISFIED, 2},
      {1, bare("90 00"), QOR_PARAMETERS_ERROR, 2},
      {1, bare("90"), QOR_APDU_TRANSCEIVE_ERROR, 1},
      {1, ending_in(0x6982), MRTD_SECURE_CHANNEL_SESSION_FAILED, 2},
      {3, ending_in(0x9000), MRTD_SECURE_CHANNEL_SESSION_FAILED, 2},
  };
  for (const auto& row : cases) {
    // The hook must be off while authenticating, because it would alter those responses as well.
    passport.on_response = nullptr;
    ASSERT_EQ(authenticate(), QOR_OK);
    passport.on_response = [&row](const CommandApdu&, Data& response) { row.change(response); };
    const uint64_t before = ssc;
    EXPECT_EQ(read(Passport::dg(row.group)), row.status);
    EXPECT_EQ(ssc - before, row.steps);
  }
}

TEST_F(Files, TheDigestsLastUntilTheNextAuthentication) {
  ASSERT_EQ(read(Passport::dg(1)), QOR_OK);
  EXPECT_EQ(dg2_last_sha256, nullptr);
  ASSERT_EQ(read(Passport::dg(2)), QOR_OK);
  EXPECT_EQ(copy({dg1_last_sha256, 32}),
            bytes("88618B460CC2037C647405F4452C66D2007C336D94ACA5E7F28361DEC3680F88"));
  EXPECT_EQ(copy({dg2_last_sha256, 32}),
            bytes("54925125A53ABD52A6E2949C8BCAF5E4C42682A02F93AB9BDDF198C905AA59E7"));
  firmware.remove_card();
  // Authentication clears both digests even when it fails at once for want of a card.
  EXPECT_EQ(authenticate(), QOR_NO_CARD);
  EXPECT_EQ(dg1_last_sha256, nullptr);
  EXPECT_EQ(dg2_last_sha256, nullptr);
}

TEST_F(Files, TheSignersCertificateComesOutOfTheSecurityObject) {
  uint8_t* certificate = nullptr;
  uint32_t length = 0;
  ASSERT_EQ(MRTD_SOD_CertToHeapM(handle, &certificate, &length, ks_enc, ks_mac, &ssc), QOR_OK);
  const Scratch scratch;
  scratch.write("signer.der", {certificate, length});
  VXFree(certificate);
  EXPECT_EQ(scratch.openssl("x509 -inform DER -in signer.der -noout -subject -nameopt RFC2253"),
            bytes("'subject=CN=DS,C=UT' 0A"));

  passport.files[Passport::kSod] = specimen("sod/no_certificate.der");
  // The pointer still holds the freed address from above, so the null below shows that the call
  // resets its outputs when there is no certificate.
  EXPECT_EQ(MRTD_SOD_CertToHeapM(handle, &certificate, &length, ks_enc, ks_mac, &ssc),
            MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT);
  EXPECT_EQ(certificate, nullptr);
  EXPECT_EQ(length, 0U);
}

}  // namespace
}  // namespace qor::test
