/*
 * Reads a zip archive into a map from member name to content, here to inspect written workbooks.
 * readZip finds the end-of-central-directory record, walks the central directory entries from the
 * offset it gives, and takes each member's data from behind its local header. Stored members are
 * copied and the rest are inflated with zlib. Reading stops at the first entry without the central
 * header signature, and a member that fails to inflate maps to an empty string.
 */
#include "tests/graphs/zip_reader.h"

#include "tests/support/temp_dir.h"

#include <zlib.h>

#include <cstdint>

namespace korvel::test {
namespace {

// Little-endian: the highest byte is shifted in first, so the bytes 50 4B 05 06 read as
// 0x06054B50.
uint32_t le(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}

std::string inflateRaw(const std::string& data, size_t size) {
    std::string out(size, '\0');
    z_stream z{};
    // Negative window bits select raw deflate without a zlib header, as zip members store it; the
    // output buffer is sized from the uncompressed size in the directory.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : std::string();
}

} // namespace

std::map<std::string, std::string> readZip(const std::string& path) {
    const std::string zip = readFile(path);
    std::map<std::string, std::string> members;
    // The end of the central directory: its signature, searched from the end.
    const size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos || end + 22 > zip.size()) return members;
    const uint32_t count = le(zip, end + 10, 2);
    size_t at = le(zip, end + 16, 4);
    for (uint32_t i = 0; i < count && at + 46 <= zip.size(); ++i) {
        if (le(zip, at, 4) != 0x02014b50) break;
        const uint32_t method = le(zip, at + 10, 2);
        const uint32_t packed = le(zip, at + 20, 4);
        const uint32_t size = le(zip, at + 24, 4);
        const uint32_t nameLength = le(zip, at + 28, 2);
        const uint32_t extra = le(zip, at + 30, 2);
        const uint32_t comment = le(zip, at + 32, 2);
        const uint32_t local = le(zip, at + 42, 4);
        const std::string name = zip.substr(at + 46, nameLength);
        // Data follows the 30-byte local header, its name and its own extra field, whose lengths
        // are read from the local header because they may differ from the central entry's.
        const size_t data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        const std::string bytes = zip.substr(data, packed);
        members[name] = method == 0 ? bytes : inflateRaw(bytes, size);
        at += 46 + nameLength + extra + comment;
    }
    return members;
}

} // namespace korvel::test
