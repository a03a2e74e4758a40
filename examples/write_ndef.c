/* Adds a URI and a text to the NDEF message of a tag, and prints all the records that it then has.
 * A blank tag is formatted on the way. */
#include <ctype.h>

#include "open_reader.h"

enum { MESSAGE = 1, TEXT_LANGUAGE_SIZE_MASK = 0x3F };

static void write_uri(void) {
  /* The first byte abbreviates the scheme: 4 is "https://". */
  static const uint8_t payload[] = "\004example.com";
  const uint32_t payload_length = sizeof payload - 1;
  const uint8_t well_known = 1, type = 'U', type_length = 1, id_length = 0;
  uint8_t formatted;
  CHECK(write_ndef_record(MESSAGE, &well_known, &type, &type_length, NULL, &id_length, payload,
                          &payload_length, &formatted));
  if (formatted) printf("The tag has been formatted for NDEF.\n");
}

/* A tag can hold anything, so only what is printable goes to the terminal. */
static void print_text(const uint8_t* bytes, uint32_t start, uint32_t end) {
  for (uint32_t i = start; i < end; ++i) putchar(isprint(bytes[i]) ? bytes[i] : '.');
}

static void print_record(uint8_t number) {
  static uint8_t type[QOR_NDEF_NAME_SIZE], id[QOR_NDEF_NAME_SIZE], payload[QOR_NDEF_PAYLOAD_SIZE];
  uint8_t tnf, type_length, id_length;
  uint32_t length, start = 0;
  CHECK(read_ndef_record(MESSAGE, number, &tnf, type, &type_length, id, &id_length, payload,
                         &length));
  /* A text comes after its language code. */
  if (type_length == 1 && type[0] == 'T') start = 1U + (payload[0] & TEXT_LANGUAGE_SIZE_MASK);

  printf("Record %u, type ", number);
  print_text(type, 0, type_length);
  printf(": ");
  print_text(payload, start, length);
  printf("\n");
}

int main(int argc, char** argv) {
  open_reader(argc, argv);

  write_uri();
  CHECK(WriteNdefRecord_Text(QOR_NDEF_TO_CARD, "Hello from libqor"));

  uint8_t messages, records, by_message[QOR_NDEF_COUNTS_SIZE], empty_messages;
  CHECK(get_ndef_record_count(&messages, &records, by_message, &empty_messages));
  /* by_message holds two bytes for each message: its number, and how many records it has. */
  const int in_first = messages > 0 ? by_message[1] : 0;
  for (int number = 1; number <= in_first; ++number) print_record((uint8_t)number);

  CHECK(ReaderClose());
  return 0;
}
