/*
 * These tests cover the typed writers and readers, which turn fields such as a phone number or a
 * Wi-Fi network into one NDEF record and back, and ParseNdefMessage, which describes a record as
 * text. The main table sends each kind through all of it: write, compare the stored bytes, read
 * with every reader, describe. The others check field limits, records laid out differently from
 * the library's own, and payloads that are cut or odd. Except for the limits and the descriptions,
 * they work on a simulated Type 4 tag.
 */
#include <qor/ndef_typed.h>

#include "fixture.hpp"

namespace qor::test {
namespace {

using Texts = std::vector<std::string>;

// What a typed reader gives, or its status. A buffer that it leaves alone reads "~".
template <class... Buffers>
Texts texts(QOR_STATUS (*reader)(Buffers...)) {
  Texts buffers(sizeof...(Buffers), "~" + std::string(QOR_NDEF_PAYLOAD_SIZE, '\0'));
  const QOR_STATUS status = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return reader(buffers[I].data()...);
  }
  (std::index_sequence_for<Buffers...>{});
  for (std::string& buffer : buffers) buffer.erase(buffer.find('\0'));
  if (status == QOR_OK) return buffers;
  EXPECT_EQ(buffers, Texts(buffers.size(), "~"));
  return {"status " + std::to_string(status)};
}

// What a reader returns when there is a record, but not of its kind; a tag without a record gives
// status 129 instead.
const Texts kOtherKind{"status 134"};

std::string describe(std::string_view type, const Data& payload) {
  return ParseNdefMessage(reinterpret_cast<const uint8_t*>(type.data()),
                          static_cast<uint8_t>(type.size()), payload.data(),
                          static_cast<uint32_t>(payload.size()));
}

class NdefTyped : public NdefTest {
 protected:
  void SetUp() override { present(tag); }

  // The record is always stored with type name format 1, even under a media type, so tests that
  // use this with a media type show that the readers go by the type string.
  void store(std::string_view type, const Data& payload) {
    tag.set_message({});
    present(tag);
    ASSERT_EQ(append({1, Data(type.begin(), type.end()), {}, payload}), QOR_OK);
  }
  // The leading 00 is the URI prefix code for no abbreviation, so the scheme is spelled out in the
  // payload. The library itself writes 05 for tel: and 06 for mailto:.
  void store_uri(const std::string& uri) { store("U", bytes("00 '" + uri + "'")); }

