#pragma once
// Stand-ins for the terminal-side driver images. The real images are terminal firmware
// that is not part of this build; a stand-in has the same outward form: the version in its
// first three bytes (major, minor, build), then a label naming what it stands for, then a
// fixed filler, so that copies of any part of it can be checked.

#include <array>
#include <cstddef>
#include <string_view>

// The filler byte at a position of an image of the type.
constexpr unsigned char LdStandInFiller(int type, std::size_t position)
{
    return static_cast<unsigned char>((position * 31 + static_cast<std::size_t>(type)) & 0xff);
}

template <std::size_t Size>
constexpr std::array<unsigned char, Size> LdMakeStandInImage(int type, unsigned char major, unsigned char minor,
                                                             unsigned char build, std::string_view label)
{
    static_assert(Size >= 3, "an image starts with its three version bytes");
    std::array<unsigned char, Size> image{};
    image[0] = major;
    image[1] = minor;
    image[2] = build;
    std::size_t at = 3;
    for (const char c : label) {
        if (at < Size)
            image[at++] = static_cast<unsigned char>(c);
    }
    for (; at < Size; ++at)
        image[at] = LdStandInFiller(type, at);
    return image;
}
