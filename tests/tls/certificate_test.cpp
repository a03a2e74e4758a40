/*
 * Checks how certificates and keys are parsed, described, matched with host names, judged as
 * chains and loaded into a context. issue() makes a Party with its certificate and key, parse()
 * turns the DER into an owned object, and verify() runs a chain, leaf first, against a set of
 * roots in a client of its own. The chain tests are tables of chains with the verdict number that
 * each must give. The last tests call the PEM, Base64 and DER helpers directly, with inputs short
 * enough to follow by hand.
 */
#include "support/pki.hpp"
#include "tls/client.hpp"

namespace qor::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using Parsed = std::unique_ptr<tls_certificate, decltype(&tls_destroy_certificate)>;

// The result must not point into the DER, as some tests pass that of a temporary Party and read
// the certificate afterwards. The mode is 0 for certificates and -1 for private keys.
Parsed parse(const Data& der, tls_context* context = nullptr, int mode = 0) {
  return {asn1_parse(context, der.data(), size_of(der), mode), tls_destroy_certificate};
}

// The buffer is filled with x rather than zeros, so that a text without its terminator would show
// stray characters.
std::string description(const Parsed& certificate, int size = 4000) {
  std::string buffer(size, 'x');
  return tls_certificate_to_string(certificate.get(), buffer.data(), size);
}

// adopt() takes the length by reference, so it sees the value that tls_pem_decode() sets, in
// whatever order the arguments are evaluated. An empty block and an index past the last both give
// empty data.
Data block(const Data& pem, int index) {
  uint32_t length = 0;
  return adopt(tls_pem_decode(pem.data(), size_of(pem), index, &length), length);
}

int verify(const std::vector<Party>& chain, const std::vector<Party>& roots) {
  Client tls;
  // The chains in the tables all start with a certificate for this name, so a mismatch of names
  // never explains a verdict there.
  tls_sni_set(tls, "door.example");
  for (const Party& one : roots)
    tls_load_root_certificates(tls, one.pem().data(), size_of(one.pem()));
  // Owns the certificates until the function returns, while links holds bare pointers to them.
  // When this vector grows it moves the owners and not the certificates, so the pointers stay
  // good.
  std::vector<Parsed> owners;
  std::vector<tls_certificate*> links;
  for (const Party& one : chain) links.push_back(owners.emplace_back(parse(one.der())).get());
  return tls_default_verify(tls, links.data(), static_cast<int>(links.size()));
}

TEST(Certificates, AreReadAndDescribed) {
  // A two-digit year from 50 on belongs to the 1900s and a lower one to the 2000s: 500102030405Z
  // is read as 1950, and the 491231235959Z further down as 2049. The end date here has a
  // four-digit year, which is kept as it is.
  const Party party = issue({"door.example",
                             server().key,
                             &root(),
                             {"subjectAltName=DNS:a.example,IP:10.0.0.1,DNS:*.b.example",
                              "authorityInfoAccess=caIssuers;URI:http://ca,OCSP;URI:http://ocsp"},
                             "500102030405Z",
                             "20510102030405Z",
                             "SHA384"});
  const Parsed certificate = parse(party.der());
  const std::string lines = description(certificate);
  EXPECT_THAT(lines, StartsWith("X.509v3 certificate\n"
                                "  Issued by: [NO]Tests (Test root)\n"
                                "  Issued to: [NO]Tests (Troms, Senja)\n"
                                "  Subject: door.example\n"
                                "  Validity: 19500102030405Z - 20510102030405Z\n"
                                "  OCSP: http://ocsp\n"
                                "  Serial number: 1234\n"
                                "  Alternative subjects: a.example, *.b.example\n"
                                "  Key (2048 bits, RSA_SIGN_RSA):\n"));
  // 2048 bits are 256 bytes, hence 512 hex digits for the key and again for the signature, which
  // ends the text.
  EXPECT_THAT(
      lines, ::testing::ContainsRegex(
                 "\n[0-9a-f]{512}\n  Signature \\(2048 bits, RSA_SIGN_SHA384\\):\n[0-9a-f]{512}$"));
  EXPECT_EQ(hex(tls::view(certificate->exponent)), "01 00 01");
  // Six bytes hold five characters and the terminator, so a text that is too long is cut and still
  // terminated.
  EXPECT_EQ(description(certificate, 6), "X.509");

  const Parsed old =
      parse(issue({"old", p256_key(), nullptr, {}, {}, "491231235959Z", "SHA256", 1}).der());
  EXPECT_THAT(description(old), StartsWith("X.509v1 certificate\n  Issued by: [NO]Tests (old)"));
  EXPECT_THAT(description(old), HasSubstr("EC_PUBLIC_KEY EC_secp256r1__):\n04"));
  EXPECT_STREQ(old->not_after, "20491231235959Z");

  // A certificate that breaks off still gives an object, not a null pointer, and its description
  // and validity tell that it is unusable.
  const Parsed cut = parse(slice(party.der(), 0, 300));
  EXPECT_EQ(description(cut), "Empty ASN1 file");
  EXPECT_EQ(tls_certificate_is_valid(cut.get()), 46);
}

