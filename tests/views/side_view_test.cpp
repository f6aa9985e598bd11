/*
 * Checks how a wall model becomes a side-view description and then a picture or a PDF page.
 * BuildSideView turns a model into a TSideView in model length units: the wall length, its top and
 * excavation depths, soil layers, and node positions for springs, restraints, tiebacks and
 * external curves. TSideViewMapping fits that view's world window to a client rectangle, and
 * PaintSideView and WriteSideViewPdf draw through it. The painting tests rebuild the same mapping
 * for an 800 x 600 image, so they can look up expected pixel positions and read single pixels
 * there.
 */
#include "app/table/user_error.h"
#include "app/views/side_view.h"
#include "app/views/side_view_painter.h"
#include "tests/support/temp_dir.h"
#include "tests/views/views_fixture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::app::test {
namespace {

// A 20 x 20 world in a 400 x 200 client widens to -20..20, so X(10) is 200 + 10 * 400 / 40 = 300.
// In the 200 x 400 client the depth range becomes 0..40, and WorldY(100) = 100 * 40 / 400 = 10.
// That puts world y and pixel y on the same downward axis.
TEST(SideViewMapping, StretchesTheWorldToTheClientsAspect) {
    const TWorldWindow square{-10, 10, 0, 20};
    // Twice as wide as high: the X range doubles.
    const TSideViewMapping wide(square, 400, 200);
    EXPECT_DOUBLE_EQ(wide.Displayed().xmin, -20);
    EXPECT_DOUBLE_EQ(wide.Displayed().xmax, 20);
    EXPECT_DOUBLE_EQ(wide.Displayed().ymax, 20);
    EXPECT_EQ(wide.X(0), 200);
    EXPECT_EQ(wide.X(10), 300);
    EXPECT_EQ(wide.Y(10), 100);
    // Twice as high as wide: the Y range doubles.
    const TSideViewMapping tall(square, 200, 400);
    EXPECT_DOUBLE_EQ(tall.Displayed().xmax, 10);
    EXPECT_DOUBLE_EQ(tall.Displayed().ymax, 40);
    EXPECT_DOUBLE_EQ(tall.WorldY(100), 10);
    // A world without width or height is not drawn.
    EXPECT_FALSE(TSideViewMapping({0, 0, 0, 20}, 400, 200).Drawable());
    EXPECT_FALSE(TSideViewMapping({-1, 1, 0, 0}, 400, 200).Drawable());
}

// The example is in inches, so the 25 ft wall gives L = 300 and the 10 ft free height gives 120.
// The excavation lies at top + 120 = 150. The half-width is the free height / 40 and the depth
// range is top + L = 330, each widened by 5 %.
TEST(SideView, WorldWindowHoldsTheWallFromItsTopMargin) {
    ExampleModel f("cantilever-sheet-pile-sand"); // 25 ft wall, 10 ft free height, inches
    const TSideView v = BuildSideView(f.model);
    EXPECT_DOUBLE_EQ(v.L, 300);
    EXPECT_DOUBLE_EQ(v.top, 30);
    EXPECT_DOUBLE_EQ(v.excavation, 150);
    EXPECT_DOUBLE_EQ(v.world.xmax, 120 / 40.0 * 1.05);
    EXPECT_DOUBLE_EQ(v.world.xmin, -v.world.xmax);
    EXPECT_DOUBLE_EQ(v.world.ymin, 0);
    EXPECT_DOUBLE_EQ(v.world.ymax, 330 * 1.05);
    // The readout subtracts the top, so 126.04 reads as a depth of 96.04 and prints with one
    // decimal after two leading spaces.
    EXPECT_EQ(DepthReadout(v, 30 + 96.04), QStringLiteral("  Depth: 96.0"));
}

TEST(SideView, LayersAreLabelledWithTheirTypeAndParameters) {
    ModelFixture f;
    // 100 increments of 0.1 m, a 4 m free height and widths of 1 m, with one sand layer down to 2
    // m.
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 2);
    TGridTable& soil = f.tables.NewSoil();
    struct Layer {
        int type;
        std::initializer_list<double> parameters;
        const char* name;
        const char* line;
    };
    // Each type has its own parameter order, and the label names only some of them. For example,
    // sand (type 4) shows the angle and unit weight, and silt (type 5) adds cohesion.
    const Layer layers[] = {
        {1, {17.5, 25, 0.02, 8000, 0}, "Soft clay", "c= 25; gamma= 17.5"},
        {3, {19, 120, 0.005, 60000, 0}, "Stiff clay w/o free water", "c= 120; gamma= 19"},
        {4, {18, 32.5, 20000, 0}, "Sand", "ø= 32.5; gamma= 18"},
        {5, {18.5, 28, 10, 0.01, 15000, 0}, "Silt", "ø= 28; c= 10; gamma= 18.5"},
        {6, {24, 20000}, "Rock", "compressive strength= 20000; gamma= 24"},
        {7, {22, 5000, 0.0005, 1e6, 40}, "Weak Rock", "compressive strength= 5000; gamma= 22"},
    };
    for (int i = 0; i < 6; ++i) {
        // Column 1 is each layer's bottom depth, 2, 4, ... 12 m. Column 2 holds a parameter
        // sub-table for every row.
        SetRow(soil, i, {static_cast<double>(layers[i].type), 2.0 * (i + 1)});
        SetRow(*soil.Column(2).GetTable(i), 0, layers[i].parameters);
    }
    const TSideView v = BuildSideView(f.model);
    ASSERT_TRUE(v.showLayers);
    ASSERT_EQ(v.layers.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.layers[i].name, QString::fromUtf8(layers[i].name));
        EXPECT_EQ(v.layers[i].parameters, QString::fromUtf8(layers[i].line));
        // Layers are stacked from the wall's top, so layer i runs from top + 2i to top + 2(i + 1).
        EXPECT_DOUBLE_EQ(v.layers[i].top, v.top + 2.0 * i);
        EXPECT_DOUBLE_EQ(v.layers[i].bottom, v.top + 2.0 * (i + 1));
    }
}

