/* Links libqor-ssl, and must get its functions. */
#include <qor/ssl/wrapper.h>

int main(void) {
  tls_context* ssl = SSL_CTX_new(SSLv3_client_method());
  const int roots = SSL_CTX_root_ca(ssl, "/no/such/file");
  SSL_free(ssl);
  if (roots < 0) error("giving up");
  return 0;
}
