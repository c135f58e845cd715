#pragma once
// Base64 (RFC 4648, with padding, no line breaks), as the formats that embed files in text
// write them: the pictures of Moodle XML and the files of the web page.

#include <string>
#include <string_view>

namespace quiztool {

std::string base64Encoded(std::string_view bytes);

} // namespace quiztool
