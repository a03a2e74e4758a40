/*
 * Checks the hash service, the algorithm tables and the DER helpers through their public
 * functions, with the openssl command and libcrypto as the reference where there is one. Two tests
 * run in a process of their own, because one needs a service that was never initialised and the
 * other a libcrypto that has not allocated yet. Such a child can report only through its exit code
 * and stderr, so its checks return a bool instead of using EXPECT macros.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/objects.h>

#include <qor/lowlevel/algorithms.h>
#include <qor/lowlevel/der.h>
#include <qor/lowlevel/oids.h>
#include <qor/lowlevel/tls_certificates.h>

#include "support/outputs.hpp"
#include "support/scratch.hpp"

namespace qor::test {
namespace {

using Is = BytesOrStatus;

// The index is the library's algorithm number, so the order matters: 1 is SHA-256. The names serve
// both as options of the openssl command and for EVP_MD_fetch().
constexpr const char* kHashOptions[] = {"sha1",   "sha256",     "sha384",    "sha512",
                                        "sha224", "sha512-224", "sha512-256"};

bool refuses_before_it_is_ready() {
  uint8_t digest[20];
  uint32_t size = 0;
  const auto all = [](QOR_STATUS wanted, std::initializer_list<QOR_STATUS> statuses) {
    return std::ranges::all_of(statuses, [&](QOR_STATUS status) { return status == wanted; });
  };
  // The calls carry null pointers, zero lengths and made-up values, yet all must answer with the
  // same status: the state is checked before the arguments. getHashName() is the exception and
  // works without initialisation.
  const bool uninitialized =
      all(CRYPTO_SUBSYS_NOT_INITIALIZED,
          {isCryptoSubsysInitialized(), VXGetHashOutputByteLength(0, &size),
           VXGetHash(0, nullptr, 0, digest, 20), VXHashInitChunked(0),
           VXHashUpdateChunked(digest, 1), VXHashFinishChunked(digest, 20),
           DigitalSignatureVerifyHash(0, 0, 0, digest, 20, digest, 20, nullptr, 0, digest, 20,
                                      digest, 20)}) &&
      *VXGetHashName(1) == '\0' && *getHashName(1) != '\0';
  initCryptoSubsys();
  // Now the service is ready, but no chunked hash was started, which is a different error.
  return uninitialized && isCryptoSubsysInitialized() == QOR_OK &&
         all(CRYPTO_SUBSYS_HASHING_ERROR,
             {VXHashUpdateChunked(digest, 1), VXHashFinishChunked(digest, 20)});
}

TEST(CryptoServiceDeathTest, NeedsItsInitialisationAndAStartedHash) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, with its state untouched
  // std::_Exit() ends the child at once, without exit handlers or static destructors that could
  // change the result.
  EXPECT_EXIT(std::_Exit(refuses_before_it_is_ready() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(CryptoService, HashesInEveryForm) {
  initCryptoSubsys();
  const Scratch scratch;
  const Data data = counting(QOR_MAX_HASH_INPUT);
  scratch.write("data", data);
  // The chunked hash below takes the data two times. Each chunk has the largest size that one call
  // allows, so this also shows that the limit is not on their sum.
  scratch.write("twice", data + data);
  for (uint32_t algorithm = 0; algorithm < QOR_HASH_NONE; ++algorithm) {
    const std::string command = std::string{"dgst -binary -"} + kHashOptions[algorithm];
    SCOPED_TRACE(command);
    const Data expected = scratch.openssl(command + " data");
    uint32_t size = 0;
    // An ASSERT, since the buffers below are sized by this result.
    ASSERT_EQ(VXGetHashOutputByteLength(algorithm, &size), QOR_OK);
    EXPECT_EQ(getHashByteSize(algorithm), size);
    EXPECT_EQ(hash_algs_byte_sizes[algorithm], size);

    Data digest(size);
    EXPECT_EQ(VXGetHash(algorithm, data.data(), size_of(data), digest.data(), size), QOR_OK);
    EXPECT_EQ(digest, expected);
    EXPECT_EQ(allocated_by(VXGetHashToHeap, algorithm, data.data(), size_of(data)), Is{expected});

    EXPECT_EQ(VXHashInitChunked(algorithm), QOR_OK);
    EXPECT_EQ(VXHashUpdateChunked(data.data(), size_of(data)), QOR_OK);
    // A refused start must leave the running hash alone. If it were reset here, the digest would
    // cover the data once and not match "twice".
    EXPECT_EQ(VXHashInitChunked(QOR_HASH_MD5), CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM);
    EXPECT_EQ(VXHashUpdateChunked(data.data(), size_of(data)), QOR_OK);
    // A wrong output length must not end the hash either, or the next call would fail.
    EXPECT_EQ(VXHashFinishChunked(digest.data(), size - 1), CRYPTO_SUBSYS_WRONG_HASH_OUTPUT_LENGTH);
    EXPECT_EQ(VXHashFinishChunked(digest.data(), size), QOR_OK);
    EXPECT_EQ(digest, scratch.openssl(command + " twice"));
    // No new start in between: finishing leaves the result available, so it can be asked for
    // again.
    EXPECT_EQ(allocated_by(VXHashFinishChunkedToHeap), Is{digest});
  }
}

// How often libcrypto has allocated, counted from before its first allocation.
int crypto_allocations = 0;

void* counted_malloc(size_t size, const char*, int) {
  ++crypto_allocations;
  return std::malloc(size);
}
void* counted_realloc(void* block, size_t size, const char*, int) {
  // realloc() of a null block is a new allocation and counts; resizing an existing one does not.
  crypto_allocations += block == nullptr;
  return std::realloc(block, size);
}
void counted_free(void* block, const char*, int) { std::free(block); }

using Form = std::function<Is()>;

// In ten hashes, after one that may set up what a thread keeps. Each must give `expected`.
int allocations_of(const Form& hash, const Is& expected, bool& right) {
  // Once `right` is false it stays so, and && skips the remaining hashes. The count is then too
  // low, but the caller fails on `right` anyway.
  right = right && hash() == expected;
  const int before = crypto_allocations;
  for (int i = 0; i < 10; ++i) right = right && hash() == expected;
  return crypto_allocations - before;
}

// EVP_Digest() allocates and frees a context on every call, which short messages feel. The
// one-shot forms must cost less than that, in every algorithm.
bool allocate_less_than_evp_digest() {
  // libcrypto accepts other memory functions only before its first allocation, so this has to come
  // before any other use of it.
  if (!CRYPTO_set_mem_functions(counted_malloc, counted_realloc, counted_free)) {
    std::fprintf(stderr, "libcrypto allocated before the count started\n");
    return false;
  }
  initCryptoSubsys();
  const Data data = counting(64);
  bool right = true;
  bool fewer = true;
  for (uint32_t algorithm = 0; algorithm < QOR_HASH_NONE; ++algorithm) {
    // Fetched once and outside the measured calls, so the baseline is not charged for the lookup.
    EVP_MD* const bare = EVP_MD_fetch(nullptr, kHashOptions[algorithm], nullptr);
    const auto size = static_cast<uint32_t>(EVP_MD_get_size(bare));
    // The closures refer to variables of this round and must not outlive it. The vectors they
    // create use the C++ allocator and do not enter the count.
    const Form baseline = [&] {
      Data digest(size);
      EVP_Digest(data.data(), data.size(), digest.data(), nullptr, bare, nullptr);
      return Is{digest};
    };
    std::vector<std::pair<const char*, Form>> forms{
        {"VXGetHash",
         [&] {
           Data digest(size);
           const QOR_STATUS status =
               VXGetHash(algorithm, data.data(), size_of(data), digest.data(), size);
           return status == QOR_OK ? Is{digest} : Is{status};
         }},
        {"VXGetHashToHeap",
         [&] { return allocated_by(VXGetHashToHeap, algorithm, data.data(), size_of(data)); }},
    };
    // This function takes a signature algorithm instead of a hash number, and the one passed here
    // hashes with SHA-256, so it is compared in that round only.
    if (algorithm == QOR_HASH_SHA256) {
      forms.emplace_back("_private_tls_compute_hash", [&] {
        // The 64 has to match the size of `data` above.
        uint8_t* const digest = _private_tls_compute_hash(QOR_TLS_RSA_SHA256, data.data(), 64);
        // A null result becomes an empty value, which cannot equal the expected digest and so
        // fails the test.
        const Data copied(digest, digest + (digest ? size : 0));
        VXFree(digest);
        return Is{copied};
      });
    }
    const Is expected = baseline();
    const int most = allocations_of(baseline, expected, right);
    for (const auto& [name, form] : forms) {
      const int made = allocations_of(form, expected, right);
      // An equal number fails too. The loop goes on, so that one run names all the forms that cost
      // too much.
      if (made >= most) {
        std::fprintf(stderr, "%s, %s: %d allocations against %d\n", name, kHashOptions[algorithm],
                     made, most);
        fewer = false;
      }
    }
    EVP_MD_free(bare);
  }
  return right && fewer;
}

TEST(CryptoServiceDeathTest, OneShotHashesAllocateLessThanEvpDigest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(allocate_less_than_evp_digest() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(CryptoService, RefusesInOrderAndWritesNothing) {
  initCryptoSubsys();
  const Data data(QOR_MAX_HASH_INPUT + 1);
  Data digest(33, 0xEE);
  // Two things are wrong at once, an input one byte too long and an unknown algorithm 7. The
  // length is reported first.
  EXPECT_EQ(VXGetHash(7, data.data(), size_of(data), digest.data(), 31),
            CRYPTO_SUBSYS_MAX_HASH_INPUT_EXCEEDED);
  // The unknown algorithm is reported rather than the output size.
  EXPECT_EQ(VXGetHash(7, data.data(), 1, digest.data(), 16), CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM);
  // SHA-256 gives 32 bytes, and the size must be exact: one less and one more are both refused.
  for (const uint32_t size : {31, 33}) {
    EXPECT_EQ(VXGetHash(1, data.data(), 1, digest.data(), size),
              CRYPTO_SUBSYS_WRONG_HASH_OUTPUT_LENGTH);
  }
  // The fill value is still there in all 33 bytes, so no refused call wrote to the output.
  EXPECT_EQ(digest, Data(33, 0xEE));
  EXPECT_EQ(allocated_by(VXGetHashToHeap, 7U, data.data(), 1U),
            Is{CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM});
  // Starts at 1 to show that the failing call itself writes the 0.
  uint32_t size = 1;
  EXPECT_EQ(VXGetHashOutputByteLength(7, &size), CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM);
  EXPECT_EQ(size, 0U);
}

TEST(Algorithms, NamesEndWhereTheNumbersDo) {
  initCryptoSubsys();
  // In each pair the first number is the last valid one and the second is just past it.
  EXPECT_STREQ(VXGetHashName(6), "SHA-512/256");
  EXPECT_STREQ(VXGetHashName(7), "");
  EXPECT_STREQ(VXGetSignatureSchemeName(12), "ECDSA with SHA224");
  EXPECT_STREQ(VXGetSignatureSchemeName(13), "");
  EXPECT_STREQ(VXGetEccCurveName(33), "brainpoolP512t1");
  EXPECT_STREQ(VXGetEccCurveName(34), "");

  // Both start at 0 so that the values set on failure can be seen: 0xFFFF for the designator, and
  // 34, one past the last curve, for the index.
  uint16_t designator = 0;
  uint32_t index = 0;
  EXPECT_EQ(VXGetECCCurveDesignator(34, &designator), CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE);
  EXPECT_EQ(designator, 0xFFFF);
  EXPECT_EQ(VXGetECCCurveIndex(0, &index), CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE);
  EXPECT_EQ(index, 34U);
}

TEST(Algorithms, DesignatorsSpellTheCurvesNames) {
  // Indexed by the low four bits of a designator.
  constexpr const char* kSizes[] = {"112", "128", "160", "192", "224", "256",
                                    "384", "521", "239", "320", "512"};
  // Indexed by bits 6 and 7. One code serves two suffixes: 1 is "r1" in one family of names and
  // "v1" in another.
  const std::string variants[] = {"k1", "r1 v1", "r2 v2", "v3 t1"};
  for (uint32_t index = 0; index < QOR_CURVE_NONE; ++index) {
    const std::string name = VXGetEccCurveName(index);
    SCOPED_TRACE(name);
    uint16_t designator = 0;
    uint32_t found = 0;
    ASSERT_EQ(VXGetECCCurveDesignator(index, &designator), QOR_OK);
    // The size is the three characters before the two-character suffix. For secp256r1 that is
    // "256", entry 5, and "r1" is variant 1, so a designator of 0x0045 passes.
    EXPECT_EQ(name.substr(name.size() - 5, 3), kSizes[designator & 0x0F]);
    EXPECT_NE(variants[designator >> 6 & 3].find(name.substr(name.size() - 2)), std::string::npos);
    // The high byte is 1 for the brainpool curves and 0 for the others.
    EXPECT_EQ(designator >> 8, name.starts_with("brainpool"));
    EXPECT_EQ(VXGetECCCurveIndex(designator, &found), QOR_OK);
    EXPECT_EQ(found, index);
  }
}

// By libcrypto's name for it, or dotted.
Data encoded_oid(const std::string& name) {
  // The 0 lets libcrypto look up names as well as dotted numbers.
  ASN1_OBJECT* const object = OBJ_txt2obj(name.c_str(), 0);
  // The first call, without a buffer, only measures. The second writes and moves the pointer it is
  // given, which is why it gets a copy and not der.data().
  Data der(i2d_ASN1_OBJECT(object, nullptr));
  uint8_t* end = der.data();
  i2d_ASN1_OBJECT(object, &end);
  ASN1_OBJECT_free(object);
  return der;
}

void expect_oids(std::span<const uint8_t* const> table, const std::string& names) {
  std::istringstream words{names};
  for (const uint8_t* const oid : table) {
    std::string name;
    // Names and table are matched by position, so a new entry in a table needs its name at the
    // same place in the list.
    ASSERT_TRUE(words >> name);
    // Each entry is a whole DER element without a separate size: a tag, one length byte and the
    // contents. For 06 03 55 04 06 that makes 2 + 3 = 5 bytes.
    EXPECT_EQ(Data(oid, oid + 2 + oid[1]), encoded_oid(name)) << name;
  }
}

TEST(Algorithms, IdentifiersAreTheRegisteredOnes) {
  expect_oids(oids,
              "pkcs7-signedData 2.23.136.1.1.1 2.23.136.1.1.2 countryName subjectKeyIdentifier "
              "authorityKeyIdentifier messageDigest rsaEncryption mgf1 id-ecPublicKey prime-field");
  expect_oids(oids_hash_algs, "sha1 sha256 sha384 sha512 sha224 sha512-224 sha512-256");
  expect_oids(oids_signature_schemes,
              "RSA-SHA1 RSA-SHA256 RSA-SHA384 RSA-SHA512 RSA-SHA224 RSA-SHA512/224 RSA-SHA512/256 "
              "RSASSA-PSS ecdsa-with-SHA1 ecdsa-with-SHA256 ecdsa-with-SHA384 ecdsa-with-SHA512 "
              "ecdsa-with-SHA224");

  // Built from the library's own curve names in table order. Two of them are replaced by the names
  // that libcrypto knows those curves by.
  std::string curves;
  for (const std::string name : ecc_curve_names) {
    curves += (name == "secp192r1"   ? "prime192v1"
               : name == "secp256r1" ? "prime256v1"
                                     : name) +
              " ";
  }
  expect_oids(oids_ecc_curves, curves);

  expect_oids(std::array{oid_ecc_sect113r1, oid_ecc_sect113r2, oid_ecc_sect131r1, oid_ecc_sect131r2,
                         oid_ecc_sect163k1, oid_ecc_sect163r1, oid_ecc_sect163r2, oid_ecc_sect193r1,
                         oid_ecc_sect193r2, oid_ecc_sect233k1, oid_ecc_sect233r1, oid_ecc_sect239k1,
                         oid_ecc_sect283k1, oid_ecc_sect283r1, oid_ecc_sect409k1, oid_ecc_sect409r1,
                         oid_ecc_sect571k1, oid_ecc_sect571r1},
              "sect113r1 sect113r2 sect131r1 sect131r2 sect163k1 sect163r1 sect163r2 sect193r1 "
              "sect193r2 sect233k1 sect233r1 sect239k1 sect283k1 sect283r1 sect409k1 sect409r1 "
              "sect571k1 sect571r1");
}

TEST(DerHelpers, LengthFields) {
  // The bytes of the field, how many of them it takes up, and the length it states. A size of 0
  // means that the field is refused.
  const std::tuple<const char*, uint8_t, uint32_t> cases[] = {{"7F", 1, 127},
                                                              {"80", 1, 128},
                                                              {"81 05", 2, 5},
                                                              {"82 01 00", 3, 256},
                                                              {"84 FF 00 00 01", 5, 0xFF000001},
                                                              {"85", 0, 0}};
  for (const auto& [field, expected_size, expected_length] : cases) {
    // Both start at 9, so that the zeros expected after a refusal must have been written by the
    // call.
    uint8_t size = 9;
    uint32_t length = 9;
    EXPECT_EQ(getTlvLen(bytes(field).data(), &size, &length), expected_size != 0) << field;
    EXPECT_EQ(std::pair(size, length), std::pair(expected_size, expected_length)) << field;
  }
}

TEST(DerHelpers, TextsAndFiles) {
  // Six bytes with a 0 in the middle, so a search that stopped at the 0 would miss the match at 3.
  const Data data = bytes("'ab' 00 'abc'");
  EXPECT_EQ(strmempos(data.data(), 6, "abc"), 3U);
  // With five bytes the last letter is out of reach, so "abc" is not found.
  EXPECT_EQ(strmempos(data.data(), 5, "abc"), UINT32_MAX);
  EXPECT_EQ(strmempos(data.data(), 6, ""), UINT32_MAX);
  EXPECT_EQ(strmem(data.data(), 6, "c"), &data[5]);

  char text[] = "ab\0cd";
  toUpper(text, 1);
  EXPECT_STREQ(text, "Ab");
  // The count decides where to stop, not the 0: the letters behind it change too.
  toUpper(text, 5);
  EXPECT_EQ(std::string(text, 5), std::string("AB\0cd", 5));

  const Scratch scratch;
  FILE* const file = fopen(scratch.write("file", data).c_str(), "rb");
  EXPECT_EQ(fsizeof(file), 6U);
  // Measuring the size must leave the file at its start.
  EXPECT_EQ(ftell(file), 0);
  fclose(file);
  EXPECT_EQ(fsizeof(nullptr), 0U);
}

}  // namespace
}  // namespace qor::test
