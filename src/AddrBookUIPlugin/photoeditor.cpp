#include "photoeditor.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "AddrBookLog.h"
#include "AddrBookPictureReader.h"
#include "Change.h"
#include "CommonUtils.h"
#include "zolphotopainter.h"

namespace {

const char* const kModuleName = "AddrBookUIPlugin";
const char* const kPhotoFolder = "photo";
const char* const kStampFormat = "yyyy_MM_dd_hh_mm_ss_zzz";
const int kResultClosed = 2;

} // namespace

// ---- AddrBookPhotoEditorDialog ----

AddrBookPhotoEditorDialog::AddrBookPhotoEditorDialog(PhotoEditor* pEditor, QWidget* parent,
                                                     Qt::WindowFlags flags, int iWidgetType,
                                                     bool bResizable)
    : ExtendDialog(parent, flags, iWidgetType, bResizable)
    , m_pEditor(pEditor)
    , m_iResult(-1)
{
}

void AddrBookPhotoEditorDialog::reject()
{
    close();
}

void AddrBookPhotoEditorDialog::closeEvent(QCloseEvent* event)
{
    if (m_pEditor)
        m_pEditor->OnClose(event);
    m_iResult = kResultClosed;
}

// ---- PhotoEditor ----

PhotoEditor* PhotoEditor::m_pInstance = nullptr;

PhotoEditor* PhotoEditor::GetInstance()
{
    if (!m_pInstance)
        m_pInstance = new PhotoEditor();
    return m_pInstance;
}

void PhotoEditor::ReleaseInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

PhotoEditor::PhotoEditor()
    : QWidget(nullptr)
    , m_pPixmapCapture(nullptr)
{
}

PhotoEditor::~PhotoEditor()
{
    delete m_pRadioFix;
    delete m_pRadioFree;
    delete m_pGrpBoxOriginal;
    delete m_pGrpBoxFunction;
    delete m_pGrpBoxIntercept;
    delete m_pButtonImport;
    delete m_pButtonApply;
    delete m_pLayoutRight;
    delete m_pLayoutMain;
    delete m_pWidgetMain;
    delete m_pDlgFrame;
    // The editor may also go with the widget it was parented to.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

QString PhotoEditor::tr(const QString& strId)
{
    return Change::tr(strId, QString::fromLatin1(kModuleName));
}

void PhotoEditor::InitWindow(QWidget* parent)
{
    ADDRBOOK_LOG_SCOPE();
    if (m_pDlgFrame) {
        qCWarning(lcAddrBook, "%s: the photo editor is built already", __func__);
        return;
    }
    setParent(parent);
    // Only the frame is ever shown; without this the empty editor widget would appear over
    // its parent (and take its clicks) when the parent is shown later.
    hide();
    m_pWidgetMain = new QWidget();
    m_pDlgFrame = new AddrBookPhotoEditorDialog(this, CommonUtils::GetMainWindow(), Qt::Dialog,
                                                ExtendDialog::WidgetTypeDialog, false);
    if (!m_pWidgetMain)
        return;
    if (!createCommonUIElements())
        return;
    m_pDlgFrame->AddMainWidget(m_pWidgetMain);
    m_pWidgetMain->setObjectName(QStringLiteral("AddrBook_PhotoEditor"));
    m_pDlgFrame->setWindowModality(Qt::ApplicationModal);
    m_pDlgFrame->setFixedSize(523, 340);
    m_pDlgFrame->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                | Qt::WindowCloseButtonHint);
    CommonUtils::MoveCentre(m_pDlgFrame);
}

