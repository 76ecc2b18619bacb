// CRC-32 as used by compressed saved games: the standard reflected CRC-32
// (polynomial 0xEDB88320).
//
// Crc32_Update is the bare register update, with no conditioning: the caller
// starts the register at CRC32_START (all ones), feeds the blocks in order and
// complements the result at the end. Crc32 does all three for one buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

constexpr uint32_t CRC32_START = 0xFFFFFFFFu;

// Runs the CRC register nCrc over the bytes of block and returns the new value.
uint32_t Crc32_Update(uint32_t nCrc, std::span<const uint8_t> block);

// The finished CRC-32 of one buffer: ~Crc32_Update(CRC32_START, data).
uint32_t Crc32(std::span<const uint8_t> data);
