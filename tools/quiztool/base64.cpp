#include "tools/quiztool/base64.hpp"

#include <openssl/evp.h>

#include <algorithm>

namespace quiztool {

std::string base64Encoded(std::string_view bytes) {
    // OpenSSL counts in int: the bytes go in blocks of whole groups of three, each well below
    // its limit, so that a file of any size is written whole.
    constexpr std::size_t kBlock = std::size_t{3} << 20;
    std::string out;
    out.reserve(4 * ((bytes.size() + 2) / 3));
    for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
        const std::string_view block = bytes.substr(at, std::min(kBlock, bytes.size() - at));
        std::string encoded(4 * ((block.size() + 2) / 3) + 1, '\0');
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                            reinterpret_cast<const unsigned char*>(block.data()),
                                            static_cast<int>(block.size()));
        encoded.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        out += encoded;
    }
    return out;
}

} // namespace quiztool
