/* Shows the last digits of a contactless payment card's number, and its newest transaction. */
#include <string.h>

#include "open_reader.h"

#define CONTACTLESS_ENVIRONMENT "2PAY.SYS.DDF01"

int main(int argc, char** argv) {
  open_reader(argc, argv);
  CHECK(SetISO14443_4_Mode());

  char pan[QOR_EMV_PAN_SIZE];
  CHECK(EMV_GetPAN(CONTACTLESS_ENVIRONMENT, pan));
  const size_t digits = strcspn(pan, "f"); /* an odd number of them ends in a filler */
  printf("Card ending in %.4s\n", pan + (digits > 4 ? digits - 4 : 0));

  /* Many cards keep no log. */
  char transaction[QOR_EMV_TRANSACTION_SIZE];
  const QOR_STATUS status = EMV_GetLastTransaction(CONTACTLESS_ENVIRONMENT, transaction);
  puts(status == QOR_OK ? transaction : QOR_Status2String(status));

  CHECK(s_block_deselect(100));
  CHECK(ReaderClose());
  return 0;
}
