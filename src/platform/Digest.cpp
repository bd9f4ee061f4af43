#include "platform/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/host/SharedLibrary.h"

namespace {

struct CryptoLibrary : SharedLibrary {
  CryptoLibrary() : SharedLibrary("libcrypto.so.3") {}

  SHARED_FUNCTION(EVP_Digest);
  SHARED_FUNCTION(EVP_sha256);
};

// Opened by the first checksum, which only a download needs.
const CryptoLibrary& Crypto() {
  static const CryptoLibrary library;
  return library;
}

}  // namespace

Digest::Sha256Bytes Digest::Sha256(std::string_view data) {
  Sha256Bytes digest{};
  unsigned int size = 0;
  // Any digest but the true one would be taken for a damaged download.
  if (!Crypto().IsUsable() ||
      Crypto().EVP_Digest(data.data(), data.size(), digest.data(), &size, Crypto().EVP_sha256(), nullptr) !=
          1 ||
      size != digest.size())
    throw std::runtime_error("SHA-256 is not available");
  return digest;
}
