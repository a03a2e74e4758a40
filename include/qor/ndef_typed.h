/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The common kinds of NDEF record, written from texts and read back into texts.
 *
 * A writer's `destination` is a QOR_NDEF_DESTINATION. Limits are in bytes; a longer text, or an
 * unknown destination, gives QOR_PARAMETERS_ERROR and nothing is written. Texts may be empty, and
 * are stored as they are: escape them first where a URI needs it. Other failures are those of
 * write_ndef_record() and WriteEmulationNdef().
 *
 * A reader looks at the first record of the card's first message, as read_ndef_record() gives
 * it. A record of another kind gives QOR_NDEF_MESSAGE_NOT_COMPATIBLE. The outputs are written on
 * success only, and none takes more than the payload's length and a terminator.
 */
#ifndef QOR_NDEF_TYPED_H
#define QOR_NDEF_TYPED_H

#include <qor/common.h>
#include <qor/ndef.h>

QOR_BEGIN_DECLS

/** Where a typed record goes. */
enum QOR_NDEF_DESTINATION {
  QOR_NDEF_TO_READER = 0,    /**< becomes the reader's stored message: see <qor/emulation.h> */
  QOR_NDEF_TO_CARD = 1,      /**< is added to the first message of the card in the field */
  QOR_NDEF_TO_READER_RAM = 2 /**< becomes the message in the reader's RAM */
};

enum QOR_SKYPE_ACTION { QOR_SKYPE_CALL = 0, QOR_SKYPE_CHAT = 1 };

enum QOR_WIFI_AUTHENTICATION {
  QOR_WIFI_OPEN = 0,
  QOR_WIFI_WPA_PERSONAL = 1,
  QOR_WIFI_WPA_ENTERPRISE = 2,
  QOR_WIFI_WPA2_ENTERPRISE = 3,
  QOR_WIFI_WPA2_PERSONAL = 4
};

enum QOR_WIFI_ENCRYPTION {
  QOR_WIFI_UNENCRYPTED = 0,
  QOR_WIFI_WEP = 1,
  QOR_WIFI_TKIP = 2,
  QOR_WIFI_AES = 3,
  QOR_WIFI_AES_TKIP = 4
};

/**
 * @name WriteNdefRecord_Text
 * Writes a text of up to 10,000 bytes, marked as UTF-8 and English.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_TextHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *text);
QOR_API QOR_STATUS WriteNdefRecord_TextM(QOR_HANDLE *handle, uint8_t destination, const char *text);
QOR_API QOR_STATUS WriteNdefRecord_Text(uint8_t destination, const char *text);
/** @} */

/**
 * @name ReadNdefRecord_Text
 * Reads a text that is marked as UTF-8 and English. It gets no terminator: clear the buffer first.
 *
 * - `text`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_TextHnd(QOR_HANDLE *handle, char *text);
QOR_API QOR_STATUS ReadNdefRecord_TextM(QOR_HANDLE *handle, char *text);
QOR_API QOR_STATUS ReadNdefRecord_Text(char *text);
/** @} */

/**
 * @name WriteNdefRecord_Phone
 * Writes a phone number (up to 50) to call.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_PhoneHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *number);
QOR_API QOR_STATUS WriteNdefRecord_PhoneM(QOR_HANDLE *handle, uint8_t destination,
    const char *number);
QOR_API QOR_STATUS WriteNdefRecord_Phone(uint8_t destination, const char *number);
/** @} */

/**
 * @name ReadNdefRecord_Phone
 * Reads a "tel:" URI.
 *
 * - `number`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_PhoneHnd(QOR_HANDLE *handle, char *number);
QOR_API QOR_STATUS ReadNdefRecord_PhoneM(QOR_HANDLE *handle, char *number);
QOR_API QOR_STATUS ReadNdefRecord_Phone(char *number);
/** @} */

/**
 * @name WriteNdefRecord_SMS
 * Writes an SMS to send: a number (up to 50) and a message (200).
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_SMSHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *number, const char *message);
QOR_API QOR_STATUS WriteNdefRecord_SMSM(QOR_HANDLE *handle, uint8_t destination, const char *number,
    const char *message);
QOR_API QOR_STATUS WriteNdefRecord_SMS(uint8_t destination, const char *number,
    const char *message);
/** @} */

/**
 * @name ReadNdefRecord_SMS
 * Reads an "sms:" URI.
 *
 * - `number`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `message`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_SMSHnd(QOR_HANDLE *handle, char *number, char *message);
QOR_API QOR_STATUS ReadNdefRecord_SMSM(QOR_HANDLE *handle, char *number, char *message);
QOR_API QOR_STATUS ReadNdefRecord_SMS(char *number, char *message);
/** @} */

