/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The everyday API of libqor. Building blocks with short, generic names are left out:
 * include them one by one from <qor/lowlevel/...>.
 */
#ifndef QOR_QOR_H
#define QOR_QOR_H

#include <qor/card_events.h>
#include <qor/card_id.h>
#include <qor/card_type.h>
#include <qor/crypto.h>
#include <qor/handle.h>
#include <qor/identity.h>
#include <qor/master_list.h>
#include <qor/security_object.h>
#include <qor/status.h>
#include <qor/x509.h>

#endif
