/* Creates an application and a file on a new DESFire card, writes the file and reads it back. */
#include "open_reader.h"

enum { AID = 0x514F52, FILE_ID = 1, FILE_SIZE = 32, KEY_NO = 0 };
enum { ALL_CHANGEABLE = 0x0F, KEY_COUNT = 1, ENCIPHERED = 3 };

static uint16_t card_status, exec_time;

/* QOR_OK only says that the reader has answered. What the card made of it is in card_status. */
#define CHECK_BOTH(call) (CHECK(call), check_card(#call))

static void check_card(const char* call) {
  if (card_status == CARD_OPERATION_OK) return;
  fprintf(stderr, "%s: card_status %s\n", call, QOR_Status2String(card_status));
  exit(EXIT_FAILURE);
}

int main(int argc, char** argv) {
  /* A new card has a DES key of zeros, and a new application here an AES key of zeros. Change both
   * before the card holds anything of worth. */
  const uint8_t card_key[8] = {0};
  const uint8_t app_key[16] = {0};
  const uint8_t wrong_key[16] = {1};
  const uint8_t written[FILE_SIZE] = "Hello, DESFire";
  uint8_t read[FILE_SIZE] = {0};

  open_reader(argc, argv);
  CHECK_BOTH(Qor_int_DesfireCreateAesApplication_des_PK(card_key, AID, ALL_CHANGEABLE, KEY_COUNT,
                                                        &card_status, &exec_time));
  CHECK_BOTH(Qor_int_DesfireCreateStdDataFile_aes_PK(app_key, AID, FILE_ID, FILE_SIZE, KEY_NO,
                                                     KEY_NO, KEY_NO, KEY_NO, ENCIPHERED,
                                                     &card_status, &exec_time));
  CHECK_BOTH(Qor_int_DesfireWriteStdDataFile_aes_PK(app_key, AID, KEY_NO, FILE_ID, 0, FILE_SIZE,
                                                    ENCIPHERED, written, &card_status, &exec_time));

  /* With the wrong key the call still returns QOR_OK, although nothing has been read. */
  CHECK(Qor_int_DesfireReadStdDataFile_aes_PK(wrong_key, AID, KEY_NO, FILE_ID, 0, FILE_SIZE,
                                              ENCIPHERED, read, &card_status, &exec_time));
  printf("Wrong key: QOR_OK, but card_status is %s\n", QOR_Status2String(card_status));
  if (card_status == CARD_OPERATION_OK) return EXIT_FAILURE;

  CHECK_BOTH(Qor_int_DesfireReadStdDataFile_aes_PK(app_key, AID, KEY_NO, FILE_ID, 0, FILE_SIZE,
                                                   ENCIPHERED, read, &card_status, &exec_time));
  printf("Right key: %.*s\n", FILE_SIZE, (const char*)read);
  CHECK(ReaderClose());
  return 0;
}
