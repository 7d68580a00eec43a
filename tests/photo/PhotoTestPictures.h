#ifndef PHOTOTESTPICTURES_H
#define PHOTOTESTPICTURES_H

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

// Picture files for the photo tests.
namespace PhotoTestPictures {

// A picture whose four quadrants are red, green (top right), blue (bottom left) and yellow.
inline QImage Quadrants(int iWidth, int iHeight)
{
    QImage image(iWidth, iHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    const int iHalfWidth = iWidth / 2;
    const int iHalfHeight = iHeight / 2;
    painter.fillRect(0, 0, iHalfWidth, iHalfHeight, Qt::red);
    painter.fillRect(iHalfWidth, 0, iWidth - iHalfWidth, iHalfHeight, Qt::green);
    painter.fillRect(0, iHalfHeight, iHalfWidth, iHeight - iHalfHeight, Qt::blue);
    painter.fillRect(iHalfWidth, iHalfHeight, iWidth - iHalfWidth, iHeight - iHalfHeight, Qt::yellow);
    return image;
}

inline QString WriteQuadrants(const QDir& dir, const QString& strName, int iWidth, int iHeight)
{
    const QString strPath = dir.filePath(strName);
    return Quadrants(iWidth, iHeight).save(strPath) ? strPath : QString();
}

inline QString WriteBytes(const QDir& dir, const QString& strName, const QByteArray& bytes)
{
    const QString strPath = dir.filePath(strName);
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return strPath;
}

inline QByteArray PngBytes(int iWidth, int iHeight)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Quadrants(iWidth, iHeight).save(&buffer, "PNG");
    return bytes;
}

// A PNG cut off after its header: the format is recognised, the pixels cannot be read.
inline QByteArray TruncatedPng()
{
    return PngBytes(50, 50).left(40);
}

// A colour JPEG of that size, red all over, made without a 32-bit picture of its size in
// memory: the JPEG writer takes a one-bit picture with a colour table row by row.
inline QByteArray RedJpeg(int iWidth, int iHeight)
{
    QImage image(iWidth, iHeight, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    return writer.write(image) ? bytes : QByteArray();
}

// The CRC of a PNG chunk's type and data.
inline quint32 PngChunkCrc(const QByteArray& bytes)
{
    quint32 uCrc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        uCrc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            uCrc = (uCrc >> 1) ^ (0xEDB88320u & (0u - (uCrc & 1u)));
    }
    return ~uCrc;
}

// A PNG chunk: its data's length, its type and data, their CRC.
inline QByteArray PngChunk(const char* pszType, const QByteArray& data)
{
    const QByteArray typeAndData = QByteArray(pszType, 4) + data;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(data.size());
    stream.writeRawData(typeAndData.constData(), int(typeAndData.size()));
    stream << PngChunkCrc(typeAndData);
    return bytes;
}

// An 8-bit RGB PNG of that size up to the start of its pixels: the reader knows its size and
// format, the pixels cannot be read.
inline QByteArray PngHeaders(int iWidth, int iHeight)
{
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream << quint32(iWidth) << quint32(iHeight) << quint8(8) << quint8(2) << quint8(0)
           << quint8(0) << quint8(0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", QByteArray());
}

// The headers of a 24-bit BMP of that size and none of its pixels.
inline QByteArray BmpHeaders(int iWidth, int iHeight)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.writeRawData("BM", 2);
    stream << quint32(54) << quint16(0) << quint16(0) << quint32(54);
    stream << quint32(40) << qint32(iWidth) << qint32(iHeight) << quint16(1) << quint16(24)
           << quint32(0) << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}

} // namespace PhotoTestPictures

#endif
