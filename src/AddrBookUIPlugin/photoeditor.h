#ifndef PHOTOEDITOR_H
#define PHOTOEDITOR_H

#include <QPointer>
#include <QString>
#include <QWidget>

#include "AddrBookPictureReader.h"
#include "ExtendDialog.h"
#include "zolphotopainter.h"

class QCloseEvent;
class QDateTime;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPixmap;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class PhotoEditor;

// The photo editor's frame. Every way of closing it goes through closeEvent, so each opening
// of the editor starts without a picture.
class AddrBookPhotoEditorDialog : public ExtendDialog
{
    Q_OBJECT

public:
    AddrBookPhotoEditorDialog(PhotoEditor* pEditor, QWidget* parent, Qt::WindowFlags flags,
                              int iWidgetType, bool bResizable);

    // -1 until the frame has been closed once, then 2.
    int GetResult() const { return m_iResult; }

public slots:
    // Escape and other rejections close the frame like its close button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<PhotoEditor> m_pEditor;
    int m_iResult;
};

// The modal dialog in which a Local contact's picture is imported, cropped and saved as a
// 98 x 125 bitmap under "<user data>/photo/"; savename reports the saved file's path.
// A process-wide singleton.
class PhotoEditor : public QWidget
{
    Q_OBJECT

public:
    static PhotoEditor* GetInstance();
    static void ReleaseInstance();

    void InitWindow(QWidget* parent);
    void SetDefaultDir(const QString& strDir);
    void SetWindowTitle(const QString& strTitle);
    void SetLanguage();
    int Exec();
    void OnClose(QCloseEvent* event);

    // Language text of an id. Pass a QString: a string literal would pick QObject's tr().
    static QString tr(const QString& strId);
    // The error box naming a picture file that was not taken, and why.
    static void ShowRefusedPicture(AddrBookPictureReader::Result enResult, const QString& strPath);

    AddrBookPhotoEditorDialog* GetFrame() const { return m_pDlgFrame; }
    ZOLPhotoPainter* GetPainter() const { return m_pPainter; }
    QString GetDefaultDir() const { return m_strDefaultDir; }
    // Where Apply saves a picture taken at the given local time; "" while no user-data
    // folder is known.
    QString PicturePath(const QDateTime& dtSaved) const;

    static PhotoEditor* m_pInstance;

signals:
    void savename(QString strName);

private slots:
    void OnClickImport();
    void OnPixmapChange(QPixmap* pixmap);
    void OnRadioFixClick();
    void OnRadioFreeClick();
    void OnBtnApplyClicked();

private:
    PhotoEditor();
    ~PhotoEditor() override;

    bool createCommonUIElements();
    void layoutCommonUIElements();
    void connectCommonUIElements();
    QString freePicturePath() const;
    static void showError(const QString& strTextId, const QString& strPath = QString());

    // Guarded: the frame is a child of the host's main window, which may go first and
    // take every widget of the editor with it.
    QPointer<QGroupBox> m_pGrpBoxOriginal;
    QPointer<QGroupBox> m_pGrpBoxFunction;
    QPointer<QGroupBox> m_pGrpBoxIntercept;
    QPointer<QPushButton> m_pButtonImport;
    QPointer<QPushButton> m_pButtonApply;
    QPointer<QRadioButton> m_pRadioFix;
    QPointer<QRadioButton> m_pRadioFree;
    QPointer<QHBoxLayout> m_pLayoutMain;
    QPointer<QVBoxLayout> m_pLayoutRight;
    QPointer<QLabel> m_pLabelPixmap;
    QPixmap* m_pPixmapCapture;
    QPointer<ZOLPhotoPainter> m_pPainter;
    QString m_strDefaultDir;
    QPointer<QWidget> m_pWidgetMain;
    QPointer<AddrBookPhotoEditorDialog> m_pDlgFrame;
};

#endif