/**
 * @name WriteNdefRecord_Email
 * Writes an e-mail to send: an address (up to 50), a subject (50) and a message (200).
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_EmailHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *address, const char *subject, const char *message);
QOR_API QOR_STATUS WriteNdefRecord_EmailM(QOR_HANDLE *handle, uint8_t destination,
    const char *address, const char *subject, const char *message);
QOR_API QOR_STATUS WriteNdefRecord_Email(uint8_t destination, const char *address,
    const char *subject, const char *message);
/** @} */

/**
 * @name ReadNdefRecord_Email
 * Reads a "mailto:" URI. All three texts are empty for one without a "?".
 *
 * - `address`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `subject`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `message`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_EmailHnd(QOR_HANDLE *handle, char *address, char *subject,
    char *message);
QOR_API QOR_STATUS ReadNdefRecord_EmailM(QOR_HANDLE *handle, char *address, char *subject,
    char *message);
QOR_API QOR_STATUS ReadNdefRecord_Email(char *address, char *subject, char *message);
/** @} */

/**
 * @name WriteNdefRecord_Viber
 * Writes a message (up to 150) to send with Viber.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_ViberHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *message);
QOR_API QOR_STATUS WriteNdefRecord_ViberM(QOR_HANDLE *handle, uint8_t destination,
    const char *message);
QOR_API QOR_STATUS WriteNdefRecord_Viber(uint8_t destination, const char *message);
/** @} */

/**
 * @name ReadNdefRecord_Viber
 * Reads a "viber://forward?text=" URI.
 *
 * - `message`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_ViberHnd(QOR_HANDLE *handle, char *message);
QOR_API QOR_STATUS ReadNdefRecord_ViberM(QOR_HANDLE *handle, char *message);
QOR_API QOR_STATUS ReadNdefRecord_Viber(char *message);
/** @} */

/**
 * @name WriteNdefRecord_Whatsapp
 * Writes a message (up to 150) to send with WhatsApp.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_WhatsappHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *message);
QOR_API QOR_STATUS WriteNdefRecord_WhatsappM(QOR_HANDLE *handle, uint8_t destination,
    const char *message);
QOR_API QOR_STATUS WriteNdefRecord_Whatsapp(uint8_t destination, const char *message);
/** @} */

/**
 * @name ReadNdefRecord_Whatsapp
 * Reads a "whatsapp://send?text=" URI.
 *
 * - `message`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_WhatsappHnd(QOR_HANDLE *handle, char *message);
QOR_API QOR_STATUS ReadNdefRecord_WhatsappM(QOR_HANDLE *handle, char *message);
QOR_API QOR_STATUS ReadNdefRecord_Whatsapp(char *message);
/** @} */

/**
 * @name WriteNdefRecord_Skype
 * Writes a Skype user's name (up to 100), with a QOR_SKYPE_ACTION.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_SkypeHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *user, uint8_t action);
QOR_API QOR_STATUS WriteNdefRecord_SkypeM(QOR_HANDLE *handle, uint8_t destination, const char *user,
    uint8_t action);
QOR_API QOR_STATUS WriteNdefRecord_Skype(uint8_t destination, const char *user, uint8_t action);
/** @} */

/**
 * @name ReadNdefRecord_Skype
 * Reads a "skype:" URI. The action is a word, such as "call" or "chat".
 *
 * - `user`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `action`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_SkypeHnd(QOR_HANDLE *handle, char *user, char *action);
QOR_API QOR_STATUS ReadNdefRecord_SkypeM(QOR_HANDLE *handle, char *user, char *action);
QOR_API QOR_STATUS ReadNdefRecord_Skype(char *user, char *action);
/** @} */

/**
 * @name WriteNdefRecord_StreetView
 * Writes a place to show in Street View, as decimal degrees (up to 100 each).
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_StreetViewHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *latitude, const char *longitude);
QOR_API QOR_STATUS WriteNdefRecord_StreetViewM(QOR_HANDLE *handle, uint8_t destination,
    const char *latitude, const char *longitude);
QOR_API QOR_STATUS WriteNdefRecord_StreetView(uint8_t destination, const char *latitude,
    const char *longitude);
/** @} */

/**
 * @name ReadNdefRecord_StreetView
 * Reads a "google.streetview:cbll=" URI.
 *
 * - `latitude`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `longitude`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_StreetViewHnd(QOR_HANDLE *handle, char *latitude,
    char *longitude);
QOR_API QOR_STATUS ReadNdefRecord_StreetViewM(QOR_HANDLE *handle, char *latitude, char *longitude);
QOR_API QOR_STATUS ReadNdefRecord_StreetView(char *latitude, char *longitude);
/** @} */

