/* Fetches a page over HTTPS, with a client certificate if one is given. It needs no reader. */
#include <stdio.h>
#include <stdlib.h>

#include <qor/qor.h>

static void check(QOR_STATUS status) {
  if (status == QOR_OK) return;
  fprintf(stderr, "%s\n", QOR_Status2String(status));
  exit(EXIT_FAILURE);
}

/* The library keeps copies, so one buffer serves for every file. */
static uint8_t pem[1 << 20];

static uint32_t read_pem(const char* path) {
  FILE* file = fopen(path, "rb");
  if (!file) {
    perror(path);
    exit(EXIT_FAILURE);
  }
  const size_t size = fread(pem, 1, sizeof pem, file);
  fclose(file);
  return (uint32_t)size;
}

int main(int argc, char** argv) {
  if (argc != 5 && argc != 7) {
    fprintf(stderr, "usage: %s HOST PORT PATH ROOTS.pem [CERTIFICATE.pem KEY.pem]\n", argv[0]);
    return EXIT_FAILURE;
  }
  check(VX_TLS_SetTrustedRoots_PEM(pem, read_pem(argv[4])));
  if (argc == 7) {
    /* For a GIDS card: QOR_TLS_CERTIFICATE_GIDS here, no key, and the PIN in the request. */
    check(VX_TLS_SetClientCertificate(QOR_TLS_CERTIFICATE_PEM, pem, read_pem(argv[5])));
    const uint32_t key_size = read_pem(argv[6]);
    const QOR_STATUS key_status = VX_TLS_SetClientX509PrivateKey_PEM(pem, key_size);
    /* Leave no copy of the key behind. The volatile pointer keeps the compiler from skipping it. */
    for (volatile uint8_t* byte = pem; byte < pem + key_size; ++byte) *byte = 0;
    check(key_status);
  }

  uint8_t* response = NULL;
  uint32_t length = 0;
  const QOR_STATUS status =
      VX_TLS_Request(&response, &length, argv[1], argv[3], (uint16_t)atoi(argv[2]), NULL, 0);
  if (status == QOR_OK) fwrite(response, 1, length, stdout);
  VXFree(response); /* also after a failure */
  check(status);
  return 0;
}
