#include "timelapse/WebPTimeLapse.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>

namespace tinta {

WebPTimeLapse::WebPTimeLapse(int size) : size(size) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) return;
    options.anim_params.loop_count = 0;  // loops for ever
    // Key frames would store the whole page again; a replay is watched from its start.
    options.kmax = 0;
    encoder = WebPAnimEncoderNew(size, size, &options);
}

WebPTimeLapse::~WebPTimeLapse() {
    if (encoder) WebPAnimEncoderDelete(encoder);
}

bool WebPTimeLapse::Add(const std::vector<uint8_t>& frame, int ms) {
    const size_t row = static_cast<size_t>(size) * 4;
    if (!encoder || frame.size() != row * size) return false;
    flipped.resize(frame.size());
    for (int y = 0; y < size; ++y)
        std::copy_n(frame.begin() + static_cast<ptrdiff_t>(row * (size - 1 - y)), row,
                    flipped.begin() + static_cast<ptrdiff_t>(row * y));
    WebPConfig config;
    if (!WebPConfigInit(&config)) return false;
    config.lossless = 1;
    // Effort, for lossless: the fastest method is within a few per cent of the size of the slower ones
    // on flat colour regions.
    config.method = 0;
    config.quality = 20;
    config.exact = 1;
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) return false;
    picture.use_argb = 1;
    picture.width = size;
    picture.height = size;
    bool added = WebPPictureImportRGBA(&picture, flipped.data(), static_cast<int>(row)) &&
                 WebPAnimEncoderAdd(encoder, &picture, ms, &config);
    WebPPictureFree(&picture);
    return added;
}

std::vector<uint8_t> WebPTimeLapse::Finish(int endMs) {
    if (!encoder || !WebPAnimEncoderAdd(encoder, nullptr, endMs, nullptr)) return {};
    WebPData data;
    WebPDataInit(&data);
    std::vector<uint8_t> bytes;
    if (WebPAnimEncoderAssemble(encoder, &data)) bytes.assign(data.bytes, data.bytes + data.size);
    WebPDataClear(&data);
    return bytes;
}

}  // namespace tinta
