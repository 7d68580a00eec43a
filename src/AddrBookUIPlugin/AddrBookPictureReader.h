#ifndef ADDRBOOKPICTUREREADER_H
#define ADDRBOOKPICTUREREADER_H

#include <QImage>
#include <QString>

// Reads a picture file for the photo editor no larger than the editor can use: the result fits
// MAX_SIDE x MAX_SIDE pixels whatever the file holds, so memory stays bounded. A JPEG and most
// PNGs are decoded at the reduced size; other pictures are decoded whole within
// ALLOCATION_LIMIT_MB and then scaled down.
class AddrBookPictureReader
{
public:
    enum Result
    {
        PICTURE_READ,
        PICTURE_NOT_READABLE, // no picture, or a damaged one
        PICTURE_TOO_LARGE     // a picture decoded whole would take more than the limit
    };

    // A 4:3 picture then has about 6.5 pixels per pixel of the 314 x 285 display area, so a
    // crop down to some 15 x 19 display pixels still has a pixel for every pixel of the
    // 98 x 125 contact picture.
    static constexpr int MAX_SIDE = 2048;
    // The image reader's own limit, raised from its 128 MB default for pictures decoded whole
    // (a 8000 x 6000 picture at 32 bits per pixel takes 183 MB).
    static constexpr int ALLOCATION_LIMIT_MB = 256;

    // The picture, or a null image with the reason.
    static Result Read(const QString& strPath, QImage& image);

    // The size a picture of that size is given: itself when it fits, else scaled into the
    // box with its proportion kept and at least one pixel each way.
    static QSize BoundedSize(const QSize& size);
};

#endif
