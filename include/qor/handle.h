/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader handle.
 */
#ifndef QOR_HANDLE_H
#define QOR_HANDLE_H

#include <qor/common.h>
#include <netinet/in.h>
#include <pthread.h>

QOR_BEGIN_DECLS

/** The kinds of link, in `comm.use`. */
enum QOR_LINK_KIND {
  USE_FTDI = 0,
  USE_SERIAL_FD = 1, /**< a raw descriptor: the port operations refuse it */
  USE_SERIAL = 2,
  USE_NETWORK = 3
};

/** How RTS is wired to the reader's reset input, in `comm.rts`. */
enum QOR_RTS_MODE {
  READER_ACTIVE_ON_RTS_LOW = 0,
  READER_ACTIVE_ON_RTS_HIGH = 1,
  RTS_ALWAYS_HIGH = 2,
  RTS_ALWAYS_LOW = 3,
  RTS_DISCONNECTED = 4
};

/** Whether opening resets the reader, in `reset_on_open`. */
enum QOR_RESET_POLICY {
  UNIT_OPEN_RESET_DEFAULT = 0,
  UNIT_OPEN_RESET_DISABLE = 1,
  UNIT_OPEN_RESET_FORCE = 2,
  UNIT_OPEN_RESET_ONLY = 3
};

/**
 * One reader: its link, and what the library has learnt about it. Applications need not look
 * inside. A handle may be copied by value; the copies share the link, and once one of them has
 * closed it the others fail without touching whatever was opened since.
 */
struct QOR_HANDLE {
  uint8_t opened;
  struct {
    uint32_t use;         /**< a QOR_LINK_KIND */
    uint32_t rts;         /**< a QOR_RTS_MODE */
    int32_t RTS_inverted; /**< the reset input is active on the opposite level */
  } comm;
  uint32_t reset_on_open; /**< a QOR_RESET_POLICY */
  uint32_t br_custom;     /**< the speed index that the open argument chose; 10 for none */
  uint32_t speed_idx;
  uint32_t baudrate;
  uint32_t timeout_ms;

  void *ftHandle;
  int32_t ftdi_index;
  char ftdi_serial[64];
  char ftdi_description[64];

  int32_t fd;
  uint32_t gpio_reset; /**< resets drive GPIO 23 instead of RTS */
  uint8_t try_port;
  char port_name[512];

  uint32_t net_open;
  int32_t sock;
  char host[64];
  int32_t remote_port;
  struct sockaddr_in local_address;
  struct sockaddr_in remote_address;
  uint32_t rx_count;
  uint8_t rx_buf[4096];

  uint8_t device_found;
  uint32_t reader_type;
  uint32_t reader_sn;
  char serial_description[9];
  char fw_text[12];
  uint8_t model_flag;
  const char *model_name;
  int32_t model_index;
  uint8_t boot_seen;
  uint8_t netro_reader; /**< a networked reader, which its controller resets */
  int32_t list_status;

  /** The NDEF area of the card last read. */
  struct {
    uint8_t image[10000];
    uint16_t length;
    uint8_t card_type;
    uint8_t valid;
    uint64_t read_tick;
  } ndef_cache;

  uint8_t open_speed_class;
  uint32_t port_busy;
  uint8_t async_session;
  pthread_t async_thread;
  pthread_mutex_t port_mutex;
  uint8_t polling;     /**< card events are being reported */
  char card_text[512]; /**< card events that have been read and not yet reported */

  uint8_t settings_in_eeprom; /**< set by the application: reader AES keys go to the EEPROM */
  uint64_t link_ticket;       /**< proves that `fd` or `sock` is still this handle's */
};

/** The default reader, on which the forms without a handle act. */
QOR_API extern QOR_HANDLE _hnd_qor;

/** Clears a handle and gives it its defaults. It does not close a link. */
QOR_API void qor_handle_init(QOR_HANDLE *handle);

/** A new, closed handle, or null without memory. Release it with Qor_Hnd_Destroy(). */
QOR_API QOR_HANDLE *Qor_Hnd_Create(void);

/** Closes and frees a handle from Qor_Hnd_Create(). Null is ignored. */
QOR_API void Qor_Hnd_Destroy(QOR_HANDLE *handle);

/** Stores a port name in the handle. A name of 512 characters or more is ignored. */
QOR_API void Qor_Hnd_assign_try_port(QOR_HANDLE *handle, const char *port_name);

/**
 * Makes a copy of the handle the default reader; the two then share a link. The link that the
 * default reader had is not closed. Null is ignored.
 */
QOR_API void Qor_Hnd_SetGlobal(const QOR_HANDLE *handle);

/** Wipes and releases a buffer that the library allocated for its caller. Null is ignored. */
QOR_API void VXFree(void *buffer);

QOR_END_DECLS

#endif
