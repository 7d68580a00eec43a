#ifndef HOSTINTERFACEIDS_H
#define HOSTINTERFACEIDS_H

// Interface identifiers are the host's namespace prefix, ".plugin." and the
// interface name. Kept as string-literal macros so Q_DECLARE_INTERFACE and
// qt_metacast comparisons can use them directly.
#define HOST_INTERFACE_PREFIX "org.addrbook.host"
#define HOST_INTERFACE_ID(name) HOST_INTERFACE_PREFIX ".plugin." name

#define HOST_IID_IBasePlugin        HOST_INTERFACE_ID("IBasePlugin")
#define HOST_IID_IUIPlugin          HOST_INTERFACE_ID("IUIPlugin")
#define HOST_IID_INotify            HOST_INTERFACE_ID("INotify")
#define HOST_IID_IAddrBookUIPlugin  HOST_INTERFACE_ID("IAddrBookUIPlugin")
#define HOST_IID_INotifyService     HOST_INTERFACE_ID("INotifyService")
#define HOST_IID_IMainFrameUIService HOST_INTERFACE_ID("IMainFrameUIService")
#define HOST_IID_ISMSUIService      HOST_INTERFACE_ID("ISMSUIService")
#define HOST_IID_IMMSUIPlugin       HOST_INTERFACE_ID("IMMSUIPlugin")
#define HOST_IID_IDeviceMgr         HOST_INTERFACE_ID("IDeviceMgr")
#define HOST_IID_IVoiceCallService  HOST_INTERFACE_ID("IVoiceCallService")
#define HOST_IID_ILayoutPlugin      HOST_INTERFACE_ID("ILayoutPlugin")

// Identifiers of the sibling plug-ins in the host's plug-in container.
namespace HostPluginId {
inline constexpr const char SMS[] = "ED395DF6-E3BA-478e-8AE9-D8A1BF090214";
inline constexpr const char MMS[] = "8A8F7C8C-B6DE-41cb-9228-D78C95312E87";
inline constexpr const char VoiceCall[] = "58A0343A-93DB-4ea2-92B4-C51589629381";
inline constexpr const char VideoCall[] = "EAF9E049-AFD3-4DCB-B721-172970E7F3F7";
inline constexpr const char NotifyService[] = "C986A689-A5F6-4215-84BD-39BA626F1F57";
inline constexpr const char MainFrame[] = "D754AE84-535F-4c18-85F8-F154CFE34DDF";
}

// Capability flags a plug-in is registered with. A lookup with flags F finds a
// plug-in only when every bit of F is among its registered flags; 0 finds any.
namespace HostPluginFlags {
inline constexpr int Any = 0;
inline constexpr int Loaded = 0x0001;
inline constexpr int Service = 0x0010;
inline constexpr int UIService = 0x1000;
inline constexpr int NotifyChannel = 0x2000;
inline constexpr int Messaging = 0x8000;
inline constexpr int SMS = UIService | Loaded;                           // 4097
inline constexpr int MMS = Messaging | Service | Loaded;                 // 32785
inline constexpr int NotifyService = NotifyChannel | Service | Loaded;   // 8209
inline constexpr int MainFrame = UIService | Service | Loaded;           // 4113
}

// QueryInterface number under which the address book hands out its phonebook service.
inline constexpr int HOST_QUERY_ADDRBOOK_SERVICE = 4097;

#endif
