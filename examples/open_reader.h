/* What the examples share: they are all run as PROGRAM PORT [OPEN_ARGUMENT]. */
#ifndef EXAMPLES_OPEN_READER_H
#define EXAMPLES_OPEN_READER_H

#include <stdio.h>
#include <stdlib.h>

#include <qor/qor.h>

/* Ends the program when a call fails. */
#define CHECK(call) check_status(#call, call)

static inline void check_status(const char* call, QOR_STATUS status) {
  if (status == QOR_OK) return;
  fprintf(stderr, "%s: %s\n", call, QOR_Status2String(status));
  exit(EXIT_FAILURE);
}

static inline void open_reader(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s PORT [OPEN_ARGUMENT]\n", argv[0]);
    exit(EXIT_FAILURE);
  }
  CHECK(ReaderOpenEx(QOR_SPEED_AUTO, argv[1], QOR_PORT_AUTO, argc > 2 ? argv[2] : NULL));
}

static inline void print_hex(const char* label, const uint8_t* bytes, size_t count) {
  printf("%s", label);
  for (size_t i = 0; i < count; ++i) printf(" %02X", bytes[i]);
  printf("\n");
}

#endif
