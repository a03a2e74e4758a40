// Every object identifier once, as X(name, content bytes...). An arc below 128 is its own byte.
//
// These are macros because each identifier is needed twice: as an exported C array, and as a
// constant for our own use, which a host that defines the same name cannot replace.
#pragma once

// clang-format off
#define QOR_OIW 0x2B, 0x0E, 0x03, 0x02                                // 1.3.14.3.2
// The first byte joins two arcs as 40 * first + second, here 40 + 2 = 0x2A. A larger arc is cut
// into groups of seven bits, highest first, with the top bit set on all but the last byte: 840 = 6
// * 128 + 72 gives 86 48, and 113549 = 6 * 16384 + 119 * 128 + 13 gives 86 F7 0D.
#define QOR_PKCS 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01             // 1.2.840.113549.1
// 10045 = 78 * 128 + 61, so CE 3D. The lists append the remaining arcs: 3, 1, 7 completes
// secp256r1, with eight content bytes in all.
#define QOR_X962 0x2A, 0x86, 0x48, 0xCE, 0x3D                         // 1.2.840.10045
// After 1.3, which is 0x2B, each arc fits in one byte. The appended arc is odd for an r1 curve,
// and the next even number is its t1 twin: 7 and 8 for the two curves of 256 bits.
#define QOR_BRAINPOOL 0x2B, 0x24, 0x03, 0x03, 0x02, 0x08, 0x01, 0x01  // 1.3.36.3.3.2.8.1.1
// 132 = 128 + 4 takes two bytes, 81 04, and the 0 is an arc of its own that needs its byte too.
// secp384r1 appends 34, so its content is 2B 81 04 00 22.
#define QOR_SECG 0x2B, 0x81, 0x04, 0x00                               // 1.3.132.0
// Under a first arc of 2 the second is added to 80, so 2.5 is the one byte 0x55, and countryName
// is 55 04 06.
#define QOR_X500 0x55                                                 // 2.5
// 80 + 16 = 0x60, then 840 as in QOR_PKCS, and 101 = 0x65 in a single byte. The arc that
// QOR_HASH_OIDS appends equals the hash number, from 1 for SHA-256 to 6 for SHA-512/256.
#define QOR_NIST_HASH 0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02  // 2.16.840.1.101.3.4.2
// 80 + 23 = 0x67, and 136 = 128 + 8 gives 81 08.
#define QOR_ICAO 0x67, 0x81, 0x08, 0x01, 0x01                         // 2.23.136.1.1

// In the order of the exported table `oids`.
#define QOR_GENERAL_OIDS(X) \
  X(pkcs7_signed_data, QOR_PKCS, 7, 2) \
  X(icao_mrtd_security_object, QOR_ICAO, 1) \
  X(icao_csca_master_list, QOR_ICAO, 2) \
  X(countryName, QOR_X500, 4, 6) \
  X(x509ext_ski, QOR_X500, 29, 14) \
  X(x509ext_aki, QOR_X500, 29, 35) \
  X(pkcs9_message_digest, QOR_PKCS, 9, 4) \
  X(pub_key_rsa, QOR_PKCS, 1, 1) \
  X(pkcs1_mgf, QOR_PKCS, 1, 8) \
  X(pub_key_ecdsa, QOR_X962, 2, 1) \
  X(ecdsa_prime_field, QOR_X962, 1, 1)

// By hash algorithm number.
#define QOR_HASH_OIDS(X) \
  X(sha1, QOR_OIW, 26) \
  X(sha256, QOR_NIST_HASH, 1) \
  X(sha384, QOR_NIST_HASH, 2) \
  X(sha512, QOR_NIST_HASH, 3) \
  X(sha224, QOR_NIST_HASH, 4) \
  X(sha512_224, QOR_NIST_HASH, 5) \
  X(sha512_256, QOR_NIST_HASH, 6)

// By signature-scheme number.
#define QOR_SCHEME_OIDS(X) \
  X(sig_sch_rsa_sha1, QOR_PKCS, 1, 5) \
  X(sig_sch_rsa_sha256, QOR_PKCS, 1, 11) \
  X(sig_sch_rsa_sha384, QOR_PKCS, 1, 12) \
  X(sig_sch_rsa_sha512, QOR_PKCS, 1, 13) \
  X(sig_sch_rsa_sha224, QOR_PKCS, 1, 14) \
  X(sig_sch_rsa_sha512_224, QOR_PKCS, 1, 15) \
  X(sig_sch_rsa_sha512_256, QOR_PKCS, 1, 16) \
  X(sig_sch_rsa_pss, QOR_PKCS, 1, 10) \
  X(sig_sch_ecdsa_with_sha1, QOR_X962, 4, 1) \
  X(sig_sch_ecdsa_with_sha256, QOR_X962, 4, 3, 2) \
  X(sig_sch_ecdsa_with_sha384, QOR_X962, 4, 3, 3) \
  X(sig_sch_ecdsa_with_sha512, QOR_X962, 4, 3, 4) \
  X(sig_sch_ecdsa_with_sha224, QOR_X962, 4, 3, 1)

