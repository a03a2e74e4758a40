// The expected values are the openssl command's, unless a standard is named.
#include <gtest/gtest.h>

#include "crypto/cmac.hpp"
#include "crypto/compare.hpp"
#include "crypto/hmac.hpp"
#include "crypto/random.hpp"
#include "support/data.hpp"

namespace qor::crypto {
namespace {

using test::bytes;
using test::copy;
using test::counting;

// The digests are those of "abc". The second half of the loop reaches the same value in pieces, to
// show that a Hasher can be read and copied midway.
TEST(Hash, EveryAlgorithmWholeAndInPieces) {
  const std::pair<Hash, const char*> cases[] = {
      {Hash::Sha1, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {Hash::Sha256, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {Hash::Sha384,
       "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED"
       "8086072BA1E7CC2358BAECA134C825A7"},
      {Hash::Sha512,
       "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
       "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
      {Hash::Sha224, "23097D223405D8228642A477BDA255B32AADBCE4BDA0B3F7E36C9DA7"},
      {Hash::Sha512_224, "4634270F707B6A54DAAE7530460842E20E37ED265CEEE9A43E8924AA"},
      {Hash::Sha512_256, "53048E2681941EF99B2E29B76B4C7DABE4C2D0C634FC6D46E0E2F13107E7AF23"},
      {Hash::Md5, "900150983CD24FB0D6963F7D28E17F72"},
  };
  for (const auto& [algorithm, digest] : cases) {
    EXPECT_EQ(copy(hash(algorithm, as_bytes("abc"))), bytes(digest));

    Hasher first{algorithm};
    // Asking for the digest must not end the computation, as the copy made next goes on from this
    // state.
    EXPECT_EQ(first.update(as_bytes("a")).digest(), hash(algorithm, as_bytes("a")));
    Hasher second = first;
    // Must not reach the copy: with "a" already taken in, an empty update and "bc" still have to
    // give the digest of "abc".
    first.update(as_bytes("other"));
    EXPECT_EQ(copy(second.update({}).update(as_bytes("bc")).digest()), bytes(digest));
  }
}

TEST(Hmac, KeepsItsKeyForTheNextMessage) {
  Hmac mac{Hash::Sha256, as_bytes("Jefe")};  // RFC 4231, case 2
  // The second round gets no key again, so finish() has to leave the object ready under the same
  // key.
  for (int message = 0; message < 2; ++message) {
    mac.update(as_bytes("what do ya want ")).update(as_bytes("for nothing?"));
    EXPECT_EQ(copy(mac.finish()),
              bytes("5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"));
  }
  // An empty key and an empty message are both allowed.
  EXPECT_EQ(copy(hmac(Hash::Sha1, {}, {})), bytes("FBDB1D1B18AA6C08324B7D64B71FB76370690E1D"));
}

struct CipherCase {
  // One pointer type fits both ciphers, so a single table and loop can serve them.
  Result<BlockCipher> (*make)(ByteView);
  size_t key_size;
  const char* ecb;
  const char* cbc;
  // CMAC treats a complete last block differently from a short or empty one, which is padded
  // first, so both ways are covered.
  std::array<const char*, 3> macs;  // of nothing, two blocks, and a byte less
};

const CipherCase kCiphers[] = {
    {BlockCipher::aes,
     16,
     "14F0F0F72785D53FAC5FA494C4C1CDCE632B6DC720169817E40380DC09B271E0",
     "44AACAB8E214C38C5038D7811B6ACBFE242FF2BBE33EB21291FC948BE4B38F7F",
     {"CE6980270762AA38A46043285606E901", "2E1CFC730F9D205C4390881A59045454",
      "09BAD9DD7B603E50E9FD0B25740766BD"}},
    {BlockCipher::aes,
     24,
     "CF8E7484B132C66A5A302C5ACD5283E98E95BFE1D337017B1F344049BEE22652",
     "073C54F591A30DD8C5A44569982105E77758498AE09F9416F4856C91D9C9077E",
     {"F28B3B026CD732439E42C92E9194C338", "ED87DEE7968D945CB4A5A992D8ED9650",
      "0AF5227D9DF8725C9A498CBCCFD2FF55"}},
    {BlockCipher::aes,
     32,
     "0D3C25C2F4FE5CA911C6285E90E9EB86CA014A8ADEE5158EB1C0FA08D62D8B4D",
     "CEAEC9278863920D1CBD6539D032B10E35842D24E3D77B38B104C892C5CDB781",
     {"96DB3FC2DBC005E4889218E2B4F0E8A0", "EAB60C340024411082EE637656B798E6",
      "08D853D7D349A7A9CF6F7D68541FEB59"}},
    {BlockCipher::des,
     8,
     "FAAD8362B7F9F624A54CA90A955F2DF9",
     "FEAE4BC6C3EFCBCA0A458EE33C3A4264",
     {"538E2FE7FE4D5414", "19C6FDCBFC7BD792", "9A558AFBA8BAEB1F"}},
    {BlockCipher::des,
     16,
     "0217232A3B3BFD954F363E976F95CD54",
     "CDE98EC396D0FEC62D962935E999624F",
     {"11A9758B1A4BE5E4", "B06952EDF7CED540", "C8F06F0A8E6B6248"}},
    {BlockCipher::des,
     24,
     "C9D896DE250EACEC8C2E9EB9D9A1A6CD",
     "D0225282D7B007CBC2D9BCB331EC2B4B",
     {"B697BBAE41E8FB85", "2DCE81290016F0BA", "02B2DA6F69C3553C"}},
};

TEST(BlockCipher, EveryKeySizeInEveryMode) {
  for (const CipherCase& test : kCiphers) {
    SCOPED_TRACE(test.ecb);
    const BlockCipher cipher = test.make(counting(test.key_size, 1)).value();
    const size_t block = cipher.block_size();
    // The data scales with the cipher: 32 bytes from 0x40 on for AES, whose block is 16 bytes, and
    // 16 bytes for DES, whose block is 8.
    const auto plain = counting(2 * block, 0x40);
    const auto iv = counting(block, 0x80);

    EXPECT_EQ(copy(cipher.encrypt_ecb(plain).value()), bytes(test.ecb));
    EXPECT_EQ(copy(cipher.decrypt_ecb(bytes(test.ecb)).value()), plain);
    EXPECT_EQ(copy(cipher.encrypt_cbc(plain, iv).value()), bytes(test.cbc));
    // Decrypts with a copy, which must work as well as the cipher it was made from.
    EXPECT_EQ(copy(BlockCipher{cipher}.decrypt_cbc(bytes(test.cbc), iv).value()), plain);

    // Chained calls update the vector they are given, so each direction needs its own. Two calls
    // of one block each must then give the same bytes as one CBC call over both.
    auto sending = iv;
    auto receiving = iv;
    for (const size_t start : {size_t{0}, block}) {
      const auto piece = test::slice(plain, start, block);
      const Bytes sent = cipher.encrypt_chained(piece, sending).value();
      EXPECT_EQ(copy(sent), test::slice(bytes(test.cbc), start, block));
      EXPECT_EQ(copy(cipher.decrypt_chained(sent, receiving).value()), piece);
    }

    EXPECT_EQ(copy(cmac(cipher, {})), bytes(test.macs[0]));
    EXPECT_EQ(copy(cmac(cipher, plain)), bytes(test.macs[1]));
    // One byte short of two blocks, 31 for AES and 15 for DES, to force the padding.
    EXPECT_EQ(copy(cmac(cipher, counting(2 * block - 1, 0x40))), bytes(test.macs[2]));

    // Going on from the first block's CBC state gives the MAC of the whole.
    Bytes state = cipher.encrypt_cbc(ByteView{plain}.first(block)).value();
    // The state goes in as the encrypted first block and comes out as the MAC, so a long message
    // can be handled in parts. The last block has to be in the final part, because CMAC masks it.
    ASSERT_TRUE(cmac_chained(cipher, ByteView{plain}.last(block), state));
    EXPECT_EQ(copy(state), bytes(test.macs[1]));
  }
}

TEST(BlockCipher, RefusesWrongSizes) {
  // Nothing, one byte less than a valid size, and more than the largest key of either cipher.
  for (const size_t size : {0, 15, 40}) {
    EXPECT_EQ(code_of(BlockCipher::aes(counting(size))), QOR_PARAMETERS_ERROR);
    EXPECT_EQ(code_of(BlockCipher::des(counting(size))), QOR_PARAMETERS_ERROR);
  }
  const BlockCipher cipher = BlockCipher::aes(counting(16)).value();
  // 24 bytes are one and a half AES blocks. In the next line the data fits, but the vector has 8
  // bytes instead of 16.
  EXPECT_EQ(code_of(cipher.decrypt_cbc(counting(24))), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(code_of(cipher.decrypt_cbc(counting(16), counting(8))), QOR_PARAMETERS_ERROR);
}

TEST(Random, InjectedBytesComeFirstAndEndWithTheirScope) {
  {
    const InjectedRandom injected{counting(40)};
    EXPECT_EQ(copy(random_bytes<8>().value()), counting(8));
    // The second draw goes on where the first one stopped, at byte 8.
    EXPECT_EQ(copy(random_bytes<16>().value()), counting(16, 8));
  }
  // 24 of the 40 bytes were used. The 16 that remain, from 24 on, must not be handed out once the
  // scope has ended.
  EXPECT_NE(copy(random_bytes<16>().value()), counting(16, 24));
  EXPECT_NE(copy(random_bytes<16>().value()), copy(random_bytes<16>().value()));
}

TEST(ConstantTimeEqual, APrefixIsNotEqual) {
  EXPECT_TRUE(constant_time_equal(bytes("01 02"), bytes("01 02")));
  EXPECT_FALSE(constant_time_equal(bytes("01 02"), bytes("01 03")));
  // An empty value is a prefix of anything, so a comparison over the shorter length alone would
  // accept it.
  EXPECT_FALSE(constant_time_equal({}, bytes("01")));
}

}  // namespace
}  // namespace qor::crypto
