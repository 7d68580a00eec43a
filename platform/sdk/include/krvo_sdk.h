/*
 * Device SDK: phonebook, device, network and folder services of the data card.
 *
 * Conventions shared by every function:
 *  - The result is 0 for success and non-zero for failure (KRVO_ERR_*); a call never
 *    crashes on bad arguments (null pointers, unknown memories or ids, released or
 *    foreign handles, buffers too short) but fails.
 *  - Text is UTF-16 in 16-bit units, NUL-terminated. Keys and Outlook client names
 *    passed in are ASCII. Text handed out (char16_t** outputs) is allocated by the
 *    SDK with new[] and freed by the caller with delete[].
 *  - Profiles, record sets, records, group sets and groups are handles, each freed by
 *    its Release call.
 *  - Every function may be called from any thread at the same time.
 *  - Callbacks are called on a thread of the SDK's own, never on the caller's thread.
 */
#ifndef KRVO_SDK_H
#define KRVO_SDK_H

#ifdef __cplusplus
#include <cstdint>
extern "C" {
#else
#include <stdbool.h>
#include <stdint.h>
#include <uchar.h>
#endif

#if defined(KRVO_SDK_BUILD)
#define KRVO_API __attribute__((visibility("default")))
#else
#define KRVO_API
#endif

/* Results. */
enum {
    KRVO_OK = 0,
    KRVO_ERR_FAILED = 1,        /* generic failure */
    KRVO_ERR_MORE_DATA = 2,     /* the buffer is missing or too small; the size says how much */
    KRVO_ERR_INVALID_ARG = 3,   /* a null pointer or an out-of-range value */
    KRVO_ERR_BAD_HANDLE = 4,    /* unknown, released or foreign handle */
    KRVO_ERR_NO_MEMORY = 5,     /* the memory is not available now (no device, no usable SIM) */
    KRVO_ERR_NOT_FOUND = 6,     /* unknown record or group id */
    KRVO_ERR_FULL = 7,          /* the memory holds as many records as it can */
    KRVO_ERR_TOO_LONG = 8,      /* a value is longer than its field allows */
    KRVO_ERR_STORAGE = 9,       /* the database could not be read or written */
    KRVO_ERR_FILE = 10,         /* a file could not be read, written or parsed */
    KRVO_ERR_END = 11,          /* a walk has no (more) entries */
    KRVO_ERR_NOT_INSTALLED = 12, /* the named Outlook client is not there */
    KRVO_ERR_TOO_MANY_COLUMNS = 13 /* a CSV file has more columns than an address book has
                                      fields (see the files section) */
};

/* The phonebook memories. No other value is accepted. In C++ the type is as wide as
 * an int, as it is in C, so that callers may keep values of their own in it (such as a
 * "no memory" mark) without leaving the type's range. */
#ifdef __cplusplus
typedef enum _KRVO_EN_PHONEBOOK_MEMORY : int {
#else
typedef enum _KRVO_EN_PHONEBOOK_MEMORY {
#endif
    PB_MEM_SIM = 0,   /* the SIM card */
    PB_MEM_ME = 1,    /* the data card's own memory ("NV") */
    PB_MEM_LOCAL = 4  /* the phonebook on the computer, the only one with groups */
} KRVO_EN_PHONEBOOK_MEMORY;

/* Callback events, delivered to the callbacks registered on the matching channel. */
enum {
    KRVO_EVENT_NOTHING = 7,                    /* acknowledged, nothing to do (device-manager channel) */
    KRVO_EVENT_DEV_INIT_STARTED_FINISH = 6014, /* device init channel: the device was (re)initialised */
    KRVO_EVENT_DEV_DEVICE_INIT_FINISH = 6601,  /* device-manager channel: device arrived or left */
    KRVO_EVENT_DEV_DEVICE_STATUS = 6604,       /* device-manager and network channels: device or
                                                  network service status changed */
    KRVO_EVENT_DEV_SIM_INVALID = 6002,         /* device-manager channel: the SIM became unusable */
    KRVO_EVENT_DEV_RF_SWITCH = 6615,           /* device-manager channel: the radio switch changed */
    KRVO_EVENT_PBM_EVENT_READY = 20301,        /* phonebook channel: the phonebook service is ready */
    KRVO_EVENT_PBM_EVENT_SIM_READY = 20302,    /* phonebook channel: the SIM phonebook is loaded */
    KRVO_EVENT_PBM_EVENT_NV_READY = 20303      /* phonebook channel: the card's phonebook is loaded */
};

/* Device states (KRVO_DevSrv_GetDevStatus). */
enum { KRVO_DEV_ABSENT = 0, KRVO_DEV_INITIALISING = 1, KRVO_DEV_AVAILABLE = 3 };
/* Network service states (KRVO_NetSrv_GetSrvStatus). */
enum { KRVO_NET_NO_SERVICE = 0, KRVO_NET_LIMITED = 1, KRVO_NET_SERVICE = 2 };
/* PIN states (KRVO_DevSrv_GetPinStatus). */
enum { KRVO_PIN_READY = 1, KRVO_PIN_REQUIRED = 2, KRVO_PUK_REQUIRED = 3, KRVO_PIN_NO_SIM = 4,
       KRVO_PIN_DISABLED = 8 };
/* SIM types (KRVO_DevSrv_GetSimType). */
enum { KRVO_SIM_NONE = 0, KRVO_SIM_SIM = 1, KRVO_SIM_USIM = 2, KRVO_SIM_UIM = 3, KRVO_SIM_INVALID = 4 };

typedef int (*KRVO_EventCallback)(int event, void *data);

typedef void *KRVO_HANDLE;

/* One field of a memory's record profile. */
typedef struct PBProfileEntry {
    char *key;          /* ASCII key for the value get/set calls */
    int maxLen;         /* maximum length; for SIM and card (NV) names in coded bytes (see
                           KRVO_PBSrv_PBContentCodingJudge), otherwise UTF-16 units */
    char *allowed;      /* characters the value may contain; "null" = any */
    char *denied;       /* characters the value must not contain; "null" = none */
    char *type;         /* "Name", "Mobile", "Number", "Email", "Remaik", "Image" */
    unsigned char flag; /* 1 for the fields a contact is known by (name, mobile) */
    char *captionId;    /* language id of the caption, e.g. "ID_STR_NAME" */
} PBProfileEntry;

/* ---- profiles ---- */
/* The memory's profile: an array of *count entries, freed by KRVO_PBSrv_ProfileRelease
 * with the same memory (which then sets *profile to null). The SIM profile follows the
 * SIM type: it has "Email" only for a USIM. */
KRVO_API int KRVO_PBSrv_GetProfile(int memory, PBProfileEntry **profile, int *count);
KRVO_API int KRVO_PBSrv_ProfileRelease(int memory, PBProfileEntry **profile);

/* ---- transactions: nest per thread and memory; never block another thread ---- */
KRVO_API int KRVO_PBSrv_BeginTransaction(int memory);
KRVO_API int KRVO_PBSrv_EndTransaction(int memory);

/* ---- record sets ---- */
/* A snapshot of every record of the memory, in id order. */
KRVO_API int KRVO_PBSrv_GetAddrRecList(int memory, KRVO_HANDLE *recordSet);
/* KRVO_ERR_END when the set is empty (MoveFirst) or the walk is past its last record. */
KRVO_API int KRVO_PBSrv_AddrRecordSet_MoveFirst(KRVO_HANDLE recordSet);
KRVO_API int KRVO_PBSrv_AddrRecordSet_MoveNext(KRVO_HANDLE recordSet);
/* Records of an imported set are not stored: their id is -1. */
KRVO_API int KRVO_PBSrv_AddrRecordSet_GetID(KRVO_HANDLE recordSet, int *id);
KRVO_API int KRVO_PBSrv_AddrRecordSet_GetValue(KRVO_HANDLE recordSet, const char *key, char16_t **value);
KRVO_API int KRVO_PBSrv_AddrRecordSet_GetAddrRecordCount(KRVO_HANDLE recordSet, int *count);
KRVO_API int KRVO_PBSrv_AddrRecordSet_Release(KRVO_HANDLE recordSet);

/* ---- records ---- */
KRVO_API int KRVO_PBSrv_GetAddrRecord(int id, int memory, KRVO_HANDLE *record);
/* An empty record of the memory, to be filled with SetValue and stored with AddAddrRec. */
KRVO_API int KRVO_PBSrv_CreateAddrRecord(int memory, KRVO_HANDLE *record);
KRVO_API int KRVO_PBSrv_AddAddrRec(KRVO_HANDLE record, int *newId);
KRVO_API int KRVO_PBSrv_UpdateAddrRec(KRVO_HANDLE record, int id);
KRVO_API int KRVO_PBSrv_DelAddrRec(int id, int memory);
KRVO_API int KRVO_PBSrv_AddrRecord_GetValue(KRVO_HANDLE record, const char *key, char16_t **value);
/* KRVO_ERR_TOO_LONG when the value is longer than the field allows; nothing is cut. Only
 * the length is checked; the allowed characters are for the editors to enforce. */
/* A field never set reads as an empty text. Keys outside the memory's profile fail with
 * KRVO_ERR_INVALID_ARG. */
KRVO_API int KRVO_PBSrv_AddrRecord_SetValue(KRVO_HANDLE record, const char *key, const char16_t *value);
KRVO_API int KRVO_PBSrv_AddrRecord_Release(KRVO_HANDLE record);

/* ---- groups (Local only) ---- */
KRVO_API int KRVO_PBSrv_GetGroupList(int memory, KRVO_HANDLE *groupSet);
KRVO_API int KRVO_PBSrv_AddrGroupSet_MoveFirst(KRVO_HANDLE groupSet); /* KRVO_ERR_END: no groups */
KRVO_API int KRVO_PBSrv_AddrGroupSet_MoveNext(KRVO_HANDLE groupSet);
KRVO_API int KRVO_PBSrv_AddrGroupSet_GetID(KRVO_HANDLE groupSet, int *id);
KRVO_API int KRVO_PBSrv_AddrGroupSet_GetParentID(KRVO_HANDLE groupSet, int *parentId);
KRVO_API int KRVO_PBSrv_AddrGroupSet_GetName(KRVO_HANDLE groupSet, char16_t **name);
KRVO_API int KRVO_PBSrv_AddrGroupSet_GetGroupSize(KRVO_HANDLE groupSet, int *size);
/* Member ids of a group of the set (group 0: every Local record). The id array belongs to
 * the group set and stays valid until the set is released; the caller does not free it. */
KRVO_API int KRVO_PBSrv_AddrGroupSet_GetAddrInGroupByID(KRVO_HANDLE groupSet, int groupId, int *count, int **ids);
KRVO_API int KRVO_PBSrv_AddrGroupSet_Release(KRVO_HANDLE groupSet);
KRVO_API int KRVO_PBSrv_CreateAddrGroup(int memory, KRVO_HANDLE *group);
KRVO_API int KRVO_PBSrv_AddrGroup_SetName(KRVO_HANDLE group, const char16_t *name);
KRVO_API int KRVO_PBSrv_AddrGroup_SetParentID(KRVO_HANDLE group, int parentId);
KRVO_API int KRVO_PBSrv_AddrGroup_Release(KRVO_HANDLE group);
KRVO_API int KRVO_PBSrv_AddGroup(KRVO_HANDLE group, int *newId);
KRVO_API int KRVO_PBSrv_UpdateGroup(KRVO_HANDLE group, int id);
/* Deletes the group, its sub-groups and their memberships; the records stay. */
KRVO_API int KRVO_PBSrv_DelGroup(int id, int memory);
/* Group id 0 is the Local memory itself: joining or leaving it succeeds and changes nothing.
 * Joining twice is no error; leaving a group the record is not in is KRVO_ERR_NOT_FOUND. */
KRVO_API int KRVO_PBSrv_AddAddrToGroup(int groupId, int recordId, int memory);
KRVO_API int KRVO_PBSrv_DelAddrFromGroup(int groupId, int recordId, int memory);

/* ---- capacity ---- */
KRVO_API int KRVO_PBSrv_GetCapacity(int memory, int *capacity);
KRVO_API int KRVO_PBSrv_GetSize(int memory, int *used);

/* ---- files ----
 * CSV files are read as UTF-8 (with or without byte-order mark), UTF-16 with a byte-order
 * mark, or else Windows-1252: a file without byte-order mark is UTF-8 unless it holds fewer
 * valid multi-byte UTF-8 sequences than bytes that are not UTF-8. What is no character (a
 * stray byte, a lone UTF-16 surrogate) reads as U+FFFD; a last odd byte of a UTF-16 file is
 * dropped. Lines end at CR, LF or CRLF.
 * A first line "sep=;" (or "sep=," or "sep=" and a tab) names the delimiter and is skipped.
 * The header is the first line holding more than blanks and delimiters. Unless named, the
 * delimiter (comma, semicolon or tab) is the one that gives the header the most columns;
 * when several give it more than one, the one that gives the next rows as many cells as the
 * header most often; then comma before semicolon before tab. A quote inside an unquoted field is part of the
 * field. Blank lines and rows with nothing in the header's columns are skipped; a cell a
 * short row lacks reads as empty; cells beyond the header's columns are ignored.
 * Refused with KRVO_ERR_FILE: a file larger than 16 MiB (16,777,216 bytes), NUL anywhere in
 * it (binary content), an unterminated quoted field, text other than blanks after a closing
 * quote, no header line, or a file that cannot be read for want of memory. A header of more
 * than 1024 columns: KRVO_ERR_TOO_MANY_COLUMNS.
 * GetFileFieldDescription reads the file in the same way and stops after the header, so it
 * refuses what the import refuses, except a fault in a row after the header. */
/* Header names of a CSV file, comma-separated, NUL-terminated, UTF-8 (commas and line
 * breaks inside a name become blanks). With a null buffer (or *size too small) returns
 * KRVO_ERR_MORE_DATA and sets *size to the bytes needed. */
KRVO_API int KRVO_PBSrv_GetFileFieldDescription(const char16_t *path, char *buffer, int *size);
/* fieldMap holds one entry per field of the memory's profile: a source column or -1;
 * anything else fails with KRVO_ERR_INVALID_ARG. Export writes UTF-8 with a byte-order mark,
 * CRLF line ends, RFC 4180 quoting, a header row of the profile's keys and one row per id in
 * the given order; an unknown id fails and leaves no file. */
KRVO_API int KRVO_PBSrv_ImportFromFile(const char16_t *path, const int *fieldMap, int memory, KRVO_HANDLE *recordSet);
KRVO_API int KRVO_PBSrv_ExportToFile(const char16_t *path, const int *ids, int count, int memory);
/* client is "Outlook" or "Outlook Express": installed when the device configuration names a
 * readable contacts file for it (a CSV export with Outlook's English columns "First Name",
 * "Last Name", "Mobile Phone", "Business Phone", "Home Phone", "E-mail Address", "Notes").
 * Each contact is first laid out in the destination profile's order ("Name" = first and
 * last name, "mobile", "work", "homePhone", "Email", "remark"; "image" empty); the map's
 * positions then count the destination memory's own fields. */
KRVO_API int KRVO_PBSrv_IsOutlookInstalled(const char *client);
KRVO_API int KRVO_PBSrv_ImportFromOutlook(const char16_t *client, const int *fieldMap, int memory, KRVO_HANDLE *recordSet);

/* ---- SIM name coding ----
 * The length in bytes of text once coded for a SIM alpha field:
 *  - every character in the GSM 03.38 default alphabet: one byte each, two for characters
 *    of its extension table;
 *  - otherwise UCS-2: 1 + 2 per UTF-16 unit.
 * notGsmProduct: non-zero for every product type other than 1. A product of type 1 has
 *   no GSM default alphabet on its SIM names: text is then always counted as UCS-2 unless
 *   it is pure 7-bit ASCII without extension characters.
 * all: true when every name is to be stored as UCS-2 ("pbnamecode" = "all"); the length is
 *   then 1 + 2 per unit for any non-empty text.
 * An empty text codes to 0. */
KRVO_API int KRVO_PBSrv_PBContentCodingJudge(const char16_t *text, int length, int notGsmProduct, bool all, short *coded);

/* Memories available now: with list null sets *count to the number of entries; otherwise
 * fills up to *count entries (0 SIM, 1 card memory; unused entries stay as the caller set
 * them) and sets *count to the number filled. The SIM is listed when the device is there,
 * the PIN state is 1 or 8, the SIM type suits the product (see krvo_sim_control.h) and the
 * SIM phonebook is loaded; the card memory when the device is there and its phonebook is
 * loaded. Local is never listed: it is always there. */
KRVO_API int KRVO_PBSrv_PBGetMemoryListType(unsigned short *list, unsigned short *count);

/* ---- callbacks ---- */
KRVO_API int KRVO_PBSrv_RegisterPBCallback(KRVO_EventCallback callback);
KRVO_API int KRVO_PBSrv_UnRegisterPBCallback(KRVO_EventCallback callback);

/* ---- device ---- */
KRVO_API int KRVO_DevSrv_GetDevStatus(int *status);
/* simIndex must be 0; retriesPin, retriesPuk and retriesPin2 may be null. */
KRVO_API int KRVO_DevSrv_GetPinStatus(int simIndex, int *pinState, unsigned char *retriesPin,
                                      unsigned char *retriesPuk, unsigned char *retriesPin2);
KRVO_API int KRVO_DevSrv_GetSimType(int *simType);
KRVO_API int KRVO_DevSrv_GetProductType(int *productType);
KRVO_API int KRVO_DevSrv_GetRFSwitch(int *hardwareOn, int *softwareOn);
/* The last three outputs may be null. */
KRVO_API int KRVO_DevSrv_GetMultiModeCardStatus(bool *isMultiMode, int *activeMode, int *modeCount, int *reserved);
KRVO_API int KRVO_DevSrv_RegisterDevInitEventCallback(KRVO_EventCallback callback);
KRVO_API int KRVO_DevSrv_UnRegisterDevInitEventCallback(KRVO_EventCallback callback);
KRVO_API int KRVO_DevSrv_RegisterDevMgrCallback(KRVO_EventCallback callback);
KRVO_API int KRVO_DevSrv_UnRegisterDevMgrCallback(KRVO_EventCallback callback);

/* ---- network ---- */
KRVO_API int KRVO_NetSrv_GetSrvStatus(int *status);
KRVO_API int KRVO_NetSrv_RegisterNetSrvEvent(KRVO_EventCallback callback);
KRVO_API int KRVO_NetSrv_UnRegisterNetSrvEvent(KRVO_EventCallback callback);

/* ---- folders (UTF-16, ending with "/") ---- */
KRVO_API int KRVO_GetLogDirectory(char16_t **path);
KRVO_API int KRVO_GetUserDataDirectory(char16_t **path);

#ifdef __cplusplus
}
#endif

#endif