// By curve index.
#define QOR_CURVE_OIDS(X) \
  X(ecc_secp112r1, QOR_SECG, 6) \
  X(ecc_secp112r2, QOR_SECG, 7) \
  X(ecc_secp128r1, QOR_SECG, 28) \
  X(ecc_secp128r2, QOR_SECG, 29) \
  X(ecc_secp160r1, QOR_SECG, 8) \
  X(ecc_secp160r2, QOR_SECG, 30) \
  X(ecc_secp160k1, QOR_SECG, 9) \
  X(ecc_secp192r1, QOR_X962, 3, 1, 1) \
  X(ecc_prime192v2, QOR_X962, 3, 1, 2) \
  X(ecc_prime192v3, QOR_X962, 3, 1, 3) \
  X(ecc_secp192k1, QOR_SECG, 31) \
  X(ecc_secp224r1, QOR_SECG, 33) \
  X(ecc_secp224k1, QOR_SECG, 32) \
  X(ecc_secp256r1, QOR_X962, 3, 1, 7) \
  X(ecc_secp256k1, QOR_SECG, 10) \
  X(ecc_secp384r1, QOR_SECG, 34) \
  X(ecc_secp521r1, QOR_SECG, 35) \
  X(ecc_prime239v1, QOR_X962, 3, 1, 4) \
  X(ecc_prime239v2, QOR_X962, 3, 1, 5) \
  X(ecc_prime239v3, QOR_X962, 3, 1, 6) \
  X(ecc_brainpoolP160r1, QOR_BRAINPOOL, 1) \
  X(ecc_brainpoolP192r1, QOR_BRAINPOOL, 3) \
  X(ecc_brainpoolP224r1, QOR_BRAINPOOL, 5) \
  X(ecc_brainpoolP256r1, QOR_BRAINPOOL, 7) \
  X(ecc_brainpoolP320r1, QOR_BRAINPOOL, 9) \
  X(ecc_brainpoolP384r1, QOR_BRAINPOOL, 11) \
  X(ecc_brainpoolP512r1, QOR_BRAINPOOL, 13) \
  X(ecc_brainpoolP160t1, QOR_BRAINPOOL, 2) \
  X(ecc_brainpoolP192t1, QOR_BRAINPOOL, 4) \
  X(ecc_brainpoolP224t1, QOR_BRAINPOOL, 6) \
  X(ecc_brainpoolP256t1, QOR_BRAINPOOL, 8) \
  X(ecc_brainpoolP320t1, QOR_BRAINPOOL, 10) \
  X(ecc_brainpoolP384t1, QOR_BRAINPOOL, 12) \
  X(ecc_brainpoolP512t1, QOR_BRAINPOOL, 14)

// Exported only: keys on these curves are not supported.
#define QOR_BINARY_CURVE_OIDS(X) \
  X(ecc_sect113r1, QOR_SECG, 4) \
  X(ecc_sect113r2, QOR_SECG, 5) \
  X(ecc_sect131r1, QOR_SECG, 22) \
  X(ecc_sect131r2, QOR_SECG, 23) \
  X(ecc_sect163k1, QOR_SECG, 1) \
  X(ecc_sect163r1, QOR_SECG, 2) \
  X(ecc_sect163r2, QOR_SECG, 15) \
  X(ecc_sect193r1, QOR_SECG, 24) \
  X(ecc_sect193r2, QOR_SECG, 25) \
  X(ecc_sect233k1, QOR_SECG, 26) \
  X(ecc_sect233r1, QOR_SECG, 27) \
  X(ecc_sect239k1, QOR_SECG, 3) \
  X(ecc_sect283k1, QOR_SECG, 16) \
  X(ecc_sect283r1, QOR_SECG, 17) \
  X(ecc_sect409k1, QOR_SECG, 36) \
  X(ecc_sect409r1, QOR_SECG, 37) \
  X(ecc_sect571k1, QOR_SECG, 38) \
  X(ecc_sect571r1, QOR_SECG, 39)

// clang-format on
