/*
 * Abstract base that gives interfaces a shared release call and error query.
 */
#ifndef IBASEINTERFACE_H
#define IBASEINTERFACE_H

class IBaseInterface
{
public:
    virtual ~IBaseInterface() {}
    virtual void Release() = 0;
    virtual int GetLastError() = 0;
};

#endif
