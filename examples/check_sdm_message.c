/* Checks the URL that an NTAG 424 DNA gives at a tap, as a web server would. It needs no reader.
 *
 *   check_sdm_message URL META_READ_KEY FILE_READ_KEY
 *
 * The keys are 32 hex digits. The tag is set up to mirror its encrypted PICC data after "e=" and a
 * MAC of no further input after "c=": https://example.com/tap?e=EF96...1E88&c=94EED9EE65337086
 */
#include <stdio.h>
#include <string.h>

#include <qor/qor.h>

/* Reads `size` bytes from the hex digits that follow `label` in `text`. */
static bool read_hex(const char* text, const char* label, uint8_t* bytes, size_t size) {
  const char* digits = strstr(text, label);
  if (!digits) return false;
  digits += strlen(label);
  if (strspn(digits, "0123456789ABCDEFabcdef") != 2 * size) return false;
  for (size_t i = 0; i < size; ++i) sscanf(digits + 2 * i, "%2hhx", &bytes[i]);
  return true;
}

int main(int argc, char** argv) {
  uint8_t picc_data[16], mac[8], meta_read_key[16], file_read_key[16];
  if (argc != 4 || !read_hex(argv[1], "?e=", picc_data, sizeof picc_data) ||
      !read_hex(argv[1], "&c=", mac, sizeof mac) ||
      !read_hex(argv[2], "", meta_read_key, sizeof meta_read_key) ||
      !read_hex(argv[3], "", file_read_key, sizeof file_read_key)) {
    fprintf(stderr, "usage: %s URL META_READ_KEY FILE_READ_KEY\n", argv[0]);
    return 2;
  }

  /* Any 16 bytes decipher to some UID and counter. Only the MAC shows that they are a tag's. */
  uint8_t picc_tag, uid[7];
  uint32_t counter;
  if (nt4h_decrypt_picc_data(picc_data, meta_read_key, &picc_tag, uid, &counter) != QOR_OK ||
      nt4h_check_sdm_mac(counter, uid, file_read_key, NULL, 0, mac) != QOR_OK) {
    fprintf(stderr, "Not a genuine message\n");
    return 1;
  }

  /* A copied URL passes too. A server keeps each tag's last counter, and wants a higher one. */
  printf("Genuine: tap %lu of tag ", (unsigned long)counter);
  for (size_t i = 0; i < sizeof uid; ++i) printf("%02X", uid[i]);
  printf("\n");
  return 0;
}
