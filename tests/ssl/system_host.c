/* Links libqor and libssl, and must get the system's error() and SSL_* functions. */
#include <error.h>
#include <openssl/ssl.h>
#include <stdio.h>

#include <qor/tls.h>

int main(void) {
  error(0, 0, "a %s", "warning");
  SSL_CTX* settings = SSL_CTX_new(TLS_client_method());
  SSL* connection = SSL_new(settings);
  if (SSL_get_error(connection, 1) == SSL_ERROR_NONE && SSL_get_SSL_CTX(connection) == settings) {
    puts("libssl answered");
  }
  SSL_free(connection);
  SSL_CTX_free(settings);
  return (int)VX_TLS_SetTrustedRoots_PEM(NULL, 0);
}
