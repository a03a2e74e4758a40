// Finding the last certificate of a master list, against parsing each one with d2i_X509. Goals: at
// most 0.1x the time, and `heap_bytes` the same for a short list and a long one.
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <openssl/x509.h>

#include <qor/master_list.h>
#include <qor/x509.h>

#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace {

// Of operator new, from which all the search's buffers come. The benchmarks here have one thread.
size_t live_bytes = 0;
size_t peak_bytes = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
  void* const block = std::malloc(size);
  if (!block) throw std::bad_alloc{};
  live_bytes += malloc_usable_size(block);
  peak_bytes = std::max(peak_bytes, live_bytes);
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  live_bytes -= malloc_usable_size(block);
  std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace qor::test {
namespace {

struct Sample {
  explicit Sample(size_t count) {
    shop.make_key("other", pki::rsa(2048));
    shop.make_key("wanted", pki::explicit_curve("brainpoolP384r1"));
    certificates.assign(count - 1, shop.self_sign("other"));
    certificates.push_back(shop.self_sign("wanted"));
    path = shop.write("list.ml", shop.master_list("other", certificates));
    subject = std::get<Data>(part_of(certificates.back(), X509GetSubjectSeq));
  }

  pki::Workshop shop;
  std::vector<Data> certificates;
  std::string path;
  Data subject;
};

template <size_t Count>
const Sample& sample() {
  static const Sample made{Count};
  return made;
}

template <size_t Count>
void search(benchmark::State& state) {
  const Sample& it = sample<Count>();
  const QOR_ML_SEARCH_CRITERIA criteria{.subject = it.subject.data(),
                                        .subject_size = size_of(it.subject)};
  size_t most = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const size_t before = peak_bytes = live_bytes;
    FILE* list = nullptr;
    uint8_t* found = nullptr;
    int32_t size = 0;
    icaoMlOpen(it.path.c_str(), &list);
    const QOR_STATUS status = icaoMlFindCert(list, &criteria, &found, &size);
    VXFree(found);
    icaoMlClose(list);
    if (status != QOR_OK) return state.SkipWithError("not found");
    most = std::max(most, peak_bytes - before);
  }
  state.counters["heap_bytes"] = static_cast<double>(most);
}

// It is spared the file and the comparing.
template <size_t Count>
void parse_each(benchmark::State& state) {
  const Sample& it = sample<Count>();
  for ([[maybe_unused]] auto iteration : state) {
    for (const Data& certificate : it.certificates) {
      const uint8_t* next = certificate.data();
      X509* const parsed = d2i_X509(nullptr, &next, size_of(certificate));
      if (!parsed) return state.SkipWithError("not a certificate");
      X509_free(parsed);
    }
  }
}

BENCHMARK(search<60>)->Name("search 60 certificates/qor");
BENCHMARK(parse_each<60>)->Name("search 60 certificates/baseline");
BENCHMARK(search<600>)->Name("search 600 certificates/qor");
BENCHMARK(parse_each<600>)->Name("search 600 certificates/baseline");

}  // namespace
}  // namespace qor::test
