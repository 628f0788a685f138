/*
 * Encodes a canvas with libpng, creating the folder and opening the file before any pixels are
 * prepared. The inner function releases what it holds on failure and returns false; the outer one
 * turns that into a single message naming the path.
 */
#include "Png.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

namespace artgen {

namespace {

bool write(const Canvas& canvas, const std::string& path) {
    std::error_code ec;
    // The error is ignored because fopen fails anyway when the folder is missing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        return false;
    }
    // Built before setjmp: libpng errors jump back there, and a jump must not skip this vector's
    // destructor.
    std::vector<std::uint8_t> pixels = canvas.resolve();
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, canvas.width(), canvas.height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < canvas.height(); ++y)
        png_write_row(png, &pixels[static_cast<size_t>(y) * canvas.width() * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may only show here.
    return std::fclose(f) == 0;
}

}  // namespace

bool writePng(const Canvas& canvas, const std::string& path) {
    if (write(canvas, path)) return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace artgen
