/*
 * Builds the "Input data" chapter and the side-view section of the report from a TReportSource.
 * AddInputChapter writes the model summary and the option table, then the input parts, either once
 * for a single stage or once per stage. In the per-stage case, AddParts replaces a part that
 * matches the previous stage with a short reference. SideViewPicture builds the wall view up front
 * and leaves the painting to a callback that runs when the page is drawn.
 */
#include "app/report/input_sections.h"

#include "app/report/input_parts.h"

#include "app/report/report_fonts.h"
#include "app/table/user_error.h"
#include "app/views/side_view_painter.h"
#include "engine/common/model_options.h"

#include <QFileInfo>
#include <QMap>
#include <QPainter>

#include <memory>

namespace korvel::app {
namespace {

QString AnalysisText(const TProgramData& m) {
    if (m.StageCount > 1) return QStringLiteral("%1 construction stages").arg(m.StageCount);
    if (m.LongTermAnalysis) return QStringLiteral("short-term and long-term analyses");
    return QStringLiteral("one analysis");
}

QString UnitsText(int units) {
    switch (units) {
    case 1:
        return QStringLiteral("English (lbs, in; depths in ft)");
    case 2:
        return QStringLiteral("SI (kN, m)");
    default:
        return QStringLiteral("other (F, L as entered)");
    }
}

void AddModel(TDocument& d, const TReportSource& s) {
    const TProgramData& m = s.Model();
    TDocTable t;
    t.headings = {QStringLiteral("Item"), QStringLiteral("Value")};
    t.rows.append({QStringLiteral("Title"), m.Title});
    // Shows the data file as an absolute path, whatever form it was given in.
    t.rows.append({QStringLiteral("Data file"), QFileInfo(s.dataPath).absoluteFilePath()});
    t.rows.append({QStringLiteral("Units"), UnitsText(m.UnitSystem)});
    t.rows.append({QStringLiteral("Analysis"), AnalysisText(m)});
    t.rows.append({QStringLiteral("Results of the run of"),
                   s.analysed.toString(QStringLiteral("yyyy-MM-dd HH:mm"))});
    d.Heading(QStringLiteral("Model"));
    d.Table({}, t);
}

void AddOptions(TDocument& d, const engine::ModelOptions& options) {
    QMap<QString, QStringList> given;
    for (const std::string& line : engine::optionsBlockLines(options)) {
        const QString text = QString::fromStdString(line);
        // Each option line is split at its first space into name and value; lines without a space,
        // or starting with one, are dropped. A name given on several lines keeps all its values,
        // joined with "; ", and options never given show "default".
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        if (space > 0) given[text.left(space)] << text.mid(space + 1);
    }
    TDocTable t;
    t.headings = {QStringLiteral("Option"), QStringLiteral("Value"), QStringLiteral("Meaning")};
    for (const engine::OptionDescription& o : engine::optionDescriptions()) {
        const QString name = QString::fromLatin1(o.name);
        const QString value = given.contains(name) ? given[name].join(QStringLiteral("; "))
                                                   : QStringLiteral("default");
        t.rows.append({name, value, QString::fromLatin1(o.meaning)});
    }
    d.Heading(QStringLiteral("Model options"));
    d.Table({}, t);
}

// The parts of one data set under a heading; a part equal to the one of the set before says so.
void AddParts(TDocument& d, const QList<TPart>& parts, const QMap<QString, QString>& before,
              const QString& beforeName) {
    for (const TPart& part : parts) {
        d.Subheading(part.title);
        // Only the stage directly before is compared: `before` holds that stage's part signatures
        // by title, and a title it lacks yields an empty string, which never matches.
        if (!beforeName.isEmpty() && before.value(part.title) == part.Signature()) {
            d.Text(QStringLiteral("As in %1.").arg(beforeName));
            continue;
        }
        d.blocks += part.blocks;
    }
}

TDocPicture SideViewPicture(const TProgramData& model, const QString& caption) {
    std::shared_ptr<const TSideView> view;
    QString failure;
    // A model the side view cannot be built from does not stop the report: the UserError message
    // is kept and painted in the picture's place instead.
    try {
        view = std::make_shared<const TSideView>(BuildSideView(model));
    } catch (const UserError& e) {
        failure = e.message();
    }
    TDocPicture picture;
    picture.caption = caption;
    // The lambda runs later, at paint time, so it captures the view and the failure text by value;
    // the shared pointer keeps the view alive as long as the picture.
    picture.paint = [view, failure](QPainter& p, const QRect& area) {
        p.setFont(ReportFont(7.5));
        if (view) {
            PaintSideView(p, *view, area, {Qt::white, Qt::black});
        } else {
            p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, failure);
        }
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(Qt::NoBrush);
        // The frame is drawn one pixel inside on the right and bottom so that it stays within the
        // area.
        p.drawRect(area.adjusted(0, 0, -1, -1));
    };
    return picture;
}

} // namespace

void AddInputChapter(TDocument& d, const TReportSource& s) {
    d.Chapter(QStringLiteral("Input data"));
    AddModel(d, s);
    AddOptions(d, s.Model().Options);
    if (s.stages.size() == 1) {
        d.Heading(QStringLiteral("Wall, soil and loads"));
        AddParts(d, InputParts(s.Model()), {}, {});
        return;
    }
    QMap<QString, QString> before;
    for (size_t k = 0; k < s.stages.size(); ++k) {
        const QList<TPart> parts = InputParts(*s.stages[k].model);
        d.Heading(QStringLiteral("Stage %1").arg(k + 1));
        // The reference names the previous stage: for index 2 (shown as "Stage 3"), k is 2 and the
        // text reads "stage 2". The first stage gets an empty name, so nothing is compared.
        AddParts(d, parts, before, k > 0 ? QStringLiteral("stage %1").arg(k) : QString());
        // `before` is refilled after each stage, so a part can only match the stage right before
        // it, not an earlier one.
        before.clear();
        for (const TPart& part : parts)
            before[part.title] = part.Signature();
    }
}

void AddSideViewSection(TDocument& d, const TReportSource& s) {
    d.Heading(QStringLiteral("Side view of the wall"));
    for (size_t k = 0; k < s.stages.size(); ++k) {
        // A single stage gets the caption "Wall profile" instead of a stage number.
        const QString caption = s.stages.size() > 1 ? QStringLiteral("Stage %1").arg(k + 1)
                                                    : QStringLiteral("Wall profile");
        d.Pictures({SideViewPicture(*s.stages[k].model, caption)}, 110);
    }
}

} // namespace korvel::app
