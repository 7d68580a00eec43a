/*
 * Exports the library's symbols where HOSTCORE_LIBRARY is defined and imports them elsewhere.
 */
#ifndef HOSTCOREGLOBAL_H
#define HOSTCOREGLOBAL_H

#include <QtGlobal>

#if defined(HOSTCORE_LIBRARY)
#define HOSTCORE_EXPORT Q_DECL_EXPORT
#else
#define HOSTCORE_EXPORT Q_DECL_IMPORT
#endif

#endif
