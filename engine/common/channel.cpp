#include "engine/common/channel.h"

#include "engine/common/fixed_format.h"

#include <cstring>

namespace korvel::engine {
namespace {

// Lines wait in memory up to this size before they go to the file.
constexpr size_t kBlockSize = 1 << 16;

} // namespace

bool OutputChannel::openFile(const std::filesystem::path& path) {
    discard();
    text_.clear();
    toFile_ = true;
    if (!file_.open(path)) return false;
    text_.reserve(kBlockSize + 256);
    opened_ = true;
    open_ = true;
    return true;
}

void OutputChannel::openMemory() {
    discard();
    text_.clear();
    toFile_ = false;
    open_ = true;
}

void OutputChannel::flush() {
    if (!toFile_ || text_.empty()) return;
    file_.write(text_);
    text_.clear();
}

bool OutputChannel::finish() {
    open_ = false;
    if (!toFile_ || !opened_) return true;
    flush();
    return file_.finish(false);
}

bool OutputChannel::replaceFile() {
    return !toFile_ || !opened_ || file_.rename();
}

bool OutputChannel::close() {
    if (!toFile_) {
        open_ = false;
        return true;
    }
    return finish() && replaceFile();
}

void OutputChannel::discard() {
    open_ = false;
    opened_ = false;
    if (!toFile_) return;
    text_.clear();
    file_.discard();
}

void OutputChannel::line(std::string_view text) {
    if (!open_) return;
    const size_t at = text_.size();
    text_.resize(at + text.size() + 1);
    if (!text.empty()) std::memcpy(text_.data() + at, text.data(), text.size());
    text_.back() = '\n';
    if (toFile_ && text_.size() >= kBlockSize) {
        flush();
        // A file that could not take a block takes nothing more.
        if (file_.failed()) open_ = false;
    }
}

void OutputChannel::line(const Line& l) {
    line(l.view());
}

void OutputChannel::blank(int count) {
    for (int k = 0; k < count; ++k)
        line(std::string_view());
}

} // namespace korvel::engine
