// Names, numbers and texts from callers and readers read the same whatever locale the application
// sets. The locales are made here with localedef from the system's sources, and reached through
// LOCPATH. Sanitizers bring a strcasecmp() of their own that ignores the locale, so scripts/test
// runs this program without them as well.
#include <clocale>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include <qor/card_events.h>
#include <qor/crypto.h>
#include <qor/description.h>
#include <qor/lowlevel/card_polling.h>
#include <qor/lowlevel/der.h>
#include <qor/lowlevel/emv_parser.h>
#include <qor/lowlevel/helpers.h>

#include "support/fixtures.hpp"
#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace qor::test {
namespace {

// In the Turkish ones 'i' and 'I' are no pair, and 0xDD is the capital of 'i' in ISO-8859-9. In
// both ISO-8859 ones the bytes from 0xC0 up are letters.
const std::pair<const char*, const char*> kLocales[] = {
    {"tr_TR", "UTF-8"}, {"tr_TR", "ISO-8859-9"}, {"de_DE", "ISO-8859-1"}};

void make_locales() {
  static const Scratch folder;
  static const bool made = [] {
    for (const auto& [language, charset] : kLocales) {
      const std::string name = std::string{language} + "." + charset;
      const std::string command = "localedef -i " + std::string{language} + " -f " + charset + " " +
                                  folder.path(name) + " >/dev/null";
      if (std::system(command.c_str()) != 0) {
        throw std::runtime_error(command + " failed: the locales package has the sources");
      }
    }
    return setenv("LOCPATH", folder.path().c_str(), 1) == 0;
  }();
  ASSERT_TRUE(made);
}

struct BackToC {
  ~BackToC() { std::setlocale(LC_ALL, "C"); }
};

// Runs the check in the C locale, and then in each of the others.
void in_each_locale(const std::function<void()>& check) {
  make_locales();
  const BackToC back;
  std::vector<std::string> names{"C"};
  for (const auto& [language, charset] : kLocales) {
    names.push_back(std::string{language} + "." + charset);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_NE(std::setlocale(LC_ALL, name.c_str()), nullptr);
    check();
  }
}

TEST(Locales, CurveNamesMatchInEitherCaseOfAsciiOnly) {
  initCryptoSubsys();
  pki::Workshop shop;
  shop.make_key("signer", pki::named_curve("brainpoolP256r1"));
  const Data info = shop.openssl("pkey -in signer.key -pubout -outform DER");
  const Data point = slice(info, info.size() - 65, 65);
  shop.write("message", bytes("'message'"));
  const Data digest = shop.openssl("dgst -binary -sha256 message");
  const Data signature = shop.openssl("dgst -sign signer.key -sha256 message");
  const auto verdict = [&](const char* name) {
    const QOR_ECC_CURVE curve{QOR_CURVE_BY_NAME, 0, name, nullptr};
    return DigitalSignatureVerifyHash(
        QOR_HASH_SHA256, 0, QOR_SIGNATURE_KEY_ECC, digest.data(), size_of(digest), signature.data(),
        size_of(signature), nullptr, 0, point.data(), size_of(point), &curve, sizeof curve);
  };
  in_each_locale([&] {
    const std::pair<const char*, QOR_STATUS> cases[] = {
        {"brainpoolP256r1", QOR_OK},
        {"BRAINPOOLP256R1", QOR_OK},
        {"brainpoolp256r1", QOR_OK},
        {"BRA\xDDNPOOLP256R1", CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE},
    };
    for (const auto& [name, status] : cases) EXPECT_EQ(verdict(name), status) << name;
  });
}

TEST(Locales, TextsAreUpperCasedAndJudgedPrintableInAscii) {
  in_each_locale([] {
    char text[] = "brainpoolp256r1 \xE7\xFD i";
    toUpper(text, sizeof text);
    EXPECT_STREQ(text, "BRAINPOOLP256R1 \xE7\xFD I");
    const auto printable = [](const Data& data) {
      return isByteArrayPrintable(data.data(), size_of(data));
    };
    EXPECT_TRUE(printable(bytes("' Cafe~1'")));
    EXPECT_FALSE(printable(bytes("'Caf' E9")));
  });
}

TEST(Locales, ScanfPatternsReadNumbersAsInC) {
  setenv("TZ", "UTC0", 1);
  in_each_locale([] {
    time_t seconds = 0;
    // The ' asks for the locale's grouping of thousands, which C does not have.
    EXPECT_EQ(strTimeToEpoch("2.024-31-12 23:59:58", "%'d-%d-%d %d:%d:%d", &seconds), 1);
    EXPECT_EQ(strTimeToEpoch("2024-31-12 23:59:58", "%'d-%d-%d %d:%d:%d", &seconds), 0);
    EXPECT_EQ(seconds, 1735689598);
  });
  unsetenv("TZ");
}

using ReaderTexts = ScriptTest;

TEST_F(ReaderTexts, ASerialThatIsNotAsciiIsShownInHex) {
  in_each_locale([&] {
    script.add(asks("40") + answers("40", "C7 'R123456'") + asks("2A 11 22") + refuses("09") +
               asks("29") + refuses("09") + asks("10") + refuses("09"));
    EXPECT_THAT(GetReaderDescription(),
                testing::HasSubstr("Serial number: C7:52:31:32:33:34:35:36:\n"));
    EXPECT_EQ(script.finish(), "");
  });
}

std::vector<std::string> detected_uids;

using CardReports = FirmwareTest;

TEST_F(CardReports, AUidThatIsNotAsciiIsNoCard) {
  Card card;
  firmware.present(card);
  setCardDetectedCallback(
      [](const char* uid, const char*, const char*) { detected_uids.emplace_back(uid); });
  in_each_locale([&] {
    firmware.send(bytes("'!04' C7 '!'"));
    EXPECT_EQ(readAsyncUID(handle), 1U);
    EXPECT_THAT(detected_uids, testing::IsEmpty());
  });
  removeCallbackHandlers();
}

}  // namespace
}  // namespace qor::test
