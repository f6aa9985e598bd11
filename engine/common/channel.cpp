#include "engine/common/channel.h"

#include "engine/common/fixed_format.h"

namespace korvel::engine {

bool OutputChannel::openFile(const std::filesystem::path& path) {
    close();
    memory_.reset();
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*file) return false;
    file_ = std::move(file);
    out_ = file_.get();
    return true;
}

void OutputChannel::openMemory() {
    close();
    memory_ = std::make_unique<std::ostringstream>();
    out_ = memory_.get();
}

void OutputChannel::close() {
    out_ = nullptr;
    file_.reset();
}

std::string OutputChannel::memoryText() const {
    return memory_ ? memory_->str() : std::string();
}

void OutputChannel::line(std::string_view text) {
    if (!out_) return;
    out_->write(text.data(), static_cast<std::streamsize>(text.size()));
    out_->put('\n');
}

void OutputChannel::line(const Line& l) {
    line(l.str());
}

void OutputChannel::blank(int count) {
    for (int k = 0; k < count; ++k)
        line(std::string_view());
}

} // namespace korvel::engine
