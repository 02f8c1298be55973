#pragma once

#include <QString>

#include <cstdint>

namespace tessaron {

// The size classes of the files the program reads, each with the largest
// size it reads. A file beyond its class's bound is refused before anything
// of it is read, so that a file of the wrong kind (a disk image named .air, a
// 3 GiB sparse file) cannot take the machine's memory. Each bound lies far
// above the largest real file of its class:
//   Text      64 MiB  AIR, CMD, CNS, DEF, states, storyboards, text palettes
//                     (real ones stay below a few MB)
//   Picture    1 GiB  PCX, BMP, PNG and any file read for its palette (a
//                     picture of 16384 x 16384 pixels, the largest the
//                     program takes, at 32 bits)
//   Sample     1 GiB  WAV samples put into a sound file
//   Sprites    2 GiB  SFF (the version 1 offsets are signed 32-bit numbers)
//   Sounds     2 GiB  SND (likewise)
enum class SizeClass { Text, Picture, Sample, Sprites, Sounds };

std::uint64_t maxFileSize(SizeClass sizeClass);

// The refusal of a file larger than its size class's bound.
QString tooLargeText(const QString& path, SizeClass sizeClass, std::uint64_t size);

}  // namespace tessaron
