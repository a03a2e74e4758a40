#pragma once

#include <string_view>

#include <qor/handle.h>

namespace qor {

// Indexed by speed_idx and br_custom.
inline constexpr uint32_t kSpeeds[] = {1'000'000, 115'200, 250'000, 9'600,   19'200,
                                       38'400,    57'600,  230'400, 460'800, 500'000};
inline constexpr uint32_t kNoSpeedChosen = 10;

void init_handle(QOR_HANDLE& handle);
QOR_HANDLE* create_handle();
void destroy_handle(QOR_HANDLE* handle);
void assign_try_port(QOR_HANDLE& handle, std::string_view port_name);
// Everything but the state of card-ID reporting, which stays with the handle that it runs on.
void copy_handle(const QOR_HANDLE& from, QOR_HANDLE& to);
// Before a handle moves on to the next device that may be a reader: whether a controller resets
// the last one is not the next's. The boot wait, once seen, stays short for the handle's life.
void forget_device(QOR_HANDLE& handle);

// Sets speed_idx and baudrate.
void choose_speed(QOR_HANDLE& handle, uint32_t speed_index);
// The speed index that the open argument chose, or else this one.
uint32_t custom_speed_or(const QOR_HANDLE& handle, uint32_t speed_index);

}  // namespace qor