bool PhotoEditor::createCommonUIElements()
{
    m_pGrpBoxOriginal = new QGroupBox();
    m_pGrpBoxFunction = new QGroupBox();
    m_pGrpBoxIntercept = new QGroupBox();
    m_pButtonImport = new QPushButton();
    m_pButtonApply = new QPushButton();
    m_pRadioFix = new QRadioButton();
    m_pRadioFree = new QRadioButton();
    m_pLayoutMain = new QHBoxLayout(m_pWidgetMain);
    m_pLayoutRight = new QVBoxLayout();
    m_pLabelPixmap = new QLabel();
    m_pPainter = new ZOLPhotoPainter(this);
    if (!m_pGrpBoxOriginal || !m_pGrpBoxFunction || !m_pGrpBoxIntercept || !m_pButtonImport
        || !m_pButtonApply || !m_pRadioFix || !m_pRadioFree || !m_pLayoutMain || !m_pLayoutRight
        || !m_pLabelPixmap || !m_pPainter) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return false;
    }
    layoutCommonUIElements();

    m_pGrpBoxOriginal->setObjectName(QStringLiteral("AddrBook_pGrpBoxOriginal"));
    m_pGrpBoxFunction->setObjectName(QStringLiteral("AddrBook_pGrpBoxFunction"));
    m_pGrpBoxIntercept->setObjectName(QStringLiteral("AddrBook_pGrpBoxIntercept"));
    m_pButtonImport->setObjectName(QStringLiteral("AddrBook_pButtonImport"));
    m_pButtonApply->setObjectName(QStringLiteral("AddrBook_pButtonApply"));
    m_pRadioFix->setObjectName(QStringLiteral("AddrBookUIPlugin_pRadioFix"));
    m_pRadioFree->setObjectName(QStringLiteral("AddrBookUIPlugin_pRadioFree"));
    m_pLabelPixmap->setObjectName(QStringLiteral("AddrBook_pLabelPixmap"));
    SetLanguage();
    m_pRadioFix->setChecked(true);

    connectCommonUIElements();
    return true;
}

void PhotoEditor::layoutCommonUIElements()
{
    for (QPushButton* pButton : {m_pButtonImport.data(), m_pButtonApply.data()}) {
        pButton->setCursor(Qt::PointingHandCursor);
        pButton->setFixedSize(112, 26);
        pButton->setFocusPolicy(Qt::NoFocus);
    }
    m_pRadioFix->setFocusPolicy(Qt::NoFocus);
    m_pRadioFree->setFocusPolicy(Qt::NoFocus);

    m_pGrpBoxOriginal->setFixedWidth(336);
    QHBoxLayout* pLayoutOriginal = new QHBoxLayout(m_pGrpBoxOriginal);
    pLayoutOriginal->addWidget(m_pPainter);

    m_pGrpBoxFunction->setFixedSize(153, 69);
    QVBoxLayout* pLayoutFunction = new QVBoxLayout(m_pGrpBoxFunction);
    pLayoutFunction->setContentsMargins(0, 2, 2, 2);
    pLayoutFunction->addWidget(m_pRadioFix);
    pLayoutFunction->addWidget(m_pRadioFree);

    m_pGrpBoxIntercept->setFixedSize(153, 146);
    QHBoxLayout* pLayoutIntercept = new QHBoxLayout(m_pGrpBoxIntercept);
    m_pLabelPixmap->setFixedSize(90, 118);
    pLayoutIntercept->addWidget(m_pLabelPixmap);

    m_pLayoutMain->addWidget(m_pGrpBoxOriginal);
    m_pLayoutMain->addLayout(m_pLayoutRight);
    m_pLayoutRight->addWidget(m_pButtonImport, 0, Qt::AlignHCenter);
    m_pLayoutRight->addWidget(m_pGrpBoxFunction);
    m_pLayoutRight->addWidget(m_pGrpBoxIntercept);
    m_pLayoutRight->addWidget(m_pButtonApply, 0, Qt::AlignHCenter);
}

void PhotoEditor::connectCommonUIElements()
{
    connect(m_pButtonImport, SIGNAL(clicked()), this, SLOT(OnClickImport()));
    connect(m_pPainter, SIGNAL(selectPixmapChange(QPixmap*)), this, SLOT(OnPixmapChange(QPixmap*)));
    connect(m_pRadioFix, SIGNAL(clicked()), this, SLOT(OnRadioFixClick()));
    connect(m_pRadioFree, SIGNAL(clicked()), this, SLOT(OnRadioFreeClick()));
    connect(m_pButtonApply, SIGNAL(clicked()), this, SLOT(OnBtnApplyClicked()));
}

