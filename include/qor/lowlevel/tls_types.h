/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The types and codes of the TLS 1.2 client.
 *
 * Its functions do not return a QOR_STATUS. Unless a comment says otherwise, they give a count or
 * a negative QOR_TLS_ERROR, and a null context gives -1, or 0 or null where the answer is a truth
 * value or a pointer. One thread may use a context at a time.
 */
#ifndef QOR_LOWLEVEL_TLS_TYPES_H
#define QOR_LOWLEVEL_TLS_TYPES_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** One connection. */
typedef struct tls_context tls_context;

/** A finite-field Diffie-Hellman key. It belongs to a context. */
typedef struct QOR_TLS_DH_KEY QOR_TLS_DH_KEY;

enum QOR_TLS_ERROR {
  QOR_TLS_FAILED = -1,                   /**< a missing argument, key or secret */
  QOR_TLS_MALFORMED = -2,                /**< also a wrong signature on the key exchange */
  QOR_TLS_UNKNOWN_TYPE = -3,             /**< of a record or a handshake message */
  QOR_TLS_BAD_VERSION = -4,
  QOR_TLS_INSECURE = -5,                 /**< a suite we cannot run, or a small DH group */
  QOR_TLS_UNEXPECTED = -6,               /**< not allowed in this state */
  QOR_TLS_COMPRESSED = -8,
  QOR_TLS_NO_MEMORY = -9,
  QOR_TLS_NOT_VERIFIED = -10,            /**< a wrong Finished or renegotiation_info */
  QOR_TLS_BAD_RECORD_MAC = -11,
  QOR_TLS_FATAL_ALERT = -12,             /**< from the server: see tls_remote_error() */
  QOR_TLS_BROKEN = -13,                  /**< the context has failed or been closed */
  QOR_TLS_BAD_CERTIFICATE = -14,
  QOR_TLS_UNSUPPORTED_CERTIFICATE = -15,
  QOR_TLS_NOT_SUPPORTED = -17
};

/** A record or a bare handshake message that is being put together. */
typedef struct tls_packet {
  uint8_t *buffer; /**< its bytes may be changed in place */
  uint32_t length;
  uint32_t capacity;
  uint8_t broken;       /**< it could not grow or be finished, and will not be sent */
  tls_context *context; /**< may be null */
} tls_packet;

/** The signature and key algorithms of a certificate. 0 is any other. */
enum QOR_TLS_ALGORITHM {
  QOR_TLS_RSA = 1,
  QOR_TLS_RSA_MD5 = 4,
  QOR_TLS_RSA_SHA1 = 5,
  QOR_TLS_RSA_SHA256 = 11,
  QOR_TLS_RSA_SHA384 = 12,
  QOR_TLS_RSA_SHA512 = 13,
  QOR_TLS_ECDSA_SHA256 = 14,
  QOR_TLS_EC = 17
};

typedef struct QOR_TLS_BYTES {
  uint8_t *data;
  uint32_t length;
} QOR_TLS_BYTES;

typedef struct QOR_TLS_NAME {
  char *country;
  char *state;
  char *locality;
  char *organisation;
  char *common_name;
} QOR_TLS_NAME;

/**
 * A certificate or a private key. Only the library makes one, and it owns all that the fields point
 * to. Whatever was missing or unreadable is null or 0.
 */
typedef struct tls_certificate {
  uint16_t version; /**< as encoded: 2 for X.509 v3 */
  uint32_t signature_algorithm;
  uint32_t key_algorithm;
  uint32_t curve; /**< 21, 23, 24 and 25 are P-224, P-256, P-384 and P-521 */
  QOR_TLS_BYTES exponent;
  QOR_TLS_BYTES public_key; /**< the modulus or the point */
  QOR_TLS_BYTES private_key;
  QOR_TLS_NAME issuer;
  char *not_before; /**< YYYYMMDDHHMMSSZ */
  char *not_after;
  QOR_TLS_NAME subject;
  char **alternative_names; /**< the DNS names */
  uint16_t alternative_name_count;
  char *ocsp;
  QOR_TLS_BYTES serial;
  QOR_TLS_BYTES signature;
  QOR_TLS_BYTES tbs_hash; /**< the digest that the signature covers */
  QOR_TLS_BYTES der;      /**< the SubjectPublicKeyInfo, or the private key */
  QOR_TLS_BYTES raw;      /**< the whole certificate, if it came from the server */
  bool is_ca;             /**< by its basic constraints, and its key usage if it has one */
  bool self_issued;
  uint32_t max_path_length; /**< of a CA; UINT32_MAX for no limit */
  bool for_servers;         /**< by its extended key usage, if it has one */
  bool for_key_exchange;    /**< by its key usage, if it has one: signing, encryption or agreement */
} tls_certificate;

#define QOR_TLS_ACCEPT 255

/**
 * Judges the server's chain, which starts with its own certificate and may be empty. Returns
 * QOR_TLS_ACCEPT, or the number of the fatal alert to send. tls_default_verify() is one.
 */
typedef int (*QOR_TLS_CHAIN_CHECK)(tls_context *context, tls_certificate **chain, int count);

QOR_END_DECLS

#endif