/**
 * @name WriteNdefRecord_GeoLocation
 * Writes a place to show on a map, as decimal degrees (up to 100 each).
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_GeoLocationHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *latitude, const char *longitude);
QOR_API QOR_STATUS WriteNdefRecord_GeoLocationM(QOR_HANDLE *handle, uint8_t destination,
    const char *latitude, const char *longitude);
QOR_API QOR_STATUS WriteNdefRecord_GeoLocation(uint8_t destination, const char *latitude,
    const char *longitude);
/** @} */

/**
 * @name ReadNdefRecord_GeoLocation
 * Reads a "geo:" URI that is not an address.
 *
 * - `latitude`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `longitude`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_GeoLocationHnd(QOR_HANDLE *handle, char *latitude,
    char *longitude);
QOR_API QOR_STATUS ReadNdefRecord_GeoLocationM(QOR_HANDLE *handle, char *latitude, char *longitude);
QOR_API QOR_STATUS ReadNdefRecord_GeoLocation(char *latitude, char *longitude);
/** @} */

/**
 * @name WriteNdefRecord_Address
 * Writes a postal address (up to 200) to show on a map. This text is form-encoded on the way.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_AddressHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *address);
QOR_API QOR_STATUS WriteNdefRecord_AddressM(QOR_HANDLE *handle, uint8_t destination,
    const char *address);
QOR_API QOR_STATUS WriteNdefRecord_Address(uint8_t destination, const char *address);
/** @} */

/**
 * @name ReadNdefRecord_Address
 * Reads a "geo:0,0?q=" URI. The address stays form-encoded.
 *
 * - `address`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_AddressHnd(QOR_HANDLE *handle, char *address);
QOR_API QOR_STATUS ReadNdefRecord_AddressM(QOR_HANDLE *handle, char *address);
QOR_API QOR_STATUS ReadNdefRecord_Address(char *address);
/** @} */

/**
 * @name WriteNdefRecord_NaviDestination
 * Writes a place (up to 150) to navigate to.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_NaviDestinationHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *place);
QOR_API QOR_STATUS WriteNdefRecord_NaviDestinationM(QOR_HANDLE *handle, uint8_t destination,
    const char *place);
QOR_API QOR_STATUS WriteNdefRecord_NaviDestination(uint8_t destination, const char *place);
/** @} */

/**
 * @name ReadNdefRecord_NaviDestination
 * Reads a "google.navigation:q=" URI.
 *
 * - `place`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_NaviDestinationHnd(QOR_HANDLE *handle, char *place);
QOR_API QOR_STATUS ReadNdefRecord_NaviDestinationM(QOR_HANDLE *handle, char *place);
QOR_API QOR_STATUS ReadNdefRecord_NaviDestination(char *place);
/** @} */

/**
 * @name WriteNdefRecord_Bitcoin
 * Writes a request for a bitcoin payment: an address (up to 100), an amount (50) and a message
 * (150).
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_BitcoinHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *address, const char *amount, const char *message);
QOR_API QOR_STATUS WriteNdefRecord_BitcoinM(QOR_HANDLE *handle, uint8_t destination,
    const char *address, const char *amount, const char *message);
QOR_API QOR_STATUS WriteNdefRecord_Bitcoin(uint8_t destination, const char *address,
    const char *amount, const char *message);
/** @} */

/**
 * @name ReadNdefRecord_Bitcoin
 * Reads a "bitcoin:" URI. All three texts are empty for one without a "?".
 *
 * - `address`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `amount`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `message`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_BitcoinHnd(QOR_HANDLE *handle, char *address, char *amount,
    char *message);
QOR_API QOR_STATUS ReadNdefRecord_BitcoinM(QOR_HANDLE *handle, char *address, char *amount,
    char *message);
QOR_API QOR_STATUS ReadNdefRecord_Bitcoin(char *address, char *amount, char *message);
/** @} */

/**
 * @name WriteNdefRecord_AndroidApp
 * Writes the package name (up to 100) of an Android application to start.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_AndroidAppHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *package_name);
QOR_API QOR_STATUS WriteNdefRecord_AndroidAppM(QOR_HANDLE *handle, uint8_t destination,
    const char *package_name);
QOR_API QOR_STATUS WriteNdefRecord_AndroidApp(uint8_t destination, const char *package_name);
/** @} */

/**
 * @name ReadNdefRecord_AndroidApp
 * Reads an Android application record.
 *
 * - `package_name`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_AndroidAppHnd(QOR_HANDLE *handle, char *package_name);
QOR_API QOR_STATUS ReadNdefRecord_AndroidAppM(QOR_HANDLE *handle, char *package_name);
QOR_API QOR_STATUS ReadNdefRecord_AndroidApp(char *package_name);
/** @} */