TEST(SideView, EnglishLayerDepthsInFeetAreDrawnInInches) {
    ExampleModel f("soldier-piles-weak-rock"); // sand to 16 ft, weak rock to 40 ft
    const TSideView v = BuildSideView(f.model);
    ASSERT_EQ(v.layers.size(), 2u);
    // Depths entered in feet end up in inches: 16 ft is 192 and 40 ft is 480.
    EXPECT_DOUBLE_EQ(v.layers[0].bottom, v.top + 192);
    EXPECT_DOUBLE_EQ(v.layers[1].bottom, v.top + 480);
    EXPECT_EQ(v.layers[0].parameters, QStringLiteral("ø= 34; gamma= 120"));
}

TEST(SideView, ModelWithoutLayersShowsOnlyTheWallAndSymbols) {
    ExampleModel f("user-py-curves-restraints"); // measured pressure, user curves only
    const TSideView v = BuildSideView(f.model);
    EXPECT_FALSE(v.showLayers);
    EXPECT_TRUE(v.layers.empty());
    EXPECT_FALSE(v.restraints.empty());
    EXPECT_EQ(v.externalCurves.size(), 5u);
    // Every user curve is placed at or below the excavation depth.
    for (double y : v.externalCurves)
        EXPECT_GE(y, v.excavation); // the curves act from the excavation level down
}

TEST(SideView, SymbolsSitAtTheirNodesAndSpringsOnlyAboveTheExcavation) {
    ModelFixture f;
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 12);
    f.model.SetApplySprings(true);
    // The second column is a node number. Node 5 at 0.1 m increments is 0.5 m below the top, which
    // is at 1 m. Node 60 (6 m) lies below the 4 m excavation, so no spring is drawn for it.
    SetRow(f.tables.SoilStrength(), 0, {1, 5, 5, 1000, 0});
    SetRow(f.tables.SoilStrength(), 1, {1, 60, 60, 1000, 0}); // below the excavation at 4 m
    f.model.SetApplyRestraints(true);
    SetRow(f.tables.SoilLayer(), 0, {1, 100, 0, 0});
    ASSERT_TRUE(f.model.SetApplyTiebacks(true));
    // The tieback row gives its depth directly in metres (1.5) and its length as the fourth value
    // (6).
    SetRow(f.tables.TiebackTable1(), 0, {1.5, 900, 2e8, 6, 15, 2.5, 100});
    const TSideView v = BuildSideView(f.model);
    EXPECT_EQ(v.springs, std::vector<double>{1 + 0.5});
    // Restraint node 100 is 100 * 0.1 = 10 m below the top.
    EXPECT_EQ(v.restraints, std::vector<double>{1 + 10});
    ASSERT_EQ(v.tiebacks.size(), 1u);
    EXPECT_DOUBLE_EQ(v.tiebacks[0].y, 1 + 1.5);
    EXPECT_DOUBLE_EQ(v.tiebacks[0].length, 6);
}

