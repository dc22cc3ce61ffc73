#pragma once

namespace planets {

// Whether byte continues a UTF-8 sequence (10xxxxxx) rather than starting a character.
[[nodiscard]] constexpr bool IsUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace planets