TEST(Certificates, AnRsaAlgorithmThatWeLackBreaksTheContext) {
  Client tls;
  // The parsed certificate is dropped at once, because the outcome is recorded in the context.
  parse(issue({"x", server().key, &root(), {}, {}, {}, "SHA224"}).der(), tls);
  EXPECT_EQ(tls_is_broken(tls), 1);
}

TEST(Certificates, HostNamesMatchWholeAndWithoutCase) {
  // A star must be the whole first label, stands for exactly one label that is not empty, and
  // needs at least two labels after it. So *.example.org takes door.EXAMPLE.org, but not
  // a.b.example.org, where it would have to cover two labels, and *.org takes nothing. A missing
  // name matches only an empty host.
  const std::tuple<const char*, const char*, int> rows[] = {
      {"door.example", "DOOR.Example", 0},
      {"*.Example.org", "door.EXAMPLE.org", 0},
      {"*.example.org", "example.org", 0},
      {nullptr, "", 0},
      {"*.example.org", "a.b.example.org", 42},
      {"*.example.org", "a.example.org.evil.net", 42},
      {"*.example.org", "evilexample.org", 42},
      {"*.example.org", ".example.org", 42},
      {"*example.org", "evilexample.org", 42},
      {"d*.example.org", "door.example.org", 42},
      {"a.*.org", "a.example.org", 42},
      {"*", "door", 42},
      {"*.org", "example.org", 42},
      {"*.org", "org", 42},
      {"*.", "door.", 42},
      {"door.example", "door.example.org", 42},
      {nullptr, "door", 42},
  };
  for (const auto& [name, host, verdict] : rows) {
    EXPECT_EQ(tls_certificate_valid_subject_name(name, host), verdict) << host;
  }
}

TEST(Certificates, ANameWithAZeroByteMatchesNothing) {
  // The length of 18 is given because the string would otherwise end at the zero byte, after the
  // 12 characters of bank.example. A comparison that stopped there too would take this certificate
  // for that host.
  const Parsed forged =
      parse(issue({std::string{"bank.example\0.evil", 18},
                   server().key,
                   &root(),
                   {"subjectAltName=DER:30:0D:82:06:61:2E:62:00:2E:63:82:03:78:2E:79"}})
                .der());
  EXPECT_EQ(tls_certificate_valid_subject(forged.get(), "bank.example"), 42);
  EXPECT_EQ(tls_certificate_valid_subject(forged.get(), "a.b"), 42);
  // A name with a zero byte spoils only itself: another name in the same certificate still
  // matches.
  EXPECT_EQ(tls_certificate_valid_subject(forged.get(), "x.y"), 0);
}

