// Image encoders and file helpers of the content generator.
#include "tools/contentgen/gen_write.h"
#include <cstdio>
#include <filesystem>
#include <jpeglib.h>
#include <png.h>

namespace {
// libpng write callback: the io pointer is the output vector given to png_set_write_fn, so encoded
// bytes are appended to it. Nothing is held back, so flush has nothing to do.
void Png_Write(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + len);
}
void Png_Flush(png_structp) {}

// Flattens straight RGBA onto black as RGB rows.
void Rgb_Of(const Gen_Canvas& c, std::vector<uint8_t>& rgb) {
    // Colours are multiplied by alpha, which blends them over black: red 200 at alpha 128 becomes
    // 25600 / 255 = 100.
    std::vector<uint8_t> rgba;
    c.To_Rgba(rgba);
    rgb.resize(static_cast<size_t>(c.w) * c.h * 3);
    for (size_t i = 0, n = static_cast<size_t>(c.w) * c.h; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            rgb[i * 3 + k] = static_cast<uint8_t>(rgba[i * 4 + k] * rgba[i * 4 + 3] / 255);
}

void Put32(std::vector<uint8_t>& o, size_t at, uint32_t v) {
    // Little-endian byte order, as the BMP header fields need.
    for (int i = 0; i < 4; ++i)
        o[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
} // namespace

bool Gen_EncodePng(const Gen_Canvas& c, bool alpha, std::vector<uint8_t>& out) {
    std::vector<uint8_t> px;
    if (alpha)
        c.To_Rgba(px);
    else
        Rgb_Of(c, px);
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp back to here; the structs are freed and false returned, and
    // out may hold partial bytes.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, Png_Write, Png_Flush);
    png_set_IHDR(png, info, c.w, c.h, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // Rows of px are packed: 4 bytes a pixel with alpha, 3 without.
    size_t stride = static_cast<size_t>(c.w) * (alpha ? 4 : 3);
    for (int y = 0; y < c.h; ++y)
        png_write_row(png, &px[y * stride]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool Gen_EncodeJpg(const Gen_Canvas& c, int quality, std::vector<uint8_t>& out) {
    std::vector<uint8_t> rgb;
    Rgb_Of(c, rgb);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // libjpeg's standard error manager ends the process on a fatal error instead of returning, so
    // the only failure this function reports is empty output.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // libjpeg allocates mem and sets size as it writes; the bytes are copied out and the buffer
    // freed below.
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = c.w;
    cinfo.image_height = c.h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(cinfo.next_scanline) * c.w * 3];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    out.assign(mem, mem + size);
    free(mem);
    return !out.empty();
}

void Gen_EncodeBmp(const Gen_Canvas& c, std::vector<uint8_t>& out) {
    std::vector<uint8_t> rgb;
    Rgb_Of(c, rgb);
    // Each row is padded to a multiple of 4 bytes: w = 5 gives 15 bytes, padded to 16.
    size_t row = (static_cast<size_t>(c.w) * 3 + 3) & ~static_cast<size_t>(3);
    // 54 bytes of headers: 14 for the file header and 40 for the info header.
    size_t size = 54 + row * c.h;
    out.assign(size, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<uint32_t>(size));
    Put32(out, 10, 54);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<uint32_t>(c.w));
    Put32(out, 22, static_cast<uint32_t>(c.h));
    out[26] = 1;  // planes
    out[28] = 24; // bits per pixel
    Put32(out, 34, static_cast<uint32_t>(row * c.h));
    for (int y = 0; y < c.h; ++y) {
        // A positive height means bottom-up storage, so source row 0 lands in the last stored row,
        // and each pixel is written as BGR.
        uint8_t* o = &out[54 + row * (c.h - 1 - y)];
        const uint8_t* s = &rgb[static_cast<size_t>(y) * c.w * 3];
        for (int x = 0; x < c.w; ++x) {
            o[x * 3 + 0] = s[x * 3 + 2];
            o[x * 3 + 1] = s[x * 3 + 1];
            o[x * 3 + 2] = s[x * 3 + 0];
        }
    }
}

bool Gen_WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // A failure to create folders is ignored here; fopen then fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Empty input still produces an empty file; fclose is checked because buffered data can fail
    // to write only at close.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool Gen_ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    unsigned char buf[65536];
    size_t n;
    // fread returns 0 both at end of file and on error; ferror tells the two apart.
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}
