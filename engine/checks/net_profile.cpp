#include "engine/checks/net_profile.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::checks {
namespace {

// The moment about depth 0 of a pressure linear from fa at a to fb at b.
double segmentMoment(double a, double b, double fa, double fb) {
    return (b - a) * (2 * a * fa + a * fb + b * fa + 2 * b * fb) / 6;
}

} // namespace

NetProfile::NetProfile(const NetPressureModel& model, double excavation, double deepest,
                       int intervals)
    : excavation_(excavation) {
    const double step = deepest / std::max(intervals, 16);
    const int above =
        excavation > 0 ? std::max(4, static_cast<int>(std::ceil(excavation / step))) : 0;
    const int below = std::max(8, static_cast<int>(std::ceil((deepest - excavation) / step)));
    auto add = [&](double z, bool frontSoil) {
        const NetPressure p = model(z, frontSoil);
        z_.push_back(z);
        forward_.push_back(p.forward);
        backward_.push_back(p.backward);
    };
    for (int k = 0; k <= above; ++k)
        add(above ? excavation * k / above : 0.0, false);
    front_ = z_.size();
    for (int k = 0; k <= below; ++k)
        add(excavation + (deepest - excavation) * k / below, true);

    force_.assign(z_.size(), 0.0);
    moment_.assign(z_.size(), 0.0);
    for (size_t k = 1; k < z_.size(); ++k) {
        const double a = z_[k - 1], b = z_[k];
        force_[k] = force_[k - 1] + (b - a) * (forward_[k - 1] + forward_[k]) / 2;
        moment_[k] = moment_[k - 1] + segmentMoment(a, b, forward_[k - 1], forward_[k]);
    }
}

size_t NetProfile::segment(double z) const {
    if (z >= excavation_) {
        const auto it = std::upper_bound(z_.begin() + static_cast<long>(front_), z_.end(), z);
        const size_t k = static_cast<size_t>(it - z_.begin());
        return std::clamp(k, front_ + 1, z_.size() - 1) - 1;
    }
    const auto it = std::upper_bound(z_.begin(), z_.begin() + static_cast<long>(front_), z);
    const size_t k = static_cast<size_t>(it - z_.begin());
    return std::clamp<size_t>(k, 1, front_ - 1) - 1;
}

double NetProfile::forward(double z) const {
    const size_t k = segment(z);
    const double t = (z - z_[k]) / (z_[k + 1] - z_[k]);
    return forward_[k] + t * (forward_[k + 1] - forward_[k]);
}

double NetProfile::backward(double z) const {
    const size_t k = segment(z);
    const double t = (z - z_[k]) / (z_[k + 1] - z_[k]);
    return backward_[k] + t * (backward_[k + 1] - backward_[k]);
}

double NetProfile::force(double z) const {
    const size_t k = segment(z);
    return force_[k] + (z - z_[k]) * (forward_[k] + forward(z)) / 2;
}

double NetProfile::moment(double z) const {
    const size_t k = segment(z);
    return moment_[k] + segmentMoment(z_[k], z, forward_[k], forward(z));
}

} // namespace korvel::engine::checks