  Type4Tag tag{2048};
};

// Expands to two initializers, the call's source text as the row's name and a lambda that makes
// the call. The ## joins the prefix to the first token only, so Phone(1, "+123") becomes
// WriteNdefRecord_Phone(1, "+123").
#define WRITES(...) #__VA_ARGS__, [&] { return WriteNdefRecord_##__VA_ARGS__; }
#define READS(kind) [] { return texts(ReadNdefRecord_##kind); }

TEST_F(NdefTyped, EachKindIsWrittenReadAndDescribed) {
  // Several values contain the separators of their own format. The SMS text a?body=b survives
  // because the reader splits at the first ?body=, and the email body keeps its own &body= the
  // same way. An address is stored percent-encoded and comes back encoded: the comma stays %2C.
  // Empty contact fields leave no line in the card.
  const struct {
    const char* name;
    std::function<QOR_STATUS()> write;
    const char* stored;
    std::function<Texts()> read;
    Texts fields;
    const char* description;
  } kinds[] = {
      {WRITES(Phone(1, "+123")),
       "D1 01 05 'U' 05 '+123'",
       READS(Phone),
       {"+123"},
       "Phone number: +123"},
      {WRITES(SMS(1, "123", "a?body=b")),
       "D1 01 16 'U' 00 'sms:123?body=a?body=b'",
       READS(SMS),
       {"123", "a?body=b"},
       "Phone number: 123\nMessage: a?body=b"},
      {WRITES(Email(1, "a@b", "Q&A?", "x? y&body=z")),
       "D1 01 22 'U' 06 'a@b?subject=Q&A?&body=x? y&body=z'",
       READS(Email),
       {"a@b", "Q&A?", "x? y&body=z"},
       "Email address: a@b\nSubject: Q&A?\nMessage: x? y&body=z"},
      {WRITES(Viber(1, "hi")),
       "D1 01 18 'U' 00 'viber://forward?text=hi'",
       READS(Viber),
       {"hi"},
       "Viber message: hi"},
      {WRITES(Whatsapp(1, "")),
       "D1 01 16 'U' 00 'whatsapp://send?text='",
       READS(Whatsapp),
       {""},
       "Whatsapp message: "},
      {WRITES(Skype(1, "who?", 1)),
       "D1 01 10 'U' 00 'skype:who??chat'",
       READS(Skype),
       {"who?", "chat"},
       "Username: who?\nAction: chat"},
      {WRITES(StreetView(1, "1.5", "-2")),
       "D1 01 1E 'U' 00 'google.streetview:cbll=1.5,-2'",
       READS(StreetView),
       {"1.5", "-2"},
       "StreetView latitude: 1.5\nStreetView longitude: -2"},
      {WRITES(GeoLocation(1, "0.5", "0")),
       "D1 01 0A 'U' 00 'geo:0.5,0'",
       READS(GeoLocation),
       {"0.5", "0"},
       "Location latitude: 0.5\nLocation longitude: 0"},
      {WRITES(Address(1, "Rue 5, \xE9")),
       "D1 01 17 'U' 00 'geo:0,0?q=Rue+5%2C+%E9'",
       READS(Address),
       {"Rue+5%2C+%E9"},
       "Address: Rue+5%2C+%E9"},
      {WRITES(NaviDestination(1, "X")),
       "D1 01 16 'U' 00 'google.navigation:q=X'",
       READS(NaviDestination),
       {"X"},
       "Destination: X"},
      {WRITES(Bitcoin(1, "1A", "", "a&b?")),
       "D1 01 20 'U' 00 'bitcoin:1A?amount=&message=a&b?'",
       READS(Bitcoin),
       {"1A", "", "a&b?"},
       "Bitcoin address: 1A\nAmount: \nMessage: a&b?"},
      {WRITES(Text(1, "abc")), "D1 01 06 'T' 02 'enabc'", READS(Text), {"abc"}, "Text: abc"},
      {WRITES(AndroidApp(1, "a.b")),
       "D4 0F 03 'android.com:pkg' 'a.b'",
       READS(AndroidApp),
       {"a.b"},
       "Package name: a.b"},
      {WRITES(BT(1, "aabbCCDDEE01")),
       "D2 20 08 'application/vnd.bluetooth.ep.oob' 0800 AABBCCDDEE01",
       READS(BT),
       {"AABBCCDDEE01"},
       "BT MAC address: AABBCCDDEE01"},
      // The SSID's length and first letter spell the ID of the SSID attribute.
      {WRITES(WiFi(1, "Example network!", 4, 4, "secret")),
       "D2 17 3D 'application/vnd.wfa.wsc' 100E 0039 1026 0001 01 1045 0010 'Example network!'"
       " 1003 0002 0020 100F 0002 000C 1027 0006 'secret' 1020 0006 FF*6",
       READS(WiFi),
       {"Example network!", "WPA2-Personal", "AES/TKIP", "secret"},
       "SSID: Example network!\nAuthentication type: WPA2-Personal\nEncryption type: AES/TKIP\n"
       "Password: secret"},
      {WRITES(Contact(1, "N", "", "A", "", "", "W")),
       "D2 0A 3B 'text/vcard' 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:N\nADR:;;A;;;;;\nURL:W\nEND:VCARD'",
       READS(Contact),
       {"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:N\nADR:;;A;;;;;\nURL:W\nEND:VCARD"},
       "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:N\nADR:;;A;;;;;\nURL:W\nEND:VCARD"},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    tag.set_message({});
    present(tag);
    EXPECT_EQ(kind.read(), Texts{"status 129"});
    ASSERT_EQ(kind.write(), QOR_OK);
    EXPECT_EQ(hex(tag.message()), hex(bytes(kind.stored)));
    // Reading with the wrong readers matters where formats overlap: an address starts with geo:0,0
    // like a location, and only the ?q= behind it tells them apart.
    for (const auto& other : kinds) {
      EXPECT_EQ(other.read(), &other == &kind ? kind.fields : kOtherKind) << other.name;
    }
    ASSERT_EQ(read(1, 1), QOR_OK);
    EXPECT_EQ(
        describe(std::string(last_read.type.begin(), last_read.type.end()), last_read.payload),
        kind.description);
  }
}

// The lambda captures nothing, so it converts to the plain function pointer in the table. The x in
// the arguments is its parameter, which is why a row can put the tested field at any position.
#define LIMIT(bytes, ...)                                                            \
  {                                                                                  \
    bytes, #__VA_ARGS__, [](const char* x) { return WriteNdefRecord_##__VA_ARGS__; } \
  }

TEST_F(NdefTyped, EachFieldHasItsLimit) {
  const struct {
    std::size_t limit;
    const char* name;
    QOR_STATUS (*write)(const char*);
  } fields[] = {
      LIMIT(50, Phone(1, x)),
      LIMIT(50, SMS(1, x, "")),
      LIMIT(200, SMS(1, "", x)),
      LIMIT(50, Email(1, x, "", "")),
      LIMIT(50, Email(1, "", x, "")),
      LIMIT(200, Email(1, "", "", x)),
      LIMIT(150, Viber(1, x)),
      LIMIT(150, Whatsapp(1, x)),
      LIMIT(100, Skype(1, x, 0)),
      LIMIT(100, StreetView(1, x, "")),
      LIMIT(100, StreetView(1, "", x)),
      LIMIT(100, GeoLocation(1, x, "")),
      LIMIT(100, GeoLocation(1, "", x)),
      LIMIT(200, Address(1, x)),
      LIMIT(150, NaviDestination(1, x)),
      LIMIT(100, Bitcoin(1, x, "", "")),
      LIMIT(50, Bitcoin(1, "", x, "")),
      LIMIT(150, Bitcoin(1, "", "", x)),
      LIMIT(10'000, Text(1, x)),
      LIMIT(100, AndroidApp(1, x)),
      LIMIT(100, WiFi(1, x, 0, 0, "")),
      LIMIT(100, WiFi(1, "", 0, 0, x)),
      LIMIT(12, BT(1, x)),
      LIMIT(50, Contact(1, x, x, x, x, x, x)),
      LIMIT(50, Contact(1, "N", "", "", "", "", x)),
  };
  // With no card present, QOR_NO_CARD shows that the arguments were accepted, and
  // QOR_PARAMETERS_ERROR that they were refused before the card was needed.
  firmware.remove_card();
  for (const auto& field : fields) {
    SCOPED_TRACE(field.name);
    // A comma takes three characters once an address is encoded, so 200 of them passing shows that
    // the limit counts the text as given.
    EXPECT_EQ(field.write(std::string(field.limit, ',').c_str()), QOR_NO_CARD);
    EXPECT_EQ(field.write(std::string(field.limit + 1, ',').c_str()), QOR_PARAMETERS_ERROR);
  }
  // Values refused for other reasons than a long field: numbers out of range, a Bluetooth address
  // of 11 digits, and a contact without a name.
  for (const QOR_STATUS status :
       {WriteNdefRecord_Phone(3, "1"), WriteNdefRecord_Skype(1, "a", 2),
        WriteNdefRecord_WiFi(1, "", 5, 0, ""), WriteNdefRecord_WiFi(1, "", 0, 5, ""),
        WriteNdefRecord_BT(1, "AABBCCDDEEF"),
        WriteNdefRecord_Contact(1, "", "O", "", "", "", "")}) {
    EXPECT_EQ(status, QOR_PARAMETERS_ERROR);
  }
}

TEST_F(NdefTyped, ReadsTheUrisOfOtherWriters) {
  // Without ?body= there is nothing to split at, so the rest of the URI counts as the number and
  // the message is empty.
  store_uri("sms:123?x");
  EXPECT_EQ(texts(ReadNdefRecord_SMS), (Texts{"123?x", ""}));
  store_uri("mailto:a@b?subject=Hi");
  EXPECT_EQ(texts(ReadNdefRecord_Email), (Texts{"a@b", "Hi", ""}));
  store_uri("mailto:a@b");
  EXPECT_EQ(texts(ReadNdefRecord_Email), (Texts{"", "", ""}));
  // The amount ends at the next &, and a parameter the reader does not know is passed over.
  store_uri("bitcoin:1A?amount=2&label=x");
  EXPECT_EQ(texts(ReadNdefRecord_Bitcoin), (Texts{"1A", "2", ""}));
  store_uri("bitcoin:1A?label=x");
  EXPECT_EQ(texts(ReadNdefRecord_Bitcoin), (Texts{"1A", "", ""}));
  store_uri("geo:0,0");
  EXPECT_EQ(texts(ReadNdefRecord_GeoLocation), (Texts{"0", "0"}));
  // Neither the type U nor a prefix code is there; the text tel: in the payload is enough.
  store("x", bytes("'tel:1'"));
  EXPECT_EQ(texts(ReadNdefRecord_Phone), Texts{"1"});
}

TEST_F(NdefTyped, ReadsWhatIsSoundInAnOddPayload) {
  // The first attribute is 300 bytes long (012C) and must be skipped by both bytes of its length.
  // The authentication value 0004 has no name, as the writer's choice 4 is stored as 0020, and the
  // encryption value has one byte instead of two, so both buffers stay untouched. The password
  // claims 9 bytes where 3 are left and reads as empty.
  store("application/vnd.wfa.wsc",
        bytes("1049 012C 10*300 1045 0001 'n' 1003 0002 0004 100F 0001 01 1027 0009 'cut'"));
  EXPECT_EQ(texts(ReadNdefRecord_WiFi), (Texts{"n", "~", "~", ""}));
  // The address has five bytes instead of six.
  store("application/vnd.bluetooth.ep.oob", bytes("0800 AABBCCDDEE"));
  EXPECT_EQ(texts(ReadNdefRecord_BT), kOtherKind);
  // The language is de, and the text reader takes only en, which is what the writer stores.
  store("T", bytes("02 'dex'"));
  EXPECT_EQ(texts(ReadNdefRecord_Text), kOtherKind);
  store("T", bytes("02 'en'"));
  EXPECT_EQ(texts(ReadNdefRecord_Text), Texts{"~"});  // no terminator
}

TEST(NdefDescribe, OddRecords) {
  EXPECT_EQ(describe("", bytes("01")), "MESSAGE NOT FOUND");
  EXPECT_EQ(describe("T", {}), "MESSAGE NOT FOUND");
  EXPECT_EQ(describe("T", bytes("02 'dex'")), "MESSAGE NOT COMPATIBLE");
  // One letter too many makes the type unknown, while text/v and a, the beginnings of full type
  // names, are accepted below.
  EXPECT_EQ(describe("text/vcards", bytes("'x'")), "MESSAGE NOT COMPATIBLE");
  EXPECT_EQ(describe("U", bytes("'ftp://x'")), "");
  // The zero byte ends the number after 1, but the message behind it is still found.
  EXPECT_EQ(describe("U", bytes("'sms:1' 00 '2?body=hi'")), "Phone number: 1\nMessage: hi");
  // A description holds at most 999 characters; the rest of the 1200 is cut off.
  EXPECT_EQ(describe("text/v", bytes("41*1200")), std::string(999, 'A'));
  EXPECT_EQ(describe("a", bytes("1045 0001 'n'")),
            "SSID: n\nAuthentication type: \nEncryption type: \nPassword: ");
}

}  // namespace
}  // namespace qor::test
