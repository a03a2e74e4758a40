/*
 * Signs a handful of made-up certificates into master list files and checks how the icaoMl
 * functions open, walk and search them. The fixture keeps the signing key, the certificates and
 * the one open list; a test builds a file, hands it to open and then reads certificates in turn or
 * through find. Header damage must stop the opening, while damage among the certificates only
 * shows once a search gets there.
 */
#include <gtest/gtest.h>

#include <qor/master_list.h>

#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace qor::test {
namespace {

using Is = BytesOrStatus;
using pki::Outline;
using pki::tlv;

// A field left empty goes out with size 0 and is then no criterion, so an empty Wanted matches the
// first certificate.
struct Wanted {
  Data serial_number, subject, issuer, ski, aki;
};

class MasterListFiles : public testing::Test {
 protected:
  MasterListFiles() {
    shop.make_key("signer", pki::named_curve("P-256"));
    shop.self_sign("signer");
  }
  ~MasterListFiles() override { icaoMlClose(list); }

  // Closes the list of the previous call, so one test can open many files in turn. On the first
  // call list is null, and closing that must give QOR_OK too.
  QOR_STATUS open(const Data& file) {
    EXPECT_EQ(icaoMlClose(list), QOR_OK);
    return icaoMlOpen(shop.write("list.ml", file).c_str(), &list);
  }

  Is find(const Wanted& wanted) {
    const QOR_ML_SEARCH_CRITERIA criteria{
        wanted.serial_number.data(), wanted.subject.data(),  wanted.issuer.data(),
        wanted.ski.data(),           wanted.aki.data(),      size_of(wanted.serial_number),
        size_of(wanted.subject),     size_of(wanted.issuer), size_of(wanted.ski),
        size_of(wanted.aki)};
    return allocated_by<int32_t>(icaoMlFindCert, list, &criteria);
  }

