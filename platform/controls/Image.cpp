/*
 * Decodes JPEG data with libjpeg and paints the result in a widget. SetPicture reads a file and
 * passes its bytes to DecodeJpeg, which owns the decoder and turns a failure reported by
 * Decompress into an exception. A repaint then draws the stored image.
 */
#include "platform/controls/Image.h"

#include <QFile>
#include <QPainter>
#include <QScopeGuard>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// The library reports an error by a call that must not return, so this function owns nothing.
bool Decompress(jpeg_decompress_struct& decoder, const QByteArray& data, QImage& image)
{
    decoder.err->error_exit = [](j_common_ptr failed) {
        std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
    };
    // Must precede the library calls: an error in one of them jumps back here with 1.
    if (setjmp(*static_cast<std::jmp_buf*>(decoder.client_data)) != 0)
        return false;

    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    image = QImage(int(decoder.output_width), int(decoder.output_height), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        // Rows are padded to 4 bytes, so scanLine finds each start: 5 pixels take 15 bytes but
        // occupy 16.
        JSAMPROW row = image.scanLine(y);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data)
{
    jpeg_error_mgr errors{};
    std::jmp_buf onError;
    jpeg_decompress_struct decoder{};
    decoder.client_data = &onError;
    decoder.err = jpeg_std_error(&errors);
    // The zeroed decoder lets this run even if creation itself failed.
    const QScopeGuard cleanUp([&] { jpeg_destroy_decompress(&decoder); });
    QImage image;
    if (!Decompress(decoder, data, image))
        throw std::runtime_error("A picture could not be decoded.");
    return image;
}

void TImage::SetPicture(const QString& resource)
{
    Resource = resource;
    QFile file(resource);
    Picture = DecodeJpeg(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    Picture.setDevicePixelRatio(2);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    // At ratio 2 a picture 300 pixels wide takes 150, so a widget 200 wide leaves 50 and drawing
    // starts at 25.
    const QSize spare = size() - Picture.deviceIndependentSize().toSize();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(spare.width() / 2, spare.height() / 2, Picture);
}
