/*
 * Reads a passport, prints it as JSON, and says whether it is genuine. The root certificates of the
 * states that you trust go into ./csca, as certificate files or master lists.
 *
 *   read_passport PORT [OPEN_ARGUMENT] DOCUMENT_NUMBER DATE_OF_BIRTH DATE_OF_EXPIRY
 *
 * The dates are YYMMDD, as in the two lines at the foot of the photo page.
 */
#include "open_reader.h"

int main(int argc, char** argv) {
  static char json[41000];
  uint32_t length = sizeof json;

  if (argc < 5) {
    fprintf(stderr, "usage: %s PORT [OPEN_ARGUMENT] DOCUMENT_NUMBER DATE_OF_BIRTH DATE_OF_EXPIRY\n",
            argv[0]);
    return EXIT_FAILURE;
  }
  open_reader(argc - 3, argv);
  CHECK(SetISO14443_4_Mode());
  CHECK(MRTD_SessionInit(argv[argc - 3], argv[argc - 2], argv[argc - 1]));
  const QOR_STATUS status = MRTD_ReadDocumentData(json, &length);
  MRTD_SessionClose();
  ReaderClose();

  /* A forgery has a description too. The status alone says whether to believe it. */
  if (json[0] != '\0') puts(json);
  if (status != QOR_OK) {
    printf("NOT CONFIRMED: %s\n", QOR_Status2String(status));
    return EXIT_FAILURE;
  }
  puts("Genuine.");
  return EXIT_SUCCESS;
}
