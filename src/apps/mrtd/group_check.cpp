/*
 * Hashes the data groups of a chip and compares them with the hashes in its security object.
 * groups_match() settles the algorithm and the list from EF.COM; GroupCheck then goes over that
 * list, and afterwards over the required groups it left out. A mismatch only clears all_match_ and
 * the run goes on, so the report covers the remaining groups, while a failed read or a bad stored
 * hash ends it with an error.
 */
#include "apps/mrtd/group_check.hpp"

#include <set>

#include "apps/crypto/names.hpp"
#include "base/text.hpp"
#include "crypto/init.hpp"

namespace qor::mrtd {
namespace {

class GroupCheck {
 public:
  GroupCheck(Channel& channel, const SecurityObject& sod, crypto::Hash algorithm, Report& report)
      : channel_(channel), sod_(sod), algorithm_(algorithm), report_(report) {}

  Result<bool> run(ByteView tags) {
    for (const uint8_t tag : tags) {
      const auto group = group_of_tag(tag);
      if (!group) {
        report_.line(Level::Result, "Error while parsing EF.COM file, unknown DG tag");
        return fail(MRTD_EF_COM_WRONG_DATA);
      }
      QOR_CHECK(check(*group));
    }
    // An EF.COM that names only DG1 still gets DG2 checked here, because DG2 is required.
    for (Group group = kMrzGroup; group <= kLastGroup; ++group) {
      if (is_required(group) && !visited_.contains(group)) QOR_CHECK(check(group));
    }
    return all_match_;
  }

 private:
  // Nobody signs EF.COM or a refusal, so neither can excuse these groups. One that the application
  // has been given is among them: it is about to be believed.
  bool is_required(Group group) const {
    if (group == kMrzGroup || group == kFaceGroup) return true;
    if (group == kSecurityOptionsGroup && sod_.group_hash(group)) return true;
    return channel_.log().has(file_of(group));
  }

  Status check(Group group) {
    // Marked whatever the outcome, so the second pass does not ask again for a group that was
    // locked.
    visited_.insert(group);
    QOR_TRY(stored, stored_hash(group));
    const auto calculated = calculate_hash(group, stored);
    // A chip that withholds a group for lack of access rights does not end the run. An optional
    // group is then just reported, but a required one makes the result false.
    if (code_of(calculated) == QOR_APDU_SW_SECURITY_STATUS_NOT_SATISFIED) {
      report_locked(group, stored);
      if (is_required(group)) all_match_ = false;
      return {};
    }
    QOR_CHECK(report_.checked(kReadError, calculated));

    // Equal hashes are not enough: a file that the log calls changed counts as a mismatch.
    const bool matches = equal(stored, *calculated) && !channel_.log().changed(file_of(group));
    if (!matches) all_match_ = false;
    report_.line(Level::Result, format("Data group %u: ", group));
    report_.hex(Level::Detail, kStored, stored);
    report_.hex(Level::Detail, kCalculated, *calculated);
    report_.line(Level::Result,
                 matches ? "HASH IS MATCHED" : "ERROR, HASH IS NOT MATCHING! DATA IS TAMPERED!");
    report_.blank(Level::Detail);
    return {};
  }

  Result<ByteView> stored_hash(Group group) {
    const auto stored = sod_.group_hash(group);
    if (!stored) {
      report_.line(Level::Error,
                   "Error while parsing EF.COM file, can't found stored hash for EF.DG",
                   std::to_string(group));
    } else if (stored->size() != crypto::digest_size(algorithm_)) {
      report_.line(Level::Error, "Error while parsing EF.COM file, wrong hash length for EF.DG",
                   std::to_string(group));
      return fail(MRTD_WRONG_SOD_DATA);
    }
    // A missing hash leaves through here as the error of group_hash().
    return stored;
  }

  Result<Bytes> calculate_hash(Group group, ByteView stored) {
    // The log keeps SHA-256 digests. Those of SHA-512/256 have their size, but are no match for
    // them.
    Bytes known = channel_.log().sha256(file_of(group));
    // Saves reading DG1 or DG2 again when the log's digest already agrees. stored_hash() has
    // checked the length of `stored`, so an empty `known` cannot match, and whatever does not
    // match is read afresh.
    if (group <= kFaceGroup && algorithm_ == crypto::Hash::Sha256 && equal(known, stored)) {
      return known;
    }
    QOR_TRY(contents, channel_.read_file(file_of(group)));
    return crypto::hash(algorithm_, contents);
  }

  void report_locked(Group group, ByteView stored) {
    report_.line(Level::Detail, format("Data group %u: NOT CALCULATED", group));
    report_.line(Level::Detail,
                 "(Unreadable data without using EAC - state issued certificate needed)");
    report_.hex(Level::Detail, kStored, stored);
    report_.blank(Level::Result);
  }

  Channel& channel_;
  const SecurityObject& sod_;
  crypto::Hash algorithm_;
  Report& report_;
  std::set<Group> visited_;
  bool all_match_ = true;
};

Result<crypto::Hash> usable_algorithm(const SecurityObject& sod) {
  QOR_TRY(algorithm, sod.group_hash_algorithm());
  if (!crypto::initialized()) return fail(CRYPTO_SUBSYS_NOT_INITIALIZED);
  return algorithm;
}

}  // namespace

Result<bool> groups_match(Channel& channel, ByteView com, const SecurityObject& sod,
                          Report& report) {
  QOR_TRY(algorithm, report.checked(kSodError, usable_algorithm(sod)));
  report.line(Level::Result, "Hash algorithm for data groups used: ", crypto::hash_name(algorithm));
  QOR_TRY(tags, report.checked("Error while parsing EF.COM file, status is: ", group_tags(com)));
  return GroupCheck{channel, sod, algorithm, report}.run(tags);
}

}  // namespace qor::mrtd