/**
 * @name WriteNdefRecord_WiFi
 * Writes a Wi-Fi network to join: its SSID (up to 100), a QOR_WIFI_AUTHENTICATION, a
 * QOR_WIFI_ENCRYPTION and its key (100). Whoever can read the tag can read the key.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_WiFiHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *ssid, uint8_t authentication, uint8_t encryption, const char *key);
QOR_API QOR_STATUS WriteNdefRecord_WiFiM(QOR_HANDLE *handle, uint8_t destination, const char *ssid,
    uint8_t authentication, uint8_t encryption, const char *key);
QOR_API QOR_STATUS WriteNdefRecord_WiFi(uint8_t destination, const char *ssid,
    uint8_t authentication, uint8_t encryption, const char *key);
/** @} */

/**
 * @name ReadNdefRecord_WiFi
 * Reads a Wi-Fi credential. The two methods are given by name, such as "WPA2-Personal" and "AES";
 * for one that is missing or unknown, the buffer is left as it was.
 *
 * - `ssid`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * - `authentication`: at most `16` bytes, written.
 * - `encryption`: at most `9` bytes, written.
 * - `key`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_WiFiHnd(QOR_HANDLE *handle, char *ssid, char *authentication,
    char *encryption, char *key);
QOR_API QOR_STATUS ReadNdefRecord_WiFiM(QOR_HANDLE *handle, char *ssid, char *authentication,
    char *encryption, char *key);
QOR_API QOR_STATUS ReadNdefRecord_WiFi(char *ssid, char *authentication, char *encryption,
    char *key);
/** @} */

/**
 * @name WriteNdefRecord_BT
 * Writes a Bluetooth device to pair with. The address is exactly 12 hex digits, and is stored in
 * that order; Bluetooth itself reads the least significant byte first.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_BTHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *address);
QOR_API QOR_STATUS WriteNdefRecord_BTM(QOR_HANDLE *handle, uint8_t destination,
    const char *address);
QOR_API QOR_STATUS WriteNdefRecord_BT(uint8_t destination, const char *address);
/** @} */

/**
 * @name ReadNdefRecord_BT
 * Reads a Bluetooth pairing record: the address in its stored order, in upper case.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_BTHnd(QOR_HANDLE *handle, char address[13]);
QOR_API QOR_STATUS ReadNdefRecord_BTM(QOR_HANDLE *handle, char address[13]);
QOR_API QOR_STATUS ReadNdefRecord_BT(char address[13]);
/** @} */

/**
 * @name WriteNdefRecord_Contact
 * Writes a vCard. Each text is up to 50 bytes, and only the name may not be empty.
 * @{
 */
QOR_API QOR_STATUS WriteNdefRecord_ContactHnd(QOR_HANDLE *handle, uint8_t destination,
    const char *name, const char *organisation, const char *address, const char *phone,
    const char *email, const char *website);
QOR_API QOR_STATUS WriteNdefRecord_ContactM(QOR_HANDLE *handle, uint8_t destination,
    const char *name, const char *organisation, const char *address, const char *phone,
    const char *email, const char *website);
QOR_API QOR_STATUS WriteNdefRecord_Contact(uint8_t destination, const char *name,
    const char *organisation, const char *address, const char *phone, const char *email,
    const char *website);
/** @} */

/**
 * @name ReadNdefRecord_Contact
 * Reads a whole vCard. It gets no terminator: clear the buffer first.
 *
 * - `vcard`: at most `QOR_NDEF_PAYLOAD_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadNdefRecord_ContactHnd(QOR_HANDLE *handle, char *vcard);
QOR_API QOR_STATUS ReadNdefRecord_ContactM(QOR_HANDLE *handle, char *vcard);
QOR_API QOR_STATUS ReadNdefRecord_Contact(char *vcard);
/** @} */

/**
 * Describes a record from read_ndef_record() in at most 999 characters, such as "Text: hello".
 * A URI of none of the kinds above gives the empty text, any other record "MESSAGE NOT
 * COMPATIBLE", and an empty type or payload "MESSAGE NOT FOUND". The library owns the text, which
 * lasts until the next call from any thread.
 *
 * - `type`: `type_length` bytes, read.
 * - `payload`: `payload_length` bytes, read.
 */
QOR_API const char *ParseNdefMessage(const uint8_t *type, uint8_t type_length,
    const uint8_t *payload, uint32_t payload_length);

QOR_END_DECLS

#endif
