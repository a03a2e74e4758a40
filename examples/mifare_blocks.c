/* Writes and reads a block and a value on a MIFARE Classic card that still has its factory keys.
 * It overwrites blocks 4 and 5. */
#include <inttypes.h>

#include "open_reader.h"

enum { DATA_BLOCK = 4, VALUE_BLOCK = 5 };

static const uint8_t key[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

int main(int argc, char** argv) {
  open_reader(argc, argv);

  const uint8_t text[16] = "Hello, card";
  uint8_t block[16];
  CHECK(BlockWrite_PK(text, DATA_BLOCK, QOR_MIFARE_KEY_A, key));
  CHECK(BlockRead_PK(block, DATA_BLOCK, QOR_MIFARE_KEY_A, key));
  print_hex("Block:", block, sizeof block);

  int32_t value;
  uint8_t value_address;
  CHECK(ValueBlockWrite_PK(100, VALUE_BLOCK, VALUE_BLOCK, QOR_MIFARE_KEY_A, key));
  CHECK(ValueBlockDecrement_PK(30, VALUE_BLOCK, QOR_MIFARE_KEY_A, key));
  CHECK(ValueBlockRead_PK(&value, &value_address, VALUE_BLOCK, QOR_MIFARE_KEY_A, key));
  printf("Value: %" PRId32 "\n", value);

  CHECK(ReaderClose());
  return 0;
}
