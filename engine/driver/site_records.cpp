#include "engine/driver/site_records.h"

#include "engine/driver/run_context.h"

namespace korvel::engine {
namespace {

void readSoilLayer(InputReader& in, int k, SoilLayer& layer) {
    const std::string what = "SOIL LAYER " + std::to_string(k);
    in.beginGroup(what);
    layer.code = in.readInt("SOIL TYPE");
    layer.bottom = in.readReal("DEPTH OF THE LAYER BOTTOM");
    const char* slots[] = {"SLOT 1", "SLOT 2", "SLOT 3", "SLOT 4", "SLOT 5", "SLOT 6"};
    in.beginGroup(what + " TOP PARAMETERS");
    for (size_t s = 0; s < layer.top.size(); ++s)
        layer.top[s] = in.readReal(slots[s]);
    in.beginGroup(what + " BOTTOM PARAMETERS");
    for (size_t s = 0; s < layer.base.size(); ++s)
        layer.base[s] = in.readReal(slots[s]);
}

} // namespace

void readSiteRecords(RunContext& run, Problem& p) {
    InputReader& in = run.input;

    in.beginGroup("WALL AND SITE RECORD");
    SiteRecord& s = p.site;
    s.freeHeight = in.readReal("FREE HEIGHT OF WALL");
    run.siteLine = in.line();
    s.widthForPressure = in.readReal("WIDTH FOR EARTH PRESSURE");
    s.widthForResistance = in.readReal("WIDTH FOR SOIL RESISTANCE");
    s.waterBackfill = in.readReal("DEPTH OF WATER ON THE BACKFILL SIDE");
    s.waterExcavation = in.readReal("DEPTH OF WATER ON THE EXCAVATION SIDE");
    s.activeFactor = in.readReal("MODIFICATION FACTOR FOR ACTIVE EARTH PRESSURE");
    s.configCode = in.readInt("CONFIGURATION CODE");
    s.backfillSlope = in.readReal("SLOPE OF THE BACKFILL");

    in.beginGroup("SURCHARGE RECORD");
    SurchargeRecord& r = p.surchargeRecord;
    r.uniformPressure = in.readReal("UNIFORM SURCHARGE");
    r.distance = in.readReal("SURCHARGE DISTANCE");
    r.pointLoad = in.readReal("POINT LOAD");
    r.lineLoad = in.readReal("LINE LOAD");
    r.stripLoad = in.readReal("STRIP LOAD");
    r.stripWidth = in.readReal("STRIP WIDTH");

    in.beginGroup();
    const int surcharges = in.readCount("NUMBER OF SURCHARGE LOADS", kMaxSurcharges);
    const double lengthFactor = p.header.unitsCode == 2 ? 0.001 : 1.0; // SI: mm in the file
    for (int k = 1; k <= surcharges; ++k) {
        in.beginGroup("SURCHARGE LOAD " + std::to_string(k));
        SurchargeLoad load;
        load.type = in.readInt("LOAD TYPE");
        load.magnitude = in.readReal("MAGNITUDE");
        load.distance = in.readReal("DISTANCE X") * lengthFactor;
        load.width = in.readReal("STRIP WIDTH W") * lengthFactor;
        p.surcharges.push_back(load);
    }

    in.beginGroup();
    const int layers = in.readCount("NUMBER OF SOIL LAYERS", kMaxSoilLayers);
    p.layers.resize(static_cast<size_t>(layers));
    for (int k = 1; k <= layers; ++k)
        readSoilLayer(in, k, p.layers[static_cast<size_t>(k - 1)]);
}

} // namespace korvel::engine
