#include "core/models.hpp"

#include <algorithm>
#include <iterator>

#include <qor/description.h>

// A code's bytes, from the top: edition, model, host interface, family.
const QOR_READER_MODEL dev_type[] = {
    {"Qor 21-15, USB, edition 1", 0xD1150021},         {"Qor 21-15, USB, edition 2", 0xD2150021},
    {"Qor 21-15, USB, edition 3", 0xD3150021},         {"Qor 22-18, USB, edition 1", 0xD1180022},
    {"Qor 22-18, USB, edition 3", 0xD3180022},         {"Qor 22-19, serial, edition 1", 0xD1190222},
    {"Qor 22-B3, interface 1, edition 1", 0xD1B30122}, {"Qor 22-1A, USB, edition 1", 0xD11A0022},
    {"Qor 22-1A, USB, edition 2", 0xD21A0022},         {"Qor 22-1A, USB, edition 3", 0xD31A0022},
    {"Qor 22-1A, serial, edition 1", 0xD11A0222},      {"Qor 22-1A, serial, edition 2", 0xD21A0222},
    {"Qor 22-1A, serial, edition 3", 0xD31A0222},      {"Qor 22-1B, USB, edition 1", 0xD11B0022},
    {"Qor 22-1B, USB, edition 2", 0xD21B0022},         {"Qor 22-1B, USB, edition 3", 0xD31B0022},
    {"Qor 22-1B, serial, edition 1", 0xD11B0222},      {"Qor 22-1B, serial, edition 2", 0xD21B0222},
    {"Qor 22-1B, serial, edition 3", 0xD31B0222},      {"Qor 22-38, USB, edition 1", 0xD1380022},
    {"Qor 22-38, USB, edition 3", 0xD3380022},         {"Qor 22-39, serial, edition 1", 0xD1390222},
    {"Qor 22-C3, interface 1, edition 1", 0xD1C30122}, {"Qor 22-3A, USB, edition 1", 0xD13A0022},
    {"Qor 22-3A, USB, edition 2", 0xD23A0022},         {"Qor 22-3A, USB, edition 3", 0xD33A0022},
    {"Qor 22-3A, serial, edition 1", 0xD13A0222},      {"Qor 22-3A, serial, edition 2", 0xD23A0222},
    {"Qor 22-3A, serial, edition 3", 0xD33A0222},      {"Qor 22-3B, USB, edition 1", 0xD13B0022},
    {"Qor 22-3B, USB, edition 2", 0xD23B0022},         {"Qor 22-3B, USB, edition 3", 0xD33B0022},
    {"Qor 22-3B, serial, edition 1", 0xD13B0222},      {"Qor 22-3B, serial, edition 2", 0xD23B0222},
    {"Qor 22-3B, serial, edition 3", 0xD33B0222},      {"Qor 23-40, USB, edition 1", 0xD1400023},
    {"Qor 23-40, USB, edition 2", 0xD2400023},         {"Qor 23-40, USB, edition 3", 0xD3400023},
    {"Qor 23-40, serial, edition 1", 0xD1400223},      {"Qor 23-40, serial, edition 2", 0xD2400223},
    {"Qor 23-40, serial, edition 3", 0xD3400223},      {"Qor 23-41, USB, edition 1", 0xD1410023},
    {"Qor 23-41, USB, edition 2", 0xD2410023},         {"Qor 23-41, USB, edition 3", 0xD3410023},
    {"Qor 23-41, serial, edition 1", 0xD1410223},      {"Qor 23-41, serial, edition 2", 0xD2410223},
    {"Qor 23-41, serial, edition 3", 0xD3410223},      {"Qor 23-42, USB, edition 1", 0xD1420023},
    {"Qor 23-42, USB, edition 2", 0xD2420023},         {"Qor 23-42, USB, edition 3", 0xD3420023},
    {"Qor 23-42, serial, edition 1", 0xD1420223},      {"Qor 23-42, serial, edition 2", 0xD2420223},
    {"Qor 23-42, serial, edition 3", 0xD3420223},      {"Qor 23-43, USB, edition 1", 0xD1430023},
    {"Qor 23-43, USB, edition 2", 0xD2430023},         {"Qor 23-43, USB, edition 3", 0xD3430023},
    {"Qor 23-43, serial, edition 1", 0xD1430223},      {"Qor 23-43, serial, edition 2", 0xD2430223},
    {"Qor 23-43, serial, edition 3", 0xD3430223},      {"Qor 23-44, USB, edition 1", 0xD1440023},
    {"Qor 23-44, USB, edition 2", 0xD2440023},         {"Qor 23-44, USB, edition 3", 0xD3440023},
    {"Qor 23-44, serial, edition 1", 0xD1440223},      {"Qor 23-44, serial, edition 2", 0xD2440223},
    {"Qor 23-44, serial, edition 3", 0xD3440223},      {"Qor 23-45, USB, edition 1", 0xD1450023},
    {"Qor 23-45, USB, edition 3", 0xD3450023},         {"Qor 23-45, serial, edition 1", 0xD1450223},
    {"Qor 23-45, serial, edition 3", 0xD3450223},
};

namespace qor {
namespace {

// The models that firmware tools know, in the order of their model_index.
constexpr uint32_t kIndexedModels[] = {0xD1150021, 0xD2150021, 0xD3150021, 0xD1180022, 0xD3180022,
                                       0xD1190222, 0xD11A0022, 0xD21A0022, 0xD31A0022, 0xD11A0222,
                                       0xD21A0222, 0xD31A0222, 0xD11B0022, 0xD21B0022, 0xD31B0022,
                                       0xD11B0222, 0xD21B0222, 0xD31B0222};

}  // namespace

const char* model_name(uint32_t reader_type) {
  const auto* model = std::ranges::find(dev_type, reader_type, &QOR_READER_MODEL::reader_type);
  return model != std::end(dev_type) ? model->name : "UNDEFINED TYPE";
}

void note_model(QOR_HANDLE& handle) {
  handle.opened = 1;
  handle.model_index = -1;
  const auto* model = std::ranges::find(kIndexedModels, handle.reader_type);
  if (model == std::end(kIndexedModels)) return;
  handle.model_index = static_cast<int32_t>(model - kIndexedModels + 1);
  handle.model_flag = 1;
  handle.model_name = model_name(handle.reader_type);
}

}  // namespace qor
