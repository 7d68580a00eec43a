#include "KrvoProfiles.h"

#include "KrvoText.h"

#include <cstring>

bool KrvoIsMemory(int memory)
{
    return memory == PB_MEM_SIM || memory == PB_MEM_ME || memory == PB_MEM_LOCAL;
}

namespace {
const char kNumberChars[] = "0123456789+*#pPwW";
const char kAny[] = "null";

const KrvoFieldSpec kLocal[] = {
    {"Name", 48, kAny, kAny, "Name", 1, "ID_STR_NAME"},
    {"mobile", 40, kNumberChars, kAny, "Mobile", 1, "ID_STR_MOBILE_PHONE"},
    {"work", 40, kNumberChars, kAny, "Number", 0, "ID_STR_BUSINESS_PHONE"},
    {"homePhone", 40, kNumberChars, kAny, "Number", 0, "ID_STR_HOME_PHONE"},
    {"Email", 100, kAny, kAny, "Email", 0, "ID_STR_EMAIL"},
    {"remark", 200, kAny, kAny, "Remaik", 0, "ID_STR_NOTES"},
    {"image", 1024, kAny, kAny, "Image", 0, "ID_STR_IMAGE"},
};

const KrvoFieldSpec kSimName = {"Name", 14, kAny, kAny, "Name", 1, "ID_STR_NAME"};
const KrvoFieldSpec kSimMobile = {"mobile", 20, kNumberChars, kAny, "Mobile", 1, "ID_STR_MOBILE_PHONE"};
const KrvoFieldSpec kSimEmail = {"Email", 40, kAny, kAny, "Email", 0, "ID_STR_EMAIL"};

const KrvoFieldSpec kCard[] = {
    {"Name", 30, kAny, kAny, "Name", 1, "ID_STR_NAME"},
    {"mobile", 40, kNumberChars, kAny, "Mobile", 1, "ID_STR_MOBILE_PHONE"},
    {"work", 40, kNumberChars, kAny, "Number", 0, "ID_STR_BUSINESS_PHONE"},
    {"homePhone", 40, kNumberChars, kAny, "Number", 0, "ID_STR_HOME_PHONE"},
    {"Email", 64, kAny, kAny, "Email", 0, "ID_STR_EMAIL"},
};
}

const std::vector<std::string>& KrvoProfiles::AllKeys()
{
    static const std::vector<std::string> keys = {"Name", "mobile", "work", "homePhone", "Email", "remark", "image"};
    return keys;
}

std::vector<KrvoFieldSpec> KrvoProfiles::ForMemory(int memory, int simType)
{
    switch (memory) {
    case PB_MEM_LOCAL:
        return std::vector<KrvoFieldSpec>(std::begin(kLocal), std::end(kLocal));
    case PB_MEM_ME:
        return std::vector<KrvoFieldSpec>(std::begin(kCard), std::end(kCard));
    case PB_MEM_SIM: {
        std::vector<KrvoFieldSpec> sim = {kSimName, kSimMobile};
        if (simType == KRVO_SIM_USIM)
            sim.push_back(kSimEmail);
        return sim;
    }
    default:
        return {};
    }
}

std::vector<std::string> KrvoProfiles::KeysOf(const std::vector<KrvoFieldSpec>& profile)
{
    std::vector<std::string> keys;
    for (const KrvoFieldSpec& field : profile)
        keys.emplace_back(field.key);
    return keys;
}

const KrvoFieldSpec* KrvoProfiles::Find(const std::vector<KrvoFieldSpec>& profile, const char* key)
{
    if (!key)
        return nullptr;
    for (const KrvoFieldSpec& field : profile) {
        if (std::strcmp(field.key, key) == 0)
            return &field;
    }
    return nullptr;
}

bool KrvoProfiles::CountsCodedBytes(int memory, const KrvoFieldSpec& field)
{
    return (memory == PB_MEM_SIM || memory == PB_MEM_ME) && std::strcmp(field.type, "Name") == 0;
}

KrvoProfileAllocations& KrvoProfileAllocations::Instance()
{
    static KrvoProfileAllocations instance;
    return instance;
}

PBProfileEntry* KrvoProfileAllocations::Make(int memory, const std::vector<KrvoFieldSpec>& profile)
{
    const int count = int(profile.size());
    PBProfileEntry* entries = new PBProfileEntry[count > 0 ? count : 1]();
    for (int i = 0; i < count; ++i) {
        const KrvoFieldSpec& field = profile[size_t(i)];
        entries[i].key = KrvoText::NewCopy(std::string(field.key));
        entries[i].maxLen = field.maxLen;
        entries[i].allowed = KrvoText::NewCopy(std::string(field.allowed));
        entries[i].denied = KrvoText::NewCopy(std::string(field.denied));
        entries[i].type = KrvoText::NewCopy(std::string(field.type));
        entries[i].flag = field.flag;
        entries[i].captionId = KrvoText::NewCopy(std::string(field.captionId));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live[entries] = Allocation{memory, count};
    return entries;
}

int KrvoProfileAllocations::Release(int memory, PBProfileEntry* entries)
{
    int count = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_live.find(entries);
        if (it == m_live.end() || it->second.memory != memory)
            return KRVO_ERR_BAD_HANDLE;
        count = it->second.count;
        m_live.erase(it);
    }
    freeEntries(entries, count);
    return KRVO_OK;
}

void KrvoProfileAllocations::SetAside(int memory, PBProfileEntry* entries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_live.find(entries);
    if (it == m_live.end() || it->second.memory != memory)
        return;
    m_setAside.insert(*it);
    m_live.erase(it);
}

void KrvoProfileAllocations::FreeSetAside()
{
    std::map<PBProfileEntry*, Allocation> setAside;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        setAside.swap(m_setAside);
    }
    for (const auto& entry : setAside)
        freeEntries(entry.first, entry.second.count);
}

KrvoProfileAllocations::~KrvoProfileAllocations()
{
    FreeSetAside();
}

void KrvoProfileAllocations::freeEntries(PBProfileEntry* entries, int count)
{
    for (int i = 0; i < count; ++i) {
        delete[] entries[i].key;
        delete[] entries[i].allowed;
        delete[] entries[i].denied;
        delete[] entries[i].type;
        delete[] entries[i].captionId;
    }
    delete[] entries;
}
