/*
 * Reads a whole passport through a session and checks the JSON, the returned status and the two
 * verdicts that close the text: integrity of the data groups and validity of the root. SetUp opens
 * the session, and a test then swaps files on the virtual chip or changes the working folder
 * before calling read_out. The verdicts are independent of each other, and a failed verification
 * still leaves a complete text, whereas a zone or image that cannot be shown leaves none.
 */
#include <gmock/gmock.h>

#include "passport_fixture.hpp"
#include "support/scratch.hpp"

namespace qor::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr auto dg = Passport::dg;

// The read-out looks for its trust anchors in ./csca.
struct ReadOut : ::testing::Test, Desk {
  void SetUp() override {
    std::filesystem::current_path(kSpecimen);
    ASSERT_EQ(open(), QOR_OK);
  }
  // The working folder belongs to the whole process, so it must be put back for the tests that
  // follow.
  void TearDown() override { std::filesystem::current_path(folder_before); }

  QOR_STATUS open(const char* number = "L898902C") {
    return MRTD_SessionInitHnd(handle, number, "000806", "340623");
  }

  // Leaves the text in `json`.
  QOR_STATUS read_out(size_t capacity = 41'000) {
    std::vector<char> buffer(capacity);
    auto length = static_cast<uint32_t>(capacity);
    const QOR_STATUS status = MRTD_ReadDocumentDataHnd(handle, buffer.data(), &length);
    json = buffer.data();
    // When no text is written, the length has to remain at the capacity passed in.
    EXPECT_EQ(length, json.empty() ? capacity : json.size());
    return status;
  }

  const std::filesystem::path folder_before = std::filesystem::current_path();
  std::string json;
};

