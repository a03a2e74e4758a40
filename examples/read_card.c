/* Prints who the reader is and which card is on it. */
#include "open_reader.h"

int main(int argc, char** argv) {
  open_reader(argc, argv);
  printf("%s\n", GetReaderDescription());

  uint8_t type, sak, uid[10], uid_size;
  char maker[QOR_MANUFACTURER_NAME_SIZE];
  const QOR_STATUS status = GetVexoraCardType(&type);
  /* An empty reader is an ordinary outcome here, so it is handled before CHECK, which would end
     the program with a failure code and skip ReaderClose(). */
  if (status == QOR_NO_CARD) {
    printf("No card on the reader.\n");
  } else {
    CHECK(status);
    CHECK(GetCardIdEx(&sak, uid, &uid_size));
    CHECK(GetCardManufacturer(maker));
    printf("Card: %s by %s\n", QOR_VXCardType2String(type), maker);
    print_hex("UID:", uid, uid_size);
  }

  CHECK(ReaderClose());
  return 0;
}
