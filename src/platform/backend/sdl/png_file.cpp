/*
 * Reads PNG bytes or a file into an RGBA32 surface and writes a surface out as an RGB PNG, using
 * libpng's simplified API. LoadPng reads the whole file into memory and hands it to DecodePng, so
 * both share one decoding path. A failure fills the error string; success leaves it untouched, so
 * callers must judge by the return value.
 */
#include "platform/backend/sdl/png_file.hpp"

#include <png.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace nb::sdl {
namespace {

// The simplified API keeps its state in a png_image; this frees it on every path.
class PngImage {
 public:
  PngImage() {
    image_.version = PNG_IMAGE_VERSION;
    image_.opaque = nullptr;
  }
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  png_image& Get() { return image_; }
  std::string Message() const { return image_.message[0] ? image_.message : "not a PNG"; }

 private:
  png_image image_{};
};

}  // namespace

SurfacePtr DecodePng(std::span<const unsigned char> bytes, std::string& error) {
  if (bytes.empty()) {
    error = "no bytes";
    return nullptr;
  }
  PngImage png;
  png_image& img = png.Get();
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    error = png.Message();
    return nullptr;
  }
  // Set between the two read calls: the first fills in width and height, the second converts
  // whatever the file holds to this layout, which matches the surface's byte order.
  img.format = PNG_FORMAT_RGBA;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, int(img.width), int(img.height), 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!png_image_finish_read(&img, nullptr, out->pixels, out->pitch, nullptr)) {
    error = png.Message();
    return nullptr;
  }
  return out;
}

SurfacePtr LoadPng(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return nullptr;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodePng(bytes, error);
}

bool SavePng(const SDL_Surface& picture, const std::string& path, std::string& error) {
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) {
    error = SDL_GetError();
    return false;
  }
  PngImage png;
  png_image& img = png.Get();
  img.width = png_uint_32(rgb->w);
  img.height = png_uint_32(rgb->h);
  img.format = PNG_FORMAT_RGB;
  // The pitch is passed because SDL pads rows to 4 bytes: 5 RGB pixels take 15 bytes, but the
  // pitch is 16.
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgb->pixels, rgb->pitch, nullptr)) {
    error = png.Message();
    return false;
  }
  return true;
}

}  // namespace nb::sdl
