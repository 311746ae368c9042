// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes through the GIF walker as the picture control uses it: recognise,
// count the frames, extract every frame. Beyond what the sanitizers catch, it checks the
// walker's own promises and aborts on the first one broken.
#include "controls/GifWalker.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kw {
namespace {

[[noreturn]] void Broken(const char* promise)
{
    std::fprintf(stderr, "GIF walker promise broken: %s\n", promise);
    std::abort();
}

// The condition is computed before the call, so one that reads bytes needs its size check earlier
// in the same expression or in a preceding Require.
void Require(bool holds, const char* promise)
{
    if (!holds)
        Broken(promise);
}

// Low byte first, as GIF stores its numbers: 0x2C 0x01 gives 44 + 256 = 300. The caller makes sure
// that two bytes are there.
int ReadU16(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The walker takes its size as an int, so a larger input could not be passed on unchanged.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return 0;
    const int dataSize = static_cast<int>(size);

    CGifWalker walker;
    const bool gif = walker.AttachData(data, dataSize);
    Require(gif == CGifWalker::IsGifHeader(data, dataSize), "recognition matches the header check");
    // The size test comes first, so memcmp never reads past an input shorter than the signature.
    Require(gif == (size >= 6 &&
                    (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0)),
            "only GIF87a and GIF89a are recognised");
    const int tableSize = walker.ColourTableSize();
    // The packed byte sits at offset 10, hence at least 11 bytes. Its low three bits n mean 2 << n
    // colours of three bytes each: 0x81 gives 4 colours, so 12 bytes.
    if (gif && size >= 11 && (data[10] & 0x80) != 0)
        Require(tableSize == 3 * (2 << (data[10] & 7)), "colour table size from the packed byte");
    else
        Require(tableSize == 0, "no colour table without its flag");
    // 13 is the 6-byte signature plus the 7-byte logical screen descriptor. It is expected for
    // data that is not a GIF too, where the table size is 0.
    Require(walker.FirstBlock() == 13 + tableSize, "first block after header and colour table");
    if (!gif) {
        // The control decodes such data whole and never walks it; the walker still finds nothing.
        std::size_t length = 1;
        int delay = 0, width = 0, height = 0, left = 0, top = 0, disposal = 0;
        Require(!walker.SkipFrame(), "data that is not a GIF has no frame to count");
        Require(!walker.ExtractFrame(length, delay, width, height, left, top, disposal) &&
                    length == 0,
                "data that is not a GIF has no frame to extract");
        return 0;
    }
    Require(walker.Position() == walker.FirstBlock(), "a GIF's walk starts at the first block");

    // Counting.
    int frames = 0;
    // This ends for every input: each counted frame must move the position forward, and the
    // position may not pass dataSize.
    for (;;) {
        const int before = walker.Position();
        if (!walker.SkipFrame())
            break;
        Require(walker.Position() > before, "a counted frame moves the position forward");
        Require(walker.Position() <= dataSize, "the walk stays within the data");
        ++frames;
    }
    const int countStop = walker.Position();

    // Extracting.
    walker.RewindToFirstBlock();
    const std::size_t headerBytes = static_cast<std::size_t>(walker.FirstBlock());
    int extracted = 0;
    for (;;) {
        const int before = walker.Position();
        // Starts at 1, so the zero expected when there is no frame must have been written by the
        // walker.
        std::size_t length = 1;
        int delay = 0, width = 0, height = 0, left = 0, top = 0, disposal = 0;
        const auto stream = walker.ExtractFrame(length, delay, width, height, left, top, disposal);
        if (!stream) {
            Require(length == 0, "no frame reports no length");
            break;
        }
        ++extracted;
        // Checked inside the loop, so an extraction that never ran dry would be stopped here; too
        // few frames show only after the loop.
        Require(extracted <= frames, "no more frames extracted than counted");
        const int after = walker.Position();
        Require(after > before && after <= dataSize,
                "an extracted frame moves forward within the data");
        Require(length == stream->size(), "the reported length is the stream's");
        // Strictly greater, so the subtraction below cannot wrap and leaves at least one frame
        // byte.
        Require(length > headerBytes + 1, "a stream holds frame bytes");
        // A stream is the header part, the frame's bytes and one trailer byte. With a 12-byte
        // table the header part is 25, so a stream of 60 holds 34 frame bytes.
        const std::size_t frameBytes = length - headerBytes - 1;
        // Fewer bytes than the step are fine, as the walk may pass over other blocks before the
        // frame. The bound also keeps the comparison below from reaching back before this step's
        // start.
        Require(frameBytes <= static_cast<std::size_t>(after - before),
                "the frame lies within this step's walk");
        Require(std::memcmp(stream->data(), data, headerBytes) == 0,
                "the stream starts with the data's header part");
        const std::uint8_t* frame = stream->data() + headerBytes;
        Require(std::memcmp(frame, data + after - frameBytes, frameBytes) == 0,
                "the frame bytes are the data's, ending at the position");
        Require(stream->back() == 0x3B, "the stream ends with the trailer");

        if (frame[0] == 0x21 && frame[1] == 0xF9) {
            // Introducer, label, block size, packed byte, two delay bytes, transparent index and
            // terminator make 8, which covers the reads of frame[3] to frame[5] below.
            Require(frameBytes >= 8, "a graphic control extension is whole");
            Require(delay == ReadU16(frame + 4), "delay from the first graphic control extension");
            // Disposal is bits 2 to 4 of the packed byte: 0x09 gives (9 >> 2) & 7 = 2.
            Require(disposal == ((frame[3] >> 2) & 7),
                    "disposal from the first graphic control extension");
        } else {
            Require(frame[0] == 0x2C || (frame[0] == 0x21 && frame[1] == 0x01),
                    "a bare frame is an image or plain text");
            // A delay read from the data is 0 to 65535, so -1 cannot be mistaken for one.
            Require(delay == -1 && disposal == 0,
                    "a frame without graphic control has delay -1 and disposal 0");
            if (frame[0] == 0x2C) {
                // The separator and descriptor take 10 bytes, and at least one byte of image data
                // must follow. This has to pass before the reads up to frame[8].
                Require(frameBytes >= 11, "an image holds its descriptor");
                Require(left == ReadU16(frame + 1) && top == ReadU16(frame + 3) &&
                            width == ReadU16(frame + 5) && height == ReadU16(frame + 7),
                        "position and size from the image descriptor");
            } else {
                Require(left == 0 && top == 0 && width == 0 && height == 0,
                        "plain text reports no rectangle");
            }
        }
    }
    Require(extracted == frames, "as many frames extracted as counted");
    Require(walker.Position() == countStop, "counting and extracting stop at the same block");
    return 0;
}

}  // namespace kw
