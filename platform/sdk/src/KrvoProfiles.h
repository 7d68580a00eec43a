#ifndef KRVO_PROFILES_H
#define KRVO_PROFILES_H

#include "krvo_sdk.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

bool KrvoIsMemory(int memory);

struct KrvoFieldSpec {
    const char* key;
    int maxLen;
    const char* allowed;
    const char* denied;
    const char* type;
    unsigned char flag;
    const char* captionId;
};

// The record profile of each memory. Every key is also a column of the record table.
class KrvoProfiles {
public:
    static const std::vector<std::string>& AllKeys();
    // simType decides whether the SIM has an e-mail field (USIM).
    static std::vector<KrvoFieldSpec> ForMemory(int memory, int simType);
    static std::vector<std::string> KeysOf(const std::vector<KrvoFieldSpec>& profile);
    static const KrvoFieldSpec* Find(const std::vector<KrvoFieldSpec>& profile, const char* key);
    // Whether the field's maximum length counts SIM-coded bytes rather than characters.
    static bool CountsCodedBytes(int memory, const KrvoFieldSpec& field);
};

// Profile arrays handed out by KRVO_PBSrv_GetProfile, until released.
class KrvoProfileAllocations {
public:
    static KrvoProfileAllocations& Instance();
    ~KrvoProfileAllocations();
    PBProfileEntry* Make(int memory, const std::vector<KrvoFieldSpec>& profile);
    int Release(int memory, PBProfileEntry* entries);
    // An array whose release failed by an injected fault: its caller is done with it but
    // cannot free it, so it is kept aside and freed when the faults are cleared (or at
    // the end). Arrays that were never released stay live, so their leak still shows.
    void SetAside(int memory, PBProfileEntry* entries);
    void FreeSetAside();

private:
    struct Allocation {
        int memory;
        int count;
    };
    static void freeEntries(PBProfileEntry* entries, int count);
    std::mutex m_mutex;
    std::map<PBProfileEntry*, Allocation> m_live;
    std::map<PBProfileEntry*, Allocation> m_setAside;
};

#endif