void PhotoEditor::SetDefaultDir(const QString& strDir)
{
    m_strDefaultDir = strDir;
    qCDebug(lcAddrBook, "m_strDefaultDir = %s", qUtf8Printable(m_strDefaultDir));
}

void PhotoEditor::SetWindowTitle(const QString& strTitle)
{
    if (m_pDlgFrame)
        m_pDlgFrame->setWindowTitle(strTitle);
}

void PhotoEditor::SetLanguage()
{
    if (!m_pGrpBoxOriginal || !m_pGrpBoxFunction || !m_pGrpBoxIntercept || !m_pRadioFix
        || !m_pRadioFree || !m_pButtonImport || !m_pButtonApply) {
        qCWarning(lcAddrBook, "object is not exist ... ");
        return;
    }
    if (m_pDlgFrame)
        m_pDlgFrame->setWindowTitle(tr(QStringLiteral("IDS_PLUGIN_NAME")));
    m_pGrpBoxOriginal->setTitle(tr(QStringLiteral("IDS_GROUP_BOX_ORIGINAL_IMAGE")));
    m_pGrpBoxFunction->setTitle(tr(QStringLiteral("IDS_GROUP_BOX_FUNCTION")));
    m_pGrpBoxIntercept->setTitle(tr(QStringLiteral("IDS_GROUP_BOX_INTERCEPT_IMAGE")));
    m_pRadioFix->setText(tr(QStringLiteral("IDS_BTN_FIXED")));
    m_pRadioFree->setText(tr(QStringLiteral("IDS_BTN_FREE")));
    m_pButtonImport->setText(tr(QStringLiteral("IDS_BTN_IMPORT")));
    m_pButtonApply->setText(tr(QStringLiteral("IDS_BTN_APPLY")));
}

int PhotoEditor::Exec()
{
    if (!m_pDlgFrame)
        return -1;
    CommonUtils::MoveCentre(m_pDlgFrame);
    m_pDlgFrame->exec();
    return m_pDlgFrame ? m_pDlgFrame->GetResult() : -1;
}

void PhotoEditor::OnClose(QCloseEvent* event)
{
    Q_UNUSED(event);
    m_pPixmapCapture = nullptr;
    if (m_pLabelPixmap)
        m_pLabelPixmap->clear();
    if (m_pPainter)
        m_pPainter->clear();
}

void PhotoEditor::OnClickImport()
{
    // Qt separates the patterns of a filter with spaces.
    const QString strPath = QFileDialog::getOpenFileName(m_pDlgFrame, tr(QStringLiteral("Import Image")),
                                                         QStringLiteral("./"),
                                                         QStringLiteral("(*.png *.gif *.jpg *.bmp)"));
    if (strPath.isEmpty())
        return;
    if (!m_pPainter) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return;
    }
    // Refused before the painter sees it, saying why: the picture shown so far stays.
    QImage image;
    const AddrBookPictureReader::Result enResult = AddrBookPictureReader::Read(strPath, image);
    if (enResult != AddrBookPictureReader::PICTURE_READ) {
        ShowRefusedPicture(enResult, strPath);
        return;
    }
    m_pPainter->setImage(strPath, image);
}

void PhotoEditor::ShowRefusedPicture(AddrBookPictureReader::Result enResult, const QString& strPath)
{
    const bool bTooLarge = enResult == AddrBookPictureReader::PICTURE_TOO_LARGE;
    showError(bTooLarge ? QStringLiteral("IDS_PHOTO_TOO_LARGE") : QStringLiteral("IDS_PHOTO_UNREADABLE"),
              strPath);
}

