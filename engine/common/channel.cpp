#include "engine/common/channel.h"

#include "engine/common/fixed_format.h"

#include <cstring>

namespace korvel::engine {
namespace {

// Lines wait in memory up to this size before they go to the file.
constexpr size_t kBlockSize = 1 << 16;

} // namespace

bool OutputChannel::openFile(const std::filesystem::path& path) {
    close();
    text_.clear();
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*file) return false;
    file_ = std::move(file);
    text_.reserve(kBlockSize + 256);
    open_ = true;
    return true;
}

void OutputChannel::openMemory() {
    close();
    text_.clear();
    open_ = true;
}

void OutputChannel::flush() {
    if (!file_ || text_.empty()) return;
    file_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
}

void OutputChannel::close() {
    flush();
    open_ = false;
    file_.reset();
}

void OutputChannel::line(std::string_view text) {
    if (!open_) return;
    const size_t at = text_.size();
    text_.resize(at + text.size() + 1);
    if (!text.empty()) std::memcpy(text_.data() + at, text.data(), text.size());
    text_.back() = '\n';
    if (file_ && text_.size() >= kBlockSize) flush();
}

void OutputChannel::line(const Line& l) {
    line(l.view());
}

void OutputChannel::blank(int count) {
    for (int k = 0; k < count; ++k)
        line(std::string_view());
}

} // namespace korvel::engine
