// Lossless animated WebP (libwebp's animation encoder), so the last frame is the work exactly.
#pragma once

#include "timelapse/TimeLapseEncoder.h"

struct WebPAnimEncoder;

namespace tinta {

class WebPTimeLapse : public TimeLapseEncoder {
public:
    explicit WebPTimeLapse(int size);
    ~WebPTimeLapse() override;
    WebPTimeLapse(const WebPTimeLapse&) = delete;
    WebPTimeLapse& operator=(const WebPTimeLapse&) = delete;

    bool Add(const std::vector<uint8_t>& frame, int ms) override;
    std::vector<uint8_t> Finish(int endMs) override;

private:
    int size = 0;
    WebPAnimEncoder* encoder = nullptr;
    std::vector<uint8_t> flipped;  // a frame with its rows top-down, as the encoder takes them
};

}  // namespace tinta
