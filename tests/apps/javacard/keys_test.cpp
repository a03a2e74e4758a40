#include "apps/javacard/fixture.hpp"

namespace qor::test {
namespace {

using Keys = PkiTest;

constexpr uint8_t kPlain[] = {0xFE};
constexpr uint8_t kFlagged[] = {0x01};

// Every size up to 4096 bits that passes.
std::string accepted(const std::function<QOR_STATUS(uint16_t)>& check) {
  std::string sizes;
  for (uint16_t bits = 0; bits <= 4096; ++bits) {
    const QOR_STATUS status = check(bits);
    if (status == QOR_OK) {
      if (!sizes.empty()) sizes += ' ';
      sizes += std::to_string(bits);
    } else if (status != QOR_APDU_UNSUPPORTED_KEY_SIZE) {
      return "another status";
    }
  }
  return sizes;
}

TEST(Abilities, OfEachApplet) {
  const std::string all_rsa = "512 736 768 896 1024 1280 1536 1984 2048";
  const std::string most_rsa = "512 768 896 1024 1280 1536 1984 2048";
  const std::string large_prime = "160 192 224 256 384 521";
  const std::string all_prime = "112 128 " + large_prime;
  const struct {
    uint8_t type;
    std::string rsa, prime, binary, generated_prime, generated_binary;
    bool signs_rsa, signs_ecdsa;
  } applets[] = {
      {0xA0, all_rsa, "128 160 192 224 256", "", "", "", true, true},
      {0xA1, most_rsa, all_prime, "113 131 163 193 233 239 283 409", all_prime, "113 131 163 193",
       true, true},
      {0xA2, most_rsa, "192 256 384", "", "", "", true, true},
      {0xA3, most_rsa, "", "", "", "", true, false},
      {0xAA, all_rsa, large_prime, "", large_prime, "", true, true},
      {0x00, "", "", "", "", "", false, false},
  };
  for (const auto& applet : applets) {
    SCOPED_TRACE(int{applet.type});
    EXPECT_EQ(accepted(std::bind_front(JCCheckRsaKeySize, applet.type)), applet.rsa);
    EXPECT_EQ(accepted(std::bind_front(JCCheckRsaOnCardKeyGen, applet.type)), applet.rsa);
    const auto ec = [&](auto* check, uint8_t key_type) {
      return accepted(std::bind_front(check, applet.type, key_type));
    };
    EXPECT_EQ(ec(JCCheckEcdsaKeySize, 3), applet.prime);
    EXPECT_EQ(ec(JCCheckEcdsaKeySize, 2), applet.binary);
    EXPECT_EQ(ec(JCCheckEcdsaKeySize, 0), "");
    EXPECT_EQ(ec(JCCheckEcdsaOnCardKeyGen, 3), applet.generated_prime);
    EXPECT_EQ(ec(JCCheckEcdsaOnCardKeyGen, 2), applet.generated_binary);
    EXPECT_EQ(JCCheckSignerAlgorithms(applet.type, 0, 0, 0) == QOR_OK, applet.signs_rsa);
    EXPECT_EQ(JCCheckSignerAlgorithms(applet.type, 1, 0, 0) == QOR_OK, applet.signs_ecdsa);
    EXPECT_EQ(JCCheckSignerAlgorithms(applet.type, 0, 0, 1), QOR_APDU_UNSUPPORTED_ALGORITHMS);
  }
}

TEST_F(Keys, Import) {
  const Data exact = counting(227);  // nothing beyond the key may be read
  run({
      {CALL(JCAppPutPrivateKey(1, 2, data, 2048, nullptr, 0)),
       {{"80 51 02 18 FF " + counted_from(0, 255), "9000"},
        {"80 51 02 18 FF " + counted_from(255, 255), "9000"},
        {"80 51 82 18 82 " + counted_from(510, 130), "9000"}}},
      {CALL(JCAppPutPrivateKey(0, 1, data, 1024, nullptr, 0)),
       {{"80 51 01 04 FF " + counted_from(0, 255), "9000"},
        {"80 51 81 04 01 " + counted_from(255, 1), "9000"}}},
      {CALL(JCAppPutPrivateKey(0, 1, data, 1024, nullptr, 0)),
       {{"80 51 01 04 FF " + counted_from(0, 255), "6982"}},
       0xA6982},
      {CALL(JCAppPutPrivateKey(3, 0, exact.data(), 256, kPlain, 1)),
       {{"80 61 80 05 E3 " + counted_from(0, 227), "9000"}}},
      {CALL(JCAppPutPrivateKey(3, 0, data, 521, kFlagged, 1)),
       {{"80 61 00 17 FF " + counted_from(0, 255), "9000"},
        {"80 61 80 17 D3 " + counted_from(255, 211), "9000"}}},
      {CALL(JCAppPutPrivateKey(2, 1, data, 163, kPlain, 1)),
       {{"80 61 81 22 83 " + counted_from(0, 131), "9000"}}},
      {CALL(JCAppPutPrivateKey(2, 1, data, 163, kFlagged, 1)),
       {{"80 61 81 32 87 " + counted_from(0, 135), "9000"}}},
      {CALL(JCAppPutPrivateKey(4, 3, data, 1024, nullptr, 0)), {}, QOR_APDU_WRONG_KEY_PARAMS},
      {CALL(JCAppPutPrivateKey(4, 0, data, 1024, nullptr, 0)), {}, QOR_APDU_WRONG_KEY_TYPE},
      {CALL(JCAppPutPrivateKey(0, 0, data, 4096, nullptr, 0)), {}, QOR_APDU_WRONG_KEY_SIZE},
      {CALL(JCAppPutPrivateKey(0, 0, data, 736, nullptr, 0)), {}, QOR_APDU_UNSUPPORTED_KEY_SIZE},
      {CALL(JCAppPutPrivateKey(2, 0, data, 571, kPlain, 1)), {}, QOR_APDU_UNSUPPORTED_KEY_SIZE},
      {CALL(JCAppPutPrivateKey(3, 0, data, 256, nullptr, 0)), {}, QOR_APDU_WRONG_KEY_PARAMS},
  });
}

TEST_F(Keys, GenerationAndDeletion) {
  const uint8_t* const flagged = data + 1;
  run({
      {CALL(JCAppGenerateKeyPair(0, 0, 3, 512, nullptr, 0)), {{"80 52 80 00", "9000"}}},
      {CALL(JCAppGenerateKeyPair(1, 2, 3, 2048, nullptr, 0)), {{"80 52 82 18", "9000"}}},
      {CALL(JCAppGenerateKeyPair(2, 1, 1, 163, data, 111)),
       {{"80 62 81 62 6E " + counted_from(1, 110), "9000"}}},
      {CALL(JCAppGenerateKeyPair(3, 2, 6, 521, flagged, 401)),
       {{"80 62 02 97 FF " + counted_from(2, 255), "9000"},
        {"80 62 82 97 91 " + counted_from(257, 145), "9000"}}},
      {CALL(JCAppGenerateKeyPair(2, 0, 0, 409, flagged, 270)),
       {{"80 62 00 37 FF " + counted_from(2, 255), "9000"},
        {"80 62 80 37 0E " + counted_from(257, 14), "9000"}}},
      {CALL(JCAppGenerateKeyPair(2, 1, 1, 163, data, 110)), {}, QOR_APDU_WRONG_KEY_PARAMS},
      {CALL(JCAppGenerateKeyPair(2, 1, 1, 163, data, 112)), {}, QOR_APDU_WRONG_KEY_PARAMS},
      {CALL(JCAppDeleteRsaKeyPair(2)), {{"80 5F 02 00", "9000"}}},
      {CALL(JCAppDeleteEcKeyPair(1)), {{"80 6F 01 00", "9000"}}},
      {CALL(JCAppDeleteRsaKeyPair(3)), {}, QOR_APDU_WRONG_KEY_PARAMS},
      {CALL(JCAppDeleteEcKeyPair(3)), {}, QOR_APDU_WRONG_KEY_PARAMS},
  });
}

TEST_F(Keys, RsaPublicKeyInTwoCalls) {
  Data modulus(256), exponent(3);
  uint16_t n = 0, e = 0, wrong = 2;
  const Dialogue fetch = {{"80 53 01 00 00", counted_from(0, 256) + " 9000"},
                          {"80 54 01 00 00", "010001 9000"}};
  run({{CALL(JCAppGetRsaPublicKey(1, nullptr, &n, nullptr, &e)), fetch}});
  ASSERT_EQ(std::pair(n, e), (std::pair<uint16_t, uint16_t>(256, 3)));

  n = 255;
  run({
      {CALL(JCAppGetRsaPublicKey(1, modulus.data(), &n, exponent.data(), &e)), fetch},
      {CALL(JCAppGetRsaPublicKey(1, modulus.data(), &n, exponent.data(), &wrong)),
       {},
       QOR_APDU_WRONG_KEY_PARAMS},
      {CALL(JCAppGetRsaPublicKey(1, modulus.data(), &n, nullptr, &e)),
       {},
       QOR_APDU_WRONG_KEY_PARAMS},
  });
  EXPECT_EQ(modulus, Data(256));

  run({{CALL(JCAppGetRsaPublicKey(1, modulus.data(), &n, exponent.data(), &e)), {}}});
  EXPECT_EQ(modulus, counting(256));
  EXPECT_EQ(exponent, bytes("010001"));
}

TEST_F(Keys, EcPublicKeyInTwoCalls) {
  std::array<Data, 5> parts;  // null at first
  std::array<uint16_t, 5> sizes{};
  std::array<uint16_t, 3> facts{};
  const auto read = [&] {
    return JCAppGetEcPublicKey(2, parts[0].data(), &sizes[0], parts[1].data(), &sizes[1],
                               parts[2].data(), &sizes[2], parts[3].data(), &sizes[3],
                               parts[4].data(), &sizes[4], &facts[0], &facts[1], &facts[2]);
  };
  const auto dialogue = [](const std::string& order) -> Dialogue {
    return {{"80 63 02 00 00", "11*65 9000"},
            {"80 64 02 00 00", "22*32 9000"},
            {"80 65 02 00 00", "33*64 9000"},
            {"80 66 02 00 00", "44*63 9000"},
            {"80 67 02 00 00", order + " 9000"}};
  };
  run({{CALL(read()), dialogue("01 0100 0045"), QOR_COMMUNICATION_ERROR},
       {CALL(read()), dialogue("55*31 0001 0100 0045")}});
  for (size_t i = 0; i < parts.size(); ++i) parts[i].resize(sizes[i]);

  run({{CALL(read()), {}}});
  EXPECT_EQ(parts, (std::array{bytes("11*65"), bytes("22*32"), bytes("33*64"), bytes("44*63"),
                               bytes("55*31")}));
  EXPECT_EQ(facts, (std::array<uint16_t, 3>{1, 256, 0x45}));
}

TEST_F(Keys, EcKeySize) {
  uint16_t bits = 0, designator = 0;
  run({
      {CALL(JCAppGetEcKeySizeBits(1, &bits, &designator)),
       {{"80 67 01 00 00", "55*66 0001 0209 0047 9000"}}},
      {CALL(JCAppGetEcKeySizeBits(1, &bits, &designator)),
       {{"80 67 01 00 00", "01 0045 9000"}},
       QOR_COMMUNICATION_ERROR},
  });
  EXPECT_EQ(bits, 521);
  EXPECT_EQ(designator, 0x47);
}

}  // namespace
}  // namespace qor::test