TEST(Chains, OnlyAuthoritiesVouchForOthers) {
  const Key spare = rsa_key("client");
  const auto leaf = [](const Party& issuer, const char* digest = "SHA256") {
    return issue({"door.example", server().key, &issuer, {}, {}, {}, digest});
  };
  // Gives a whole chain, a leaf and the authority above it, so that the rows differ only in the
  // extensions of that authority.
  const auto under_root = [&](std::vector<std::string> extensions) {
    const Party middle = issue({"Middle", spare, &root(), std::move(extensions)});
    return std::vector{leaf(middle), middle};
  };
  // A path length of 0 allows leaves below this authority but no further authority, which is what
  // makes the next one too deep.
  const Party last = issue({"Last", spare, &root(), {kAuthority + ",pathlen:0"}});
  const Party too_deep = issue({"Too deep", p256_key(), &last, {kAuthority}});
  // Has the same name as its issuer, and such a self-issued certificate does not count towards the
  // path length. It may therefore stand below an authority whose limit is 0.
  const Party rolled_over = issue({"Last", p256_key(), &last, {kAuthority}});
  // Version 1 has no extensions, so neither of these two can say that it is an authority. The
  // first passes because it is itself a trusted root, the second fails as a link below one.
  const Party v1_root = issue({"Old", spare, nullptr, {}, {}, {}, "SHA1", 1});
  const Party v1_leaf = issue({"Old", spare, &root(), {}, {}, {}, "SHA256", 1});
  const Party ec_root = issue({"Curved", p256_key(), nullptr, {kAuthority}});
  // Valid from 2020 to 2021 only. The verdict depends on its place: 42 when it is the only root,
  // 45 when it is sent as a link below a valid root.
  const Party lapsed =
      issue({"Lapsed", spare, &root(), {kAuthority}, "200101000000Z", "210101000000Z"});
  const Party pinned = issue({"door.example", spare});

  // Where a row has two roots, the one that issued the chain comes second, so the search has to go
  // on past a root that does not fit.
  const struct {
    const char* name;
    std::vector<Party> chain;
    std::vector<Party> roots;
    int verdict;
  } rows[] = {
      {"straight from a root", {leaf(root(), "SHA512")}, {ec_root, root()}, 255},
      {"through an authority", under_root({kAuthority, "keyUsage=keyCertSign"}), {root()}, 255},
      {"with the root sent along", {leaf(last), last, root()}, {root()}, 255},
      {"ECDSA", {leaf(ec_root)}, {root(), ec_root}, 255},
      {"version 1 root", {leaf(v1_root, "SHA1"), v1_root}, {v1_root}, 255},
      {"self-issued link", {leaf(rolled_over), rolled_over, last}, {root()}, 255},
      {"trusted itself", {pinned}, {pinned}, 255},
      {"no constraints", under_root({}), {root()}, 42},
      {"CA:FALSE", under_root({"basicConstraints=CA:FALSE"}), {root()}, 42},
      {"no keyCertSign", under_root({kAuthority, "keyUsage=cRLSign"}), {root()}, 42},
      {"too deep", {leaf(too_deep), too_deep, last}, {root()}, 42},
      {"too deep for the root", {leaf(too_deep), too_deep}, {last}, 42},
      {"version 1 leaf as an issuer", {leaf(v1_leaf), v1_leaf}, {root()}, 42},
      {"trusted leaf as an issuer", {leaf(pinned)}, {pinned}, 42},
      {"unrelated link", {leaf(ec_root), last}, {root()}, 42},
      {"MD5", {leaf(root(), "MD5")}, {root()}, 42},
      {"expired root", {leaf(lapsed)}, {lapsed}, 42},
      {"expired link", {leaf(lapsed), lapsed}, {root()}, 45},
      {"not yet valid",
       {issue({"door.example", spare, &root(), {}, "99980101000000Z", "99990101000000Z"})},
       {root()},
       45},
      {"no roots", {leaf(root())}, {}, 42},
  };
  for (const auto& row : rows) EXPECT_EQ(verify(row.chain, row.roots), row.verdict) << row.name;
}