// An error box whose text may name a file in place of its "%s".
void PhotoEditor::showError(const QString& strTextId, const QString& strPath)
{
    QString strText = tr(strTextId);
    strText.replace(QLatin1String("%s"), QDir::toNativeSeparators(strPath));
    CommonUtils::ShowMessage(QMessageBox::Critical, nullptr, tr(QStringLiteral("IDS_ERROR_CAPTION")), strText,
                             QStringLiteral("IDS_OK"), QString(), QString(), true,
                             Qt::WindowCloseButtonHint, nullptr, QString(), true);
}

void PhotoEditor::OnPixmapChange(QPixmap* pixmap)
{
    if (!m_pLabelPixmap) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return;
    }
    // A null capture means the imported file had no picture: nothing may be saved.
    m_pPixmapCapture = pixmap;
    if (pixmap)
        m_pLabelPixmap->setPixmap(*pixmap);
    else
        m_pLabelPixmap->clear();
}

void PhotoEditor::OnRadioFixClick()
{
    if (!m_pPainter)
        return;
    m_pPainter->setScaleType(SCALE_TYPE_FIXED);
    // The painter keeps the free mode when the fitted crop would leave the picture.
    if (m_pPainter->scaleType() != SCALE_TYPE_FIXED && m_pRadioFree)
        m_pRadioFree->setChecked(true);
}

void PhotoEditor::OnRadioFreeClick()
{
    if (m_pPainter)
        m_pPainter->setScaleType(SCALE_TYPE_FREE);
}

QString PhotoEditor::PicturePath(const QDateTime& dtSaved) const
{
    // Without the user-data folder there is no place the plug-in would find the file again.
    if (m_strDefaultDir.isEmpty())
        return QString();
    QString strBase = m_strDefaultDir;
    if (!strBase.endsWith(QLatin1Char('/')) && !strBase.endsWith(QLatin1Char('\\')))
        strBase += QLatin1Char('/');
    return strBase + QLatin1String(kPhotoFolder) + QLatin1Char('/')
        + dtSaved.toString(QLatin1String(kStampFormat)) + QStringLiteral(".bmp");
}

// The name of a picture saved now. Local time can repeat (clock set back, end of summer
// time); an existing picture of another contact is never overwritten.
QString PhotoEditor::freePicturePath() const
{
    QDateTime dtSaved = QDateTime::currentDateTime();
    QString strPath = PicturePath(dtSaved);
    while (QFile::exists(strPath)) {
        dtSaved = dtSaved.addMSecs(1);
        strPath = PicturePath(dtSaved);
    }
    return strPath;
}

void PhotoEditor::OnBtnApplyClicked()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pPixmapCapture) {
        CommonUtils::ShowMessage(QMessageBox::Critical, nullptr, QString(),
                                 tr(QStringLiteral("IDS_NO_IMAGE_IMPORT")), QStringLiteral("IDS_OK"),
                                 QString(), QString(), true, Qt::WindowCloseButtonHint, nullptr,
                                 QString(), true);
        return;
    }
    if (m_strDefaultDir.isEmpty()) {
        qCWarning(lcAddrBook, "save failed.. no user-data folder");
        showError(QStringLiteral("IDS_PHOTO_NO_FOLDER"));
        return;
    }
    const QString strPath = freePicturePath();
    const QString strFolder = QFileInfo(strPath).path();
    if (!QDir(strFolder).exists())
        QDir(QFileInfo(strFolder).path()).mkdir(QLatin1String(kPhotoFolder));
    if (!m_pPixmapCapture->save(strPath)) {
        qCWarning(lcAddrBook, "save failed..");
        showError(QStringLiteral("IDS_PHOTO_SAVE_FAILED"), strPath);
        return;
    }
    CommonUtils::ShowMessage(QMessageBox::Information, nullptr, QString(),
                             tr(QStringLiteral("IDS_MSG_SUCCESS")), QStringLiteral("IDS_OK"), QString(),
                             QString(), true, Qt::WindowCloseButtonHint, nullptr, QString(), true);
    emit savename(strPath);
    if (m_pDlgFrame)
        m_pDlgFrame->close();
}
