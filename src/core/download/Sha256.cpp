#include "core/download/Sha256.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using Word = std::uint32_t;
using State = std::array<Word, 8>;

// The algorithm's constants are the leading fraction bits of the square or cube roots of the first primes.
template <std::size_t Count>
std::array<Word, Count> RootFractions(int degree) {
  std::array<Word, Count> words;
  int number = 1;
  for (auto& word : words) {
    for (int divisor = 0; divisor != number;)
      for (++number, divisor = 2; number % divisor != 0;) ++divisor;
    const double root = std::pow(number, 1.0 / degree);
    word = static_cast<Word>(std::ldexp(root - std::floor(root), 32));
  }
  return words;
}

void Absorb(State& state, std::string_view block) {
  using std::rotr;
  static const auto kRounds = RootFractions<64>(3);
  Word w[64]{};
  for (int i = 0; i < 64; ++i) w[i / 4] = w[i / 4] << 8 | static_cast<unsigned char>(block[i]);
  for (int i = 16; i < 64; ++i) {
    const Word x = w[i - 15], y = w[i - 2];
    w[i] = w[i - 16] + w[i - 7] + (rotr(x, 7) ^ rotr(x, 18) ^ x >> 3) + (rotr(y, 17) ^ rotr(y, 19) ^ y >> 10);
  }
  auto work = state;
  for (int i = 0; i < 64; ++i) {
    const auto [a, b, c, d, e, f, g, h] = work;
    const Word first =
        h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRounds[i] + w[i];
    const Word second = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    work = {first + second, a, b, c, d + first, e, f, g};
  }
  for (int i = 0; i < 8; ++i) state[i] += work[i];
}

}  // namespace

std::string Sha256(std::string_view data) {
  std::string padded(data);
  padded += '\x80';
  padded.append((120 - padded.size() % 64) % 64, '\0');
  for (int shift = 56; shift >= 0; shift -= 8)
    padded += static_cast<char>(std::uint64_t{data.size()} * 8 >> shift);

  auto state = RootFractions<8>(2);
  for (std::size_t at = 0; at < padded.size(); at += 64)
    Absorb(state, std::string_view(padded).substr(at, 64));
  std::string digest;
  for (const auto word : state) digest += fmt::format("{:08x}", word);
  return digest;
}