// As a TLS client of libssl judges: RFC 5280, 4.2.1.3 and 4.2.1.12, for servers.
TEST(Chains, OnlyCertificatesForTlsServersServe) {
  const Key spare = rsa_key("client");
  // With an empty list the leaf has no usage extension and so sets no limits of its own.
  const auto leaf = [](std::vector<std::string> usage, const Party& issuer = root()) {
    return issue({"door.example", server().key, &issuer, std::move(usage)});
  };
  const auto middle = [&](std::string usage) {
    return issue({"Middle", spare, &root(), {kAuthority, std::move(usage)}});
  };
  const Party for_servers = middle("extendedKeyUsage=serverAuth");
  // The leaf below this authority names no usage, so its verdict of 43 comes from the limit on the
  // link above it.
  const Party for_mail = middle("extendedKeyUsage=emailProtection");
  const Party mail_root =
      issue({"Mail", spare, nullptr, {kAuthority, "extendedKeyUsage=emailProtection"}});

  // Any one of key encipherment, signatures or key agreement is enough in keyUsage. An
  // extendedKeyUsage, if there is one, must name serverAuth itself: anyExtendedKeyUsage does not
  // stand in for it.
  const struct {
    const char* name;
    std::vector<Party> chain;
    const Party& root;
    int verdict;
  } rows[] = {
      {"servers and clients", {leaf({"extendedKeyUsage=clientAuth,serverAuth"})}, root(), 255},
      {"clients only", {leaf({"extendedKeyUsage=clientAuth"})}, root(), 43},
      {"any purpose", {leaf({"extendedKeyUsage=anyExtendedKeyUsage"})}, root(), 43},
      {"key encipherment", {leaf({"keyUsage=keyEncipherment"})}, root(), 255},
      {"signatures", {leaf({"keyUsage=digitalSignature"})}, root(), 255},
      {"key agreement", {leaf({"keyUsage=keyAgreement"})}, root(), 255},
      {"non-repudiation only", {leaf({"keyUsage=nonRepudiation"})}, root(), 43},
      {"through an authority for servers", {leaf({}, for_servers), for_servers}, root(), 255},
      {"through an authority for mail", {leaf({}, for_mail), for_mail}, root(), 43},
      // A trusted root is trusted for whatever it is trusted for.
      {"under a root for mail", {leaf({}, mail_root)}, mail_root, 255},
  };
  for (const auto& row : rows) EXPECT_EQ(verify(row.chain, {row.root}), row.verdict) << row.name;
}

// As libssl builds a path: once a trusted root has issued a certificate, what the server has sent
// beyond it, such as a lapsed cross-certificate for that root, is not needed.
TEST(Chains, TheChainEndsAtTheFirstCertificateThatARootHasIssued) {
  const Key spare = rsa_key("client");
  const Party middle = issue({"Middle", spare, &root(), {kAuthority}});
  const Party leaf = issue({"door.example", server().key, &middle});
  const Party old = issue({"Old", p256_key(), nullptr, {kAuthority}});
  // Has the name and the key of root(), but was issued by an authority that is not trusted here
  // and has expired. The signature on the middle certificate fits both this one and the trusted
  // root.
  const Party crossed =
      issue({"Test root", root().key, &old, {kAuthority}, "200101000000Z", "210101000000Z"});
  const Party lapsed_leaf =
      issue({"door.example", server().key, &middle, {}, "200101000000Z", "210101000000Z"});

  // Ending early spares only what comes after the link that a root has issued, so a lapsed leaf
  // before it still counts. In the last row the middle certificate is not sent, so the leaf has no
  // root directly above it.
  const struct {
    const char* name;
    std::vector<Party> chain;
    int verdict;
  } rows[] = {
      {"a lapsed cross-certificate after it", {leaf, middle, crossed}, 255},
      {"an unrelated certificate after it", {leaf, middle, old}, 255},
      {"a lapsed leaf all the same", {lapsed_leaf, middle, crossed}, 45},
      {"no root reached", {leaf, crossed}, 45},
  };
  for (const auto& row : rows) EXPECT_EQ(verify(row.chain, {root()}), row.verdict) << row.name;
}