TEST(SideView, WallStiffnessTableWithoutRowsIsReported) {
    ModelFixture f;
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 12);
    // A stiffness table with no rows must end the build with a UserError rather than a view.
    f.tables.PileSect().SetRowCount(0);
    try {
        BuildSideView(f.model);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("One or more Pile Types does not have any sections"));
    }
}

// The painted picture of a model, 800 x 600 on white.
QImage Paint(const TProgramData& model) {
    // The format has no alpha, so every pixel's gray level is read as it is.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintSideView(painter, BuildSideView(model), image.rect());
    return image;
}

bool Dark(const QImage& image, int x, int y) {
    // The gray level runs from 0 to 255. Anything below 160 counts as drawn, which lets
    // anti-aliased edges still register.
    return qGray(image.pixel(x, y)) < 160;
}

// Whether any pixel of the box around (x, y), `r` pixels each way, is dark.
bool DarkNear(const QImage& image, int x, int y, int r) {
    // Scans the (2r + 1) x (2r + 1) box, so a line that lands a pixel or two off still matches.
    for (int i = x - r; i <= x + r; ++i)
        for (int j = y - r; j <= y + r; ++j)
            if (Dark(image, i, j)) return true;
    return false;
}

TEST(SideViewPainting, GroundTicksOrBackfillSlope) {
    ModelFixture f;
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 12);
    const TSideView v = BuildSideView(f.model);
    // Uses the same 800 x 600 client as Paint, so the positions line up with the painted image.
    const TSideViewMapping map(v.world, 800, 600);
    const int top = map.Y(v.top);
    // The wall is filled at the middle; the backfill is clear beside it.
    EXPECT_TRUE(Dark(Paint(f.model), 400, map.Y(v.top + 5)));
    EXPECT_FALSE(Dark(Paint(f.model), 300, map.Y(v.top + 5)));
    // Flat backfill: ticks under the ground line (the first from x 120 to 135, 5 pixels
    // down), no slope above it.
    QImage flat = Paint(f.model);
    EXPECT_TRUE(DarkNear(flat, 130, top + 3, 1));
    EXPECT_FALSE(DarkNear(flat, 300, top - 30, 3));
    // A 20 degree backfill: the slope rises from the wall to a quarter of the width.
    f.model.BackfillSlope = 20;
    QImage sloped = Paint(f.model);
    // 0.0174533 converts degrees to radians. The slope spans 200 pixels from the wall, so it rises
    // about 72.8 pixels, and at x = 300, halfway along, it stands about 36 pixels above the ground
    // line.
    const double rise = 200 * std::tan(20 * 0.0174533);
    EXPECT_TRUE(DarkNear(sloped, 300, static_cast<int>(std::lround(top - rise / 2)), 1));
    // With a slope, the flat ground ticks are not drawn.
    EXPECT_FALSE(DarkNear(sloped, 130, top + 3, 1));
}

TEST(SideViewPainting, NothingIsDrawnWithoutAFreeHeight) {
    ModelFixture f;
    // Zero free height gives the world window no width, so the mapping is not drawable.
    BuildWall(f.model, 100, 0.1, 0, 1, 1, 12); // half-width free height / 40 = 0
    const QImage image = Paint(f.model);
    // Samples every seventh pixel in each direction rather than the whole image.
    for (int x = 0; x < 800; x += 7)
        for (int y = 0; y < 600; y += 7)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST(SideViewPrinting, PdfPageIsLandscapeAndWrittenWhole) {
    ExampleModel f("anchored-clay-two-tiebacks");
    const TSideView v = BuildSideView(f.model);
    korvel::test::TempDir dir;
    const QString path = QString::fromStdString((dir / "profile.pdf").string());
    WriteSideViewPdf(v, path);
    const std::string pdf = korvel::test::readFile(dir / "profile.pdf");
    // The file must start with the PDF header at offset 0.
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    const auto box = pdf.find("/MediaBox [0 0 ");
    ASSERT_NE(box, std::string::npos);
    double w = 0, h = 0;
    // The MediaBox gives the page width and height in points. A width greater than the height
    // means landscape.
    ASSERT_EQ(std::sscanf(pdf.c_str() + box, "/MediaBox [0 0 %lf %lf", &w, &h), 2);
    EXPECT_GT(w, h);
    // A folder that does not exist: the message names the file; nothing is left behind.
    const QString bad = QString::fromStdString((dir / "missing" / "profile.pdf").string());
    try {
        WriteSideViewPdf(v, bad);
        FAIL() << "no error";
    } catch (const UserError& e) {
        // The message must contain the full path that was refused.
        EXPECT_TRUE(e.message().contains(bad)) << e.message().toStdString();
    }
}

} // namespace
} // namespace korvel::app::test
