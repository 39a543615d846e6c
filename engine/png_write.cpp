// PNG encoding of ARGB pixels (screenshots) into memory, then one atomic file write.
#include <csetjmp>
#include <cstdio>
#include <png.h>
#include "engine/gfx.h"
#include "shell/log.h"
#include "shell/paths.h"

namespace {
constexpr char kPngWriteFailed[] = "PNG write failed: ";

// The I/O pointer handed to libpng. Both vectors belong to Gfx_EncodePng's stack frame, so a sink
// is valid only for the one Encode call it is passed to.
struct Png_Out {
    std::vector<uint8_t>* bytes; // caller-owned
    std::vector<uint8_t>* row;   // caller-owned, one RGBA row
};

// Appends each chunk libpng produces to the memory buffer, so no file is touched until the whole
// image has been encoded.
void Write_Fn(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<Png_Out*>(png_get_io_ptr(png));
    out->bytes->insert(out->bytes->end(), data, data + n);
}
void Flush_Fn(png_structp) {}
// libpng requires its error handler never to return, so this jumps back to the setjmp in Encode,
// which frees the structs and returns false.
void Error_Fn(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void Warn_Fn(png_structp, png_const_charp) {}

bool Encode(Png_Out* out, const uint32_t* argb, int w, int h, const std::string& comment) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Error_Fn, Warn_Fn);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns nonzero only when Error_Fn jumps back here. The same cleanup also covers a
    // failed info allocation, where info is null.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, Write_Fn, Flush_Fn);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_text text{};
    // The Comment text chunk is written only for a non-empty comment.
    if (!comment.empty()) {
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        text.key = const_cast<char*>("Comment");
        text.text = const_cast<char*>(comment.c_str());
        text.text_length = comment.size();
        png_set_text(png, info, &text, 1);
    }
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        uint8_t* r = out->row->data();
        for (int x = 0; x < w; ++x) {
            // Each pixel is reordered from ARGB to RGBA bytes: 0x80FF0000 becomes FF 00 00 80,
            // which is red at about half alpha.
            uint32_t p = argb[size_t(y) * w + x];
            r[x * 4] = uint8_t(p >> 16);
            r[x * 4 + 1] = uint8_t(p >> 8);
            r[x * 4 + 2] = uint8_t(p);
            r[x * 4 + 3] = uint8_t(p >> 24);
        }
        png_write_row(png, r);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

bool Gfx_EncodePng(const uint32_t* argb, int w, int h, std::vector<uint8_t>& out, const std::string& comment) {
    // out is cleared before the checks, so any failed call leaves it empty.
    out.clear();
    if (!argb || w <= 0 || h <= 0) return false;
    std::vector<uint8_t> row(size_t(w) * 4);
    Png_Out sink{&out, &row};
    return Encode(&sink, argb, w, h, comment);
}

bool Gfx_WritePng(const std::string& file, const uint32_t* argb, int w, int h) {
    std::vector<uint8_t> bytes;
    // On failure the file name is logged and nothing is written. Bytes reach Paths_WriteAtomic
    // only after the whole image is encoded.
    if (!Gfx_EncodePng(argb, w, h, bytes)) {
        Log_Line(kPngWriteFailed + file);
        return false;
    }
    return Paths_WriteAtomic(file, bytes.data(), bytes.size());
}