TEST_F(ReadOut, AGenuinePassportIsDescribedAndConfirmed) {
  ASSERT_EQ(read_out(), QOR_OK);
  EXPECT_THAT(json,
              StartsWith(R"({"document_code":"P","document_type":"ePassport",)"
                         R"("issuing_state":"UTO","holder_name":"ERIKSSON  ANNA MARIA",)"
                         R"("document_number":"L898902C","nationality":"UTO",)"
                         R"("date_of_birth":"06.08.2000.","sex":"F",)"
                         R"("date_of_expiry":"23.06.2034.","optional_data":"ZE184226B",)"
                         R"("image_type":"image/jpeg","image":"data:image/jpeg;base64,AAECAwQF)"));
  EXPECT_THAT(json, EndsWith(R"(KywtLi8w","document_integrity":true,"csca_root_validity":true})"));
  // The first two data groups are selected once and not again after the security object, so the
  // bytes that are shown are the bytes that are hashed.
  EXPECT_EQ(passport.selections, (std::vector<uint16_t>{dg(1), dg(2), Passport::kCom,
                                                        Passport::kSod, dg(3), dg(11), dg(14)}));

  // Under each signer, with the roots as files and then in a master list alone.
  const std::string first = json;
  const Scratch list_only;
  std::filesystem::create_directory(list_only.path("csca"));
  list_only.write("csca/roots.ml", specimen("anchors/roots.ml"));
  for (const std::filesystem::path folder : {kSpecimen.string(), list_only.path()}) {
    std::filesystem::current_path(folder);
    for (const char* sod : {"chip/sod.der", "sod/pss.der", "sod/brainpool.der"}) {
      passport.files[Passport::kSod] = specimen(sod);
      ASSERT_EQ(open(), QOR_OK);
      EXPECT_EQ(read_out(), QOR_OK) << folder << sod;
      EXPECT_EQ(json, first) << folder << sod;
    }
  }
  // Leaves the scratch folder before list_only goes out of scope; TearDown runs only after that.
  std::filesystem::current_path(kSpecimen);
}

TEST_F(ReadOut, AChipCannotShowOneNameAndHaveAnotherChecked) {
  const Data genuine = std::exchange(passport.files[dg(1)], specimen("forged/dg1.der"));
  // The chip shows the forged group first and puts the genuine one back when the security object
  // is selected. A second read of the group would then match its hash, so only hashing the first
  // bytes reveals the swap.
  passport.on_select = [&](uint16_t id) {
    if (id == Passport::kSod) passport.files[dg(1)] = genuine;
  };
  EXPECT_EQ(read_out(), MRTD_EF_DG_WRONG_DATA);
  EXPECT_THAT(json, HasSubstr("EMMA"));
  EXPECT_THAT(json, EndsWith(R"("document_integrity":false,"csca_root_validity":true})"));
}

// The forged group matches the hashes of this security object, so integrity holds; only the
// missing link to a root gives it away.
TEST_F(ReadOut, AForgersOwnSignerShowsInTheText) {
  passport.files[dg(1)] = specimen("forged/dg1.der");
  passport.files[Passport::kSod] = specimen("forged/own_signer.der");
  EXPECT_EQ(read_out(), MRTD_VERIFY_WRONG_DS_SIGNATURE);
  EXPECT_THAT(json, EndsWith(R"("document_integrity":true,"csca_root_validity":false})"));
}

TEST_F(ReadOut, TheTextIsCompleteWithoutAnImageOrATrustAnchor) {
  std::filesystem::current_path("chip");
  EXPECT_EQ(read_out(), MRTD_VERIFY_CSCA_NOT_EXIST);
  EXPECT_THAT(json, EndsWith(R"("document_integrity":true,"csca_root_validity":false})"));
  // A second data group without an image drops both image members. It no longer matches its hash
  // either, but the status still names the missing trust anchor.
  passport.files[dg(2)] = bytes("75 02 00 00");
  EXPECT_EQ(read_out(), MRTD_VERIFY_CSCA_NOT_EXIST);
  EXPECT_THAT(json,
              EndsWith(R"("ZE184226B","document_integrity":false,"csca_root_validity":false})"));
}

TEST_F(ReadOut, TheTextIsWholeOrAbsent) {
  ASSERT_EQ(read_out(), QOR_OK);
  const size_t length = json.size();
  EXPECT_EQ(read_out(length + 1), QOR_OK);
  EXPECT_EQ(read_out(length), QOR_NO_MEMORY_ERROR);
  EXPECT_EQ(json, "");
  EXPECT_EQ(read_out(100), QOR_BUFFER_OVERFLOW);

  // The longest text there is.
  passport.files[dg(1)] = bytes("61 5D 5F1F 5A 01*14 '<' 01*75");
  // Each 01 byte of the zone is written as a six-character escape. The 29,997 image bytes become
  // 39,996 Base64 characters; one byte more makes it 40,000, which is refused below.
  passport.files[dg(2)] = face_group(counting(29'997));
  EXPECT_EQ(read_out(), MRTD_EF_DG_WRONG_DATA);
  EXPECT_THAT(json, EndsWith("}"));

  // The second row claims 0x58, or 88, characters and holds two. The third has the 72 characters
  // of TD2. The last has 344, or 0x158, whose low byte alone would pass for the 88 of a passport.
  const std::tuple<uint16_t, Data, QOR_STATUS> refused[] = {
      {dg(2), face_group(counting(29'998)), MRTD_EF_DG_WRONG_DATA},
      {dg(1), bytes("61 05 5F1F 58 41 41"), MRTD_EF_DG_WRONG_DATA},
      {dg(1), bytes("61 4B 5F1F 48 41*72"), QOR_PARAMETERS_ERROR},
      {dg(1), bytes("61 82 01 5D 5F1F 82 01 58 41*344"), QOR_PARAMETERS_ERROR},
  };
  for (const auto& [id, contents, status] : refused) {
    // Restores the image first, so that rows about the first data group do not fail because of the
    // second.
    passport.files[dg(2)] = specimen("chip/dg2.der");
    passport.files[id] = contents;
    EXPECT_EQ(read_out(), status);
    EXPECT_EQ(json, "");
  }
}

// Each failed init also ends the session that was open before it. Closing must succeed even though
// the card is gone.
TEST_F(ReadOut, AFailedInitOrACloseEndsTheSession) {
  EXPECT_EQ(open("L898902C36"), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(read_out(), MRTD_SESSION_NOT_INITIALIZED);
  EXPECT_EQ(open("L898902D"), QOR_APDU_SW_OPERATION_IS_FAILED);
  EXPECT_EQ(read_out(), MRTD_SESSION_NOT_INITIALIZED);

  ASSERT_EQ(open(), QOR_OK);
  firmware.remove_card();
  EXPECT_EQ(read_out(), QOR_NO_CARD);
  EXPECT_EQ(MRTD_SessionCloseHnd(handle), QOR_OK);
  EXPECT_EQ(firmware.calls.back().code, 0x92);
  EXPECT_EQ(firmware.calls.back().par0, 150);
  EXPECT_EQ(read_out(), MRTD_SESSION_NOT_INITIALIZED);
}

}  // namespace
}  // namespace qor::test
