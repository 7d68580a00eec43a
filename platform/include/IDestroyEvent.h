/*
 * Abstract teardown hooks that plug-ins take on through IBasePlugin.
 */
#ifndef IDESTROYEVENT_H
#define IDESTROYEVENT_H

class IDestroyEvent
{
public:
    virtual ~IDestroyEvent() {}
    virtual void OnDestroy() = 0;
    virtual void UnSDKRegisterEvent() = 0;
};

#endif