  const Data name_a = tlv(0x30, "'A'");
  const Data name_b = tlv(0x30, "'B'");
  const Data key_1 = counting(20, 1);
  const Data key_2 = counting(20, 2);
  // Index 0 is larger than 64 KiB and has no extensions; 1 and 2 share subject A. The key
  // identifiers of 2 and 3 are swapped: key_1 is the subject's in 2 and the authority's in 3.
  const std::vector<Data> certificates{
      Outline{.validity = tlv(0x30, "00*70000"), .extensions = {}}.der(),
      Outline{.issuer = name_b, .subject = name_a}.der(),
      Outline{.subject = name_a, .extensions = pki::key_id_extensions(key_1, key_2)}.der(),
      Outline{.serial_number = bytes("02 01 07"),
              .subject = name_b,
              .extensions = pki::key_id_extensions(key_2, key_1)}
          .der()};
  pki::Workshop shop;
  FILE* list = nullptr;
};

TEST_F(MasterListFiles, ListsItsCertificatesButNotItsSigner) {
  const Data file = shop.master_list("signer", certificates);
  ASSERT_EQ(open(file), QOR_OK);
  EXPECT_EQ(ftell(list), pki::offset_of(file, certificates[0]));
  // The second pass shows that a list read to its end can be rewound.
  for (int pass = 0; pass < 2; ++pass) {
    uint32_t offset = 0, size = 0;
    ASSERT_EQ(icaoMlMoveToFirstCert(list, &offset, &size), QOR_OK);
    const auto next = [&](uint8_t** certificate, int32_t* count) {
      return icaoMlGetCurrentCertAndMoveToNext(list, certificate, count, offset, size);
    };
    for (const Data& expected : certificates) EXPECT_EQ(allocated_by<int32_t>(next), Is{expected});
    EXPECT_EQ(allocated_by<int32_t>(next), Is{ICAO_ML_CERTIFICATE_NOT_FOUND});
  }
}

TEST_F(MasterListFiles, FindsTheFirstThatMeetsEveryCriterion) {
  ASSERT_EQ(open(shop.master_list("signer", certificates)), QOR_OK);
  const std::pair<Wanted, Is> cases[] = {
      {{.serial_number = bytes("02 01 07")}, certificates[3]},
      {{}, certificates[0]},
      {{.subject = name_a}, certificates[1]},
      {{.issuer = name_b}, certificates[1]},
      // Past a certificate without any extensions, and one without these.
      {{.ski = key_1}, certificates[2]},
      {{.aki = key_1}, certificates[3]},
      {{.subject = name_a, .ski = key_1}, certificates[2]},
      {{.subject = name_a, .ski = key_2}, ICAO_ML_CERTIFICATE_NOT_FOUND},
      {{.ski = counting(19, 1)}, ICAO_ML_CERTIFICATE_NOT_FOUND},
  };
  // Each search starts at the first certificate again: row 0 finds index 3, and row 1 after it
  // finds index 0.
  for (const auto& row : cases) EXPECT_EQ(find(row.first), row.second) << "row " << &row - cases;

  // A size of 20 with a null pointer is an error, not an absent criterion.
  QOR_ML_SEARCH_CRITERIA criteria{.aki_size = 20};
  EXPECT_EQ(allocated_by<int32_t>(icaoMlFindCert, list, &criteria), Is{QOR_PARAMETERS_ERROR});
  icaoMlClearSearchCriteria(&criteria);
  EXPECT_EQ(allocated_by<int32_t>(icaoMlFindCert, list, &criteria), Is{certificates[0]});
}

// The third row raises the inner version from 0 to 1. The last makes the digest algorithms claim
// 0x0400, or 1024, bytes in place of 13.
TEST_F(MasterListFiles, RefusesOtherFiles) {
  const Data file = shop.master_list("signer", certificates);
  const std::pair<Data, QOR_STATUS> cases[] = {
      {slice(file, 0, 1023), ICAO_ML_CAN_NOT_READ_FILE},
      {shop.sign("signer", pki::kSecurityObjectType, certificates[0]), ICAO_ML_WRONG_FORMAT},
      {pki::replaced(file, bytes("02 01 00 31 83"), bytes("02 01 01 31 83")), ICAO_ML_WRONG_FORMAT},
      // Digest algorithms that reach beyond the header.
      {pki::replaced(file, bytes("02 01 03 31 0D"), bytes("02 01 03 31 82 0400")),
       ICAO_ML_WRONG_FORMAT},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(open(row.first), row.second) << "row " << &row - cases;
    EXPECT_EQ(list, nullptr);
  }
  EXPECT_EQ(icaoMlOpen(shop.path("missing").c_str(), &list), ICAO_ML_CAN_NOT_OPEN_FILE);
}

// The first certificate does not match, so the search must reach the second entry and return its
// error, not "not found". The cut at 2000 bytes already falls inside the first certificate. 30 05
// claims five bytes where four follow; 30 04 is a whole element but no certificate.
TEST_F(MasterListFiles, DamageEndsTheSearch) {
  const auto ending_in = [&](const Data& entry) {
    return shop.master_list("signer", {certificates[0], entry});
  };
  const std::pair<Data, QOR_STATUS> cases[] = {
      {slice(ending_in(certificates[3]), 0, 2000), ICAO_ML_CAN_NOT_READ_FILE},
      {ending_in(bytes("31 04 00*4")), ICAO_ML_WRONG_FORMAT},
      {ending_in(bytes("30 00 00*4")), ICAO_ML_WRONG_FORMAT},
      {ending_in(bytes("30 05 00*4")), ICAO_ML_WRONG_FORMAT},
      {ending_in(bytes("30 84 FFFFFFFF")), ICAO_ML_WRONG_FORMAT},
      {ending_in(bytes("30 04 00*4")), X509_WRONG_DATA},
  };
  for (const auto& row : cases) {
    ASSERT_EQ(open(row.first), QOR_OK);
    EXPECT_EQ(find({.subject = name_b}), Is{row.second}) << "row " << &row - cases;
  }
}

}  // namespace
}  // namespace qor::test
