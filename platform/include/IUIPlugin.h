/*
 * Extends the plug-in contract with a window that can be shown, fitted, hidden or run modally. The
 * rectangles are non-const references, so an implementation can change the caller's copy.
 */
#ifndef IUIPLUGIN_H
#define IUIPLUGIN_H

#include <QRect>
#include <QString>
#include <QtPlugin>

#include "IBasePlugin.h"

class QWidget;

class IUIPlugin : public IBasePlugin
{
public:
    ~IUIPlugin() override {}
    virtual bool ShowWindow(QWidget* parent, QRect& rect) = 0;
    virtual int DoModal() = 0;
    virtual void Hide() = 0;
    virtual void FitSize(QRect& rect) = 0;
    virtual bool IsReady() = 0;
    virtual bool ChangeLang(QString const& lang) = 0;
};

Q_DECLARE_INTERFACE(IUIPlugin, HOST_IID_IUIPlugin)

#endif