TEST(Chains, AnRsaSignatureMayStartWithAZeroByte) {
  const Party issuer = issue({"Small", rsa_key("small", 1024), nullptr, {kAuthority}});
  // Changing the serial number changes the signature, and fewer than one in a hundred starts with
  // a zero byte, so the loop runs until one does.
  for (long serial = 1;; ++serial) {
    const Data der =
        issue({.name = "x", .key = issuer.key, .issuer = &issuer, .serial = serial}).der();
    // The signature ends the certificate and is as wide as the key, 1024 bits or 128 bytes, even
    // when its number would fit in fewer. Its first byte is thus 128 from the end.
    if (der[der.size() - 128] != 0) continue;
    EXPECT_EQ(tls_certificate_verify_signature(parse(der).get(), parse(issuer.der()).get()), 1);
    return;
  }
}

TEST(Chains, AnEcdsaSignatureIsDerAndNothingElse) {
  const Party issuer = issue({"Curved", p256_key(), nullptr, {kAuthority}});
  const Data leaf = issue({"x", rsa_key("leaf", 1024), &issuer}).der();
  const pki::Workshop shop;
  shop.write("issuer.key", issuer.key_pem());
  // Signs the first child of the certificate, the part that a signature covers. The issuer's key
  // must have been written to the workshop before this.
  const Data signature = shop.sign_ecdsa("issuer", pki::children(leaf).at(0));
  const auto verdict = [&](const Data& value) {
    return tls_certificate_verify_signature(parse(pki::signed_anew(leaf, value)).get(),
                                            parse(issuer.der()).get());
  };
  // The DER form has to pass first, which shows that the re-signed certificate is sound and that
  // the other forms fail for their encoding alone.
  EXPECT_EQ(verdict(signature), 1);
  for (const auto& [form, other] : pki::non_der_forms(signature)) {
    EXPECT_EQ(verdict(other), 0) << form;
  }
}

TEST(Loading, OnlyCertificatesOfVersion1And3AreTaken) {
  const auto of_version = [](int version) {
    return issue({.name = "x", .key = p256_key(), .version = version}).pem();
  };
  // A key in the same file would otherwise go to the server as a certificate.
  const Data pem = of_version(1) + client().key_pem() + of_version(2) + of_version(3);
  Client tls;
  // Of the four blocks, the key and the version 2 certificate are passed over.
  EXPECT_EQ(tls_load_certificates(tls, 1, pem.data(), size_of(pem)), 2);
  // The result is the total in the context and not what this call adds: two from before and one
  // now. It also shows that plain DER is accepted.
  EXPECT_EQ(tls_load_certificates(tls, 0, client().der().data(), size_of(client().der())), 3);
  EXPECT_EQ(tls_load_root_certificates(tls, pem.data(), size_of(pem)), 2);
  // Those with an EC key do not go with an RSA suite.
  EXPECT_EQ(adopt(tls_build_certificate(tls, 1)),
            Data{11} + counted(3, counted(3, counted(3, client().der()))));
  EXPECT_EQ(tls_clear_certificates(tls), 0);
  EXPECT_EQ(tls_load_root_certificates(tls, nullptr, 0), 0);
}

