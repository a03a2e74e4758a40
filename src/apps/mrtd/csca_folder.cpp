/*
 * Looks through a folder for the root certificate that a signer's certificate names as its issuer.
 * list_files() puts single certificates ahead of master lists, and find_csca() gives the names in
 * turn to Search, which returns the first certificate that passes is_wanted_root(). A file that
 * fails is reported and the search goes on, so one damaged file does not hide a good one behind
 * it.
 */
#include "apps/mrtd/csca_folder.hpp"

#include <vector>

#include "apps/mrtd/master_list.hpp"
#include "base/file.hpp"

namespace qor::mrtd {
namespace {

constexpr std::string_view kMasterListExtension = ".ml";
constexpr std::string_view kNotFound = "Can not find CSCA (i.e. trust anchor) certificate";

// The certificate files and then the master lists, each in the order of the directory.
std::optional<std::vector<std::string>> list_files(const std::string& folder) {
  const Folder directory = open_folder(folder);
  if (!directory) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* const entry = readdir(directory.get())) {
    const std::string_view name = entry->d_name;
    // The length test drops `.` and `..`, and a file called just `.ml`. Names with no dot are left
    // out too.
    if (name.size() > kMasterListExtension.size() && name.find('.') != std::string_view::npos) {
      names.emplace_back(name);
    }
  }
  std::stable_partition(names.begin(), names.end(), [](const std::string& name) {
    return !name.ends_with(kMasterListExtension);
  });
  return names;
}

class Search {
 public:
  Search(std::string_view folder, const Issuer& issuer, Report& report)
      : prefix_(folder), issuer_(issuer), report_(report) {
    if (!folder.ends_with('/') && !folder.ends_with('\\')) prefix_ += '/';
  }

  std::optional<Bytes> in_certificate_file(const std::string& name) {
    auto certificate = report_.checked(
        "Error while processing certificate file " + name + " processing, status is: ",
        x509::load_certificate(prefix_ + name));
    if (!certificate || !is_wanted_root(*certificate)) return std::nullopt;
    return std::move(*certificate);
  }

  std::optional<Bytes> in_master_list(const std::string& name) {
    auto certificate = first_root_in(prefix_ + name);
    if (certificate) return std::move(*certificate);
    // Running out of certificates is the ordinary end of a list and stays silent; other errors are
    // reported.
    if (certificate.error() != ICAO_ML_CERTIFICATE_NOT_FOUND) {
      report_.status(Level::Error,
                     "Error during Master List file '" + name + "' processing, status is: ",
                     certificate.error());
    }
    return std::nullopt;
  }

 private:
  // A link certificate may come before the root that has the same name and key.
  Result<Bytes> first_root_in(const std::string& path) {
    QOR_TRY(file, MasterListFile::open(path));
    // next() goes on from where it last stopped in the file, so a refused candidate is not met
    // again, and the loop ends when next() fails at the end of the list.
    for (;;) {
      QOR_TRY(candidate,
              file.list.next({.subject = issuer_.name, .subject_key_id = issuer_.key_id}));
      if (is_wanted_root(candidate)) return std::move(candidate);
    }
  }

  // The name comes first, then the key identifiers. A candidate whose own and signing identifiers
  // are both there and differ names another key as its signer, so it is no root; when either is
  // missing, that test is passed over. In the last comparison a missing identifier counts as
  // empty, so an issuer without one accepts only a candidate without one.
  bool is_wanted_root(ByteView der) {
    const x509::Certificate candidate{der};
    const auto subject = report_.checked(kSodError, candidate.subject());
    if (!subject || !equal(*subject, issuer_.name)) return false;
    const auto own_key = candidate.subject_key_id();
    const auto signing_key = candidate.authority_key_id();
    if (own_key && signing_key && !equal(*own_key, *signing_key)) return false;
    return equal(own_key.value_or(ByteView{}), issuer_.key_id);
  }

  std::string prefix_;
  Issuer issuer_;
  Report& report_;
};

}  // namespace

Result<Bytes> find_csca(std::string_view folder, const Issuer& issuer, Report& report) {
  const auto names = list_files(std::string{folder});
  if (!names) {
    report.blank(Level::Error);
    report.line(Level::Error, "Error, can not find and/or open csca directory");
    report.line(Level::Error, kNotFound);
    return fail(MRTD_VERIFY_CSCA_NOT_EXIST);
  }
  Search search{folder, issuer, report};
  for (const std::string& name : *names) {
    auto found = name.ends_with(kMasterListExtension) ? search.in_master_list(name)
                                                      : search.in_certificate_file(name);
    if (found) return std::move(*found);
  }
  report.blank(Level::Result);
  report.line(Level::Result, kNotFound);
  return fail(MRTD_VERIFY_CSCA_NOT_EXIST);
}

}  // namespace qor::mrtd
