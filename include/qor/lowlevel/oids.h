/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Object identifiers, each as its whole DER encoding: 06, a length byte, and that many bytes.
 */
#ifndef QOR_LOWLEVEL_OIDS_H
#define QOR_LOWLEVEL_OIDS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The next eleven identifiers, in their order. */
QOR_API extern const uint8_t *const oids[11];

/** Content types, attributes, extensions and key algorithms. */
QOR_API extern const uint8_t oid_pkcs7_signed_data[11];
QOR_API extern const uint8_t oid_icao_mrtd_security_object[8];
QOR_API extern const uint8_t oid_icao_csca_master_list[8];
QOR_API extern const uint8_t oid_countryName[5];
QOR_API extern const uint8_t oid_x509ext_ski[5];
QOR_API extern const uint8_t oid_x509ext_aki[5];
QOR_API extern const uint8_t oid_pkcs9_message_digest[11];
QOR_API extern const uint8_t oid_pub_key_rsa[11];
QOR_API extern const uint8_t oid_pkcs1_mgf[11];
QOR_API extern const uint8_t oid_pub_key_ecdsa[9];
QOR_API extern const uint8_t oid_ecdsa_prime_field[9];

/** The next seven identifiers, by QOR_HASH_ALGORITHM. */
QOR_API extern const uint8_t *const oids_hash_algs[7];

/** Hash algorithms. */
QOR_API extern const uint8_t oid_sha1[7];
QOR_API extern const uint8_t oid_sha256[11];
QOR_API extern const uint8_t oid_sha384[11];
QOR_API extern const uint8_t oid_sha512[11];
QOR_API extern const uint8_t oid_sha224[11];
QOR_API extern const uint8_t oid_sha512_224[11];
QOR_API extern const uint8_t oid_sha512_256[11];

/** The next thirteen identifiers, by QOR_SIGNATURE_SCHEME. */
QOR_API extern const uint8_t *const oids_signature_schemes[13];

/** Signature schemes. */
QOR_API extern const uint8_t oid_sig_sch_rsa_sha1[11];
QOR_API extern const uint8_t oid_sig_sch_rsa_sha256[11];
QOR_API extern const uint8_t oid_sig_sch_rsa_sha384[11];
QOR_API extern const uint8_t oid_sig_sch_rsa_sha512[11];
QOR_API extern const uint8_t oid_sig_sch_rsa_sha224[11];
QOR_API extern const uint8_t oid_sig_sch_rsa_sha512_224[11];
QOR_API extern const uint8_t oid_sig_sch_rsa_sha512_256[11];
QOR_API extern const uint8_t oid_sig_sch_rsa_pss[11];
QOR_API extern const uint8_t oid_sig_sch_ecdsa_with_sha1[9];
QOR_API extern const uint8_t oid_sig_sch_ecdsa_with_sha256[10];
QOR_API extern const uint8_t oid_sig_sch_ecdsa_with_sha384[10];
QOR_API extern const uint8_t oid_sig_sch_ecdsa_with_sha512[10];
QOR_API extern const uint8_t oid_sig_sch_ecdsa_with_sha224[10];

/** The next 34 identifiers, by curve index. */
QOR_API extern const uint8_t *const oids_ecc_curves[34];

/** The supported curves. */
QOR_API extern const uint8_t oid_ecc_secp112r1[7];
QOR_API extern const uint8_t oid_ecc_secp112r2[7];
QOR_API extern const uint8_t oid_ecc_secp128r1[7];
QOR_API extern const uint8_t oid_ecc_secp128r2[7];
QOR_API extern const uint8_t oid_ecc_secp160r1[7];
QOR_API extern const uint8_t oid_ecc_secp160r2[7];
QOR_API extern const uint8_t oid_ecc_secp160k1[7];
QOR_API extern const uint8_t oid_ecc_secp192r1[10];
QOR_API extern const uint8_t oid_ecc_prime192v2[10];
QOR_API extern const uint8_t oid_ecc_prime192v3[10];
QOR_API extern const uint8_t oid_ecc_secp192k1[7];
QOR_API extern const uint8_t oid_ecc_secp224r1[7];
QOR_API extern const uint8_t oid_ecc_secp224k1[7];
QOR_API extern const uint8_t oid_ecc_secp256r1[10];
QOR_API extern const uint8_t oid_ecc_secp256k1[7];
QOR_API extern const uint8_t oid_ecc_secp384r1[7];
QOR_API extern const uint8_t oid_ecc_secp521r1[7];
QOR_API extern const uint8_t oid_ecc_prime239v1[10];
QOR_API extern const uint8_t oid_ecc_prime239v2[10];
QOR_API extern const uint8_t oid_ecc_prime239v3[10];
QOR_API extern const uint8_t oid_ecc_brainpoolP160r1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP192r1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP224r1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP256r1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP320r1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP384r1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP512r1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP160t1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP192t1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP224t1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP256t1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP320t1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP384t1[11];
QOR_API extern const uint8_t oid_ecc_brainpoolP512t1[11];

/** SEC 2's binary curves. Keys on them are not supported. */
QOR_API extern const uint8_t oid_ecc_sect113r1[7];
QOR_API extern const uint8_t oid_ecc_sect113r2[7];
QOR_API extern const uint8_t oid_ecc_sect131r1[7];
QOR_API extern const uint8_t oid_ecc_sect131r2[7];
QOR_API extern const uint8_t oid_ecc_sect163k1[7];
QOR_API extern const uint8_t oid_ecc_sect163r1[7];
QOR_API extern const uint8_t oid_ecc_sect163r2[7];
QOR_API extern const uint8_t oid_ecc_sect193r1[7];
QOR_API extern const uint8_t oid_ecc_sect193r2[7];
QOR_API extern const uint8_t oid_ecc_sect233k1[7];
QOR_API extern const uint8_t oid_ecc_sect233r1[7];
QOR_API extern const uint8_t oid_ecc_sect239k1[7];
QOR_API extern const uint8_t oid_ecc_sect283k1[7];
QOR_API extern const uint8_t oid_ecc_sect283r1[7];
QOR_API extern const uint8_t oid_ecc_sect409k1[7];
QOR_API extern const uint8_t oid_ecc_sect409r1[7];
QOR_API extern const uint8_t oid_ecc_sect571k1[7];
QOR_API extern const uint8_t oid_ecc_sect571r1[7];

QOR_END_DECLS

#endif