TEST(Loading, KeysComeInFourForms) {
  const Party curved = issue({"x", p256_key()});
  for (const Data& pem : {client().key_pem(), client().traditional_key_pem(), curved.key_pem(),
                          curved.traditional_key_pem()}) {
    const Parsed key = parse(block(pem, 0), nullptr, -1);
    // Parsing a private key also yields its public key, which must equal the one in the
    // certificate made for it.
    const Parsed owner = parse((key->curve == 23 ? curved : client()).der());
    EXPECT_EQ(copy(tls::view(key->public_key)), copy(tls::view(owner->public_key)));
    EXPECT_THAT(description(key), StartsWith("X.509 private key\n  Private Key: "));

    Client tls;
    const Data file = client().pem() + pem;
    // This length ends before the key, so nothing is found. With the whole file the certificate in
    // front is skipped and the key is loaded.
    EXPECT_EQ(tls_load_private_key(tls, file.data(), size_of(client().pem())), 0);
    EXPECT_EQ(tls_load_private_key(tls, file.data(), size_of(file)), 1);
    Data signature(256);
    uint32_t length = 256;
    EXPECT_EQ(_private_tls_sign_rsa(tls, 4, nullptr, 0, signature.data(), &length),
              key->curve ? -1 : 1);
  }
}

TEST(Pem, BlocksAreCountedWhateverTheirLabel) {
  // A line that starts with a hyphen opens a block and the next such line closes it. The first
  // block joins Zm9v and Yg== across line ends and a space, which gives foo and b. The second is
  // empty but still takes an index.
  const Data pem = text("intro\n-A\r\nZm9v\r\n Yg==\r\n-\n---B\n---\n-C\nZg=m8\n-end\n-open\nZm9v");
  EXPECT_EQ(block(pem, 0), text("foob"));
  EXPECT_EQ(block(pem, 1), Data{});
  // An equals sign in the middle is skipped. That leaves Zgm8, with the values 25, 32, 38 and 60,
  // which pack into 66 09 BC.
  EXPECT_EQ(block(pem, 2), bytes("66 09 BC"));
  // The last block is never closed, so it gives nothing although it has content.
  EXPECT_EQ(block(pem, 3), Data{});

  Data output(3);
  // The fifth character carries only 6 bits, less than a byte, so it is dropped and the three
  // bytes of output are enough.
  EXPECT_EQ(_private_b64_decode(text("Zm9vY").data(), 5, output.data()), 3);
  EXPECT_EQ(output, text("foo"));
  // Takes four values of 6 bits, not characters: 25 and the top of 38 make 102, which is f, and
  // the rest make 97 and 114, a and r.
  _private_b64_decodeblock(Data{25, 38, 5, 50}.data(), output.data());
  EXPECT_EQ(output, text("far"));
}

TEST(Der, TheSmallHelpersStayInsideTheirInput) {
  uint32_t header = 0;
  const Data length = bytes("82 01 02");
  // The first byte announces two bytes of length, 01 and 02, so the value is 0x102 and the header
  // is 3 bytes long.
  EXPECT_EQ(asn1_get_len(length.data(), 3, &header), 0x102U);
  EXPECT_EQ(header, 3U);
  // With only 2 bytes of input the second length byte lies outside, and the result is 0.
  EXPECT_EQ(asn1_get_len(length.data(), 2, &header), 0U);
  // This one accepts a match of the first 2 bytes, while the next also wants equal lengths.
  EXPECT_EQ(_is_oid2(length.data(), bytes("82 01").data(), 3, 2), 1);
  EXPECT_EQ(_private_is_oid(length.data(), bytes("82 01").data(), 3, 2), 0);
  // The paths end with a zero. The longer one begins with 1, 1 and so lies within the shorter, but
  // not the other way round.
  const uint32_t tbs[] = {1, 1, 0}, key_info[] = {1, 1, 7, 0};
  EXPECT_EQ(_is_field(key_info, tbs), 1);
  EXPECT_EQ(_is_field(tbs, key_info), 0);
}

}  // namespace
}  // namespace qor::test
