#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <filesystem>

struct IWICImagingFactory;

// A picture decoded by the Windows Imaging Component into a 32-bit premultiplied DIB, so it can
// be stretched with its transparency over the panel. Whatever the file's name, its content says
// which format it is.
class Picture {
  public:
    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    // False, leaving the picture empty, when the file is missing or not a picture.
    bool load(IWICImagingFactory& factory, const std::filesystem::path& file);
    void clear();
    // Stretched to fill the rectangle; nothing when empty.
    void draw(HDC dc, const RECT& box) const;

  private:
    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};
