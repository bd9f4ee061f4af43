#include "core/download/Sha256.h"

#include <fmt/core.h>

#include "platform/Digest.h"

std::string Sha256(std::string_view data) {
  std::string digest;
  digest.reserve(64);
  for (const auto byte : Digest::Sha256(data)) digest += fmt::format("{:02x}", byte);
  return digest;
}
