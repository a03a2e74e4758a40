#!/usr/bin/env python3
"""Makes the files of this folder: a passport of Utopia, its trust anchors, and forgeries.

Every key, certificate and signature comes from the openssl command. The keys are thrown away, so
each run gives other bytes; the tests do not depend on them, nor on the certificates' dates.
"""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
MRZ = "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<" "L898902C<3UTO0008062F3406234ZE184226B<<<<<12"
HASH_OIDS = {"sha1": "2B0E03021A", "sha256": "608648016503040201", "sha384": "608648016503040202",
             "sha512": "608648016503040203"}
RSA = ["-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048"]
P256 = ["-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256"]
BRAINPOOL = ["-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:brainpoolP256r1",
             "-pkeyopt", "ec_param_enc:explicit"]
PSS = ["rsa_padding_mode:pss", "rsa_pss_saltlen:32"]


def openssl(*arguments, stdin=b""):
    return subprocess.run(["openssl", *arguments], input=stdin, stdout=subprocess.PIPE,
                          check=True).stdout


def each(option, values):
    return [word for value in values for word in (option, value)]


def tlv(tag, *parts):
    value = b"".join(parts)
    size = len(value).to_bytes(2, "big").lstrip(b"\0") or b"\0"
    long_form = bytes([0x80 + len(size)]) if len(value) > 127 else b""
    return bytes.fromhex(tag) + long_form + size + value


def children(element):
    """The elements inside one that has a one-byte tag."""
    def split(data):
        start = 2 + (data[1] - 0x80 if data[1] > 0x80 else 0)
        return start, start + (int.from_bytes(data[2:start], "big") if start > 2 else data[1])

    rest, found = element[split(element)[0]:], []
    while rest:
        found.append(rest[:split(rest)[1]])
        rest = rest[len(found[-1]):]
    return found


def counting(size):
    return bytes(index % 251 for index in range(size))


def save(path, contents):
    (HERE / path).parent.mkdir(exist_ok=True)
    (HERE / path).write_bytes(contents)


def certificate(name, subject, key_id, key=None, issuer=None, same_key_as=None, options=()):
    """Leaves NAME.key and NAME.pem in the working folder, and returns the DER."""
    pem = openssl("genpkey", "-quiet", *key) if key else Path(same_key_as + ".key").read_bytes()
    Path(name + ".key").write_bytes(pem)
    extensions = [f"subjectKeyIdentifier={key_id * 20}", "authorityKeyIdentifier=keyid:always"]
    signer = ["-CA", issuer + ".pem", "-CAkey", issuer + ".key"] if issuer else []
    openssl("req", "-x509", "-new", "-config", os.devnull, "-key", name + ".key", "-days", "3650",
            "-subj", "/C=UT/CN=" + subject, "-out", name + ".pem", *signer,
            *each("-addext", extensions), *each("-sigopt", options))
    return openssl("x509", "-in", name + ".pem", "-outform", "DER")


def sign(content, content_type, signer, options=()):
    signed = openssl("cms", "-sign", "-binary", "-nodetach", "-nosmimecap", "-outform", "DER",
                     "-md", "sha256", "-econtent_type", content_type, "-signer", signer + ".pem",
                     "-inkey", signer + ".key", *each("-keyopt", options), stdin=content)
    # openssl calls the signer's algorithm rsaEncryption; documents say sha256WithRSAEncryption.
    before, found, after = signed.rpartition(bytes.fromhex("2A864886F70D010101 0500 0482"))
    return before + bytes.fromhex("2A864886F70D01010B 0500 0482") + after if found else signed


def security_object(groups, signer, algorithm="sha256", options=(), hash_size=None):
    hashes = [tlv("30", tlv("02", bytes([number])),
                  tlv("04", hashlib.new(algorithm, contents).digest()[:hash_size]))
              for number, contents in groups.items()]
    lds = tlv("30", tlv("02", b"\0"), tlv("30", tlv("06", bytes.fromhex(HASH_OIDS[algorithm]))),
              tlv("30", *hashes))
    return tlv("77", sign(lds, "2.23.136.1.1.1", signer, options))


