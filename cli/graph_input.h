#pragma once

#ifdef KORVEL_WITH_GRAPHS

#include "app/graphs/graph_sets.h"

#include <QString>

#include <memory>
#include <string>

class QGuiApplication;

// What `korvel plot` and `korvel export` read: the plot data file and, where there is one, the
// data file beside it for the unit system, the long-term option and the layers.
namespace korvel::cli {

struct GraphInput {
    QString plotPath;
    QString dataPath; // empty when the plot file has no data file beside it
    app::TGraphSets graphs;
    int blocks = 0;
};

// FILE is a data file with its ".kv5p" beside it, or a ".kv5p" file. `stage` (1-based, 0 for
// all) chooses the block whose p-y curves are kept (the last without one) and the stage of a
// staged data file whose layers and wall the layer column shows (the first without one).
// False with a message naming the file.
bool loadGraphInput(const std::string& file, int stage, GraphInput& input, std::string& error);

// A display-less application for drawing, made when the process has none yet ("offscreen"
// unless QT_QPA_PLATFORM says otherwise).
class DrawingSession {
  public:
    DrawingSession();
    ~DrawingSession();
    DrawingSession(const DrawingSession&) = delete;
    DrawingSession& operator=(const DrawingSession&) = delete;

  private:
    std::unique_ptr<QGuiApplication> app_;
};

// The names of the graphs with their captions, one a line, for the help texts.
std::string graphNamesHelp(bool exportOnly);

} // namespace korvel::cli

#endif
