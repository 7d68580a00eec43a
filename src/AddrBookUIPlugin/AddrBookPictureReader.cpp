#include "AddrBookPictureReader.h"

#include <QImageReader>

#include "AddrBookLog.h"

namespace {

constexpr qint64 BYTES_PER_MB = 1024 * 1024;

// The memory a whole decode takes, at the depth the reader announces (32 bits when it does
// not say).
qint64 wholeDecodeBytes(const QSize& size, QImage::Format enFormat)
{
    const int iDepth = enFormat == QImage::Format_Invalid
                           ? 32
                           : int(QImage::toPixelFormat(enFormat).bitsPerPixel());
    return qint64(size.width()) * size.height() * iDepth / 8;
}

// A picture decoded whole may still be larger than the box. A nearest-pixel step first keeps
// its format, so that no 32-bit copy of the whole picture is made; the smooth step then works
// on at most twice the final size.
QImage fitIntoBox(const QImage& image)
{
    const QSize sizeTarget = AddrBookPictureReader::BoundedSize(image.size());
    if (sizeTarget == image.size())
        return image;
    QImage imageStep = image;
    if (image.width() > 2 * sizeTarget.width() || image.height() > 2 * sizeTarget.height())
        imageStep = image.scaled(sizeTarget * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (imageStep.depth() < 32)
        imageStep = imageStep.convertToFormat(imageStep.hasAlphaChannel()
                                                  ? QImage::Format_ARGB32_Premultiplied
                                                  : QImage::Format_RGB32);
    return imageStep.scaled(sizeTarget, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QSize AddrBookPictureReader::BoundedSize(const QSize& size)
{
    const QSize sizeBox(MAX_SIDE, MAX_SIDE);
    if (size.width() <= sizeBox.width() && size.height() <= sizeBox.height())
        return size;
    return size.scaled(sizeBox, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

AddrBookPictureReader::Result AddrBookPictureReader::Read(const QString& strPath, QImage& image)
{
    image = QImage();
    QImageReader reader(strPath);
    reader.setAllocationLimit(ALLOCATION_LIMIT_MB);
    const QSize sizeStored = reader.size();
    const QImage::Format enFormat = reader.imageFormat();
    const bool bTakesScaledSize = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (bTakesScaledSize && sizeStored.isValid())
        reader.setScaledSize(BoundedSize(sizeStored));
    // Only the JPEG reader always decodes at the reduced size. The PNG reader takes one too,
    // but decodes some pictures (grey ones, interlaced ones) whole first, at 32 bits: a PNG
    // that fails where its whole decode would pass the limit is taken as too large.
    const bool bDecodesReduced = reader.format() == "jpeg";
    const QImage::Format enWholeFormat = bTakesScaledSize ? QImage::Format_ARGB32 : enFormat;

    const QImage imageRead = reader.read();
    if (imageRead.isNull()) {
        const bool bTooLarge = !bDecodesReduced && sizeStored.isValid()
                               && wholeDecodeBytes(sizeStored, enWholeFormat)
                                      > ALLOCATION_LIMIT_MB * BYTES_PER_MB;
        qCWarning(lcAddrBook, "picture %s not read (%s): %s", qUtf8Printable(strPath),
                  bTooLarge ? "too large" : "not readable", qUtf8Printable(reader.errorString()));
        return bTooLarge ? PICTURE_TOO_LARGE : PICTURE_NOT_READABLE;
    }
    image = fitIntoBox(imageRead);
    return PICTURE_READ;
}