def with_certificates(sod, *certificates):
    content_type, content = children(children(sod)[0])
    fields = children(children(content)[0])
    fields[3] = tlv("A0", *certificates) if certificates else b""
    return tlv("77", tlv("30", content_type, tlv("A0", tlv("30", *fields))))


def make_chip():
    record = b"FAC\x00010\0" + bytes(6) + bytes(20) + bytes(12) + counting(300)
    face = tlv("7F60", tlv("A1", bytes.fromhex("87020101 88020008")), tlv("5F2E", record))
    groups = {1: tlv("61", tlv("5F1F", MRZ.encode())),
              2: tlv("75", tlv("7F61", tlv("02", b"\1"), face)),
              3: tlv("63", b"fingerprints"),
              11: tlv("6B", tlv("5C", b"\x5F\x11"), tlv("5F11", b"ZENITH")),
              14: tlv("6E", tlv("31"))}
    for number, contents in groups.items():
        save(f"chip/dg{number}.der", contents)
    save("chip/com.der", tlv("60", tlv("5F01", b"0107"), tlv("5F36", b"040000"),
                             tlv("5C", bytes(contents[0] for contents in groups.values()))))
    return groups


def make_anchors():
    rsa = certificate("rsa", "CSCA RSA", "C1", RSA)
    pss = certificate("pss", "CSCA PSS", "C2", RSA, options=PSS)
    brainpool = certificate("brainpool", "CSCA Brainpool", "C3", BRAINPOOL)
    link = certificate("link", "CSCA RSA", "C1", issuer="pss", same_key_as="rsa")
    save("csca/rsa.pem", Path("rsa.pem").read_bytes())
    save("csca/pss.der", pss)
    save("csca/brainpool.der", brainpool)
    save("anchors/link.der", link)
    save("anchors/other_key_id.der", certificate("renewed", "CSCA RSA", "C4", P256))
    save("anchors/other_name.der", certificate("renamed", "CSCA", "C1", P256))
    save("anchors/broken_root.der", rsa[:-1] + bytes([rsa[-1] ^ 1]))
    roots = tlv("30", tlv("02", b"\0"), tlv("31", link, pss, rsa, brainpool))
    save("anchors/roots.ml", sign(roots, "2.23.136.1.1.2", "renewed"))


def make_documents(groups):
    signer = certificate("ds", "DS", "D1", RSA, "rsa")
    certificate("ds_pss", "DS", "D2", RSA, "pss", options=PSS)
    certificate("ds_brainpool", "DS", "D3", BRAINPOOL, "brainpool")
    certificate("ds_p256", "DS", "D4", P256, "rsa")
    genuine = security_object(groups, "ds")
    least = {1: groups[1], 2: groups[2]}
    save("chip/sod.der", genuine)
    save("sod/pss.der", security_object(groups, "ds_pss", "sha512", PSS))
    save("sod/brainpool.der", security_object(groups, "ds_brainpool", "sha384"))
    save("sod/two_groups.der", security_object(least, "ds_p256", "sha1"))
    save("sod/large_dg7.der", security_object(least | {7: tlv("67", counting(65535))}, "ds_p256"))
    save("sod/short_hashes.der", security_object(groups, "ds_p256", hash_size=20))
    save("sod/no_dg2.der", security_object({1: groups[1]}, "ds_p256"))
    save("sod/no_certificate.der", with_certificates(genuine))

    # The forger changes the name, and has keys of his own under the real CSCA's name.
    changed = groups[1].replace(b"ANNA", b"EMMA")
    certificate("fake", "CSCA RSA", "C1", RSA)
    forger = certificate("forger", "DS", "D1", RSA, "fake")
    forged = security_object(groups | {1: changed}, "forger")
    save("forged/dg1.der", changed)
    save("forged/new_hash.der", genuine.replace(hashlib.sha256(groups[1]).digest(),
                                                hashlib.sha256(changed).digest()))
    save("forged/own_signer.der", forged)
    save("forged/own_then_real_signer.der", with_certificates(forged, forger, signer))
    save("forged/real_then_own_signer.der", with_certificates(forged, signer, forger))


with tempfile.TemporaryDirectory() as folder:
    os.chdir(folder)
    make_anchors()
    make_documents(make_chip())
