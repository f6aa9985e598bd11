#pragma once

#include "engine/checks/net_pressure.h"

#include <vector>

// The net pressures of the check on a fine grid of depths from the top of the wall, with the
// running force and moment of the forward pressure, so that equilibrium at any tip is quick.
namespace korvel::engine::checks {

class NetProfile {
  public:
    // Nodes from 0 to `deepest`, about `intervals` of them, with the excavation level H a node
    // twice: its first value above the excavation level, its second in the front soil.
    NetProfile(const NetPressureModel& model, double excavation, double deepest, int intervals);

    double excavation() const { return excavation_; }
    double deepest() const { return z_.back(); }
    // Node depths (the excavation level twice).
    const std::vector<double>& depths() const { return z_; }
    // First node of the front soil (the second node at H).
    size_t frontNode() const { return front_; }

    // Linear between the nodes; at H, the value in the front soil.
    double forward(double z) const;
    double backward(double z) const;
    double forwardAt(size_t node) const { return forward_[node]; }
    // The integrals of the forward pressure from the top to z: force and moment about depth 0.
    double force(double z) const;
    double moment(double z) const;

  private:
    size_t segment(double z) const; // node k with z_k <= z <= z_k+1, z_k+1 > z_k
    std::vector<double> z_, forward_, backward_, force_, moment_;
    double excavation_ = 0;
    size_t front_ = 0;
};

} // namespace korvel::engine::checks
