/* Asks an ISO/IEC 14443-4 card to select the NDEF application, and shows its response. */
#include "open_reader.h"

static const uint8_t ndef_aid[] = {0xD2, 0x76, 0x00, 0x00, 0x85, 0x01, 0x01};

int main(int argc, char** argv) {
  open_reader(argc, argv);
  CHECK(SetISO14443_4_Mode());

  uint8_t response[256];
  uint32_t length = sizeof response;
  uint8_t sw[2];
  CHECK(
      APDUTransceive(0x00, 0xA4, 0x04, 0x00, ndef_aid, sizeof ndef_aid, response, &length, 1, sw));
  print_hex("Data:", response, length);
  /* The exchange succeeds even if the card refuses: only 90 00 means that it agreed. */
  print_hex("Status word:", sw, sizeof sw);

  CHECK(s_block_deselect(100));
  CHECK(ReaderClose());
  return 0;
}
