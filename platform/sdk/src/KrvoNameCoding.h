#ifndef KRVO_NAME_CODING_H
#define KRVO_NAME_CODING_H

#include <cstddef>

// Length in bytes of a text coded for a SIM alpha field (GSM 03.38 default alphabet or UCS-2).
class KrvoNameCoding {
public:
    static bool InDefaultAlphabet(char16_t c);
    static bool InExtensionTable(char16_t c);
    static int CodedLength(const char16_t* text, size_t length, bool notGsmProduct, bool all);
};

#endif
