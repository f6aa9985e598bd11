// The pager: tables continue on the next page with their headings, nothing is lost or doubled
// at a page break, pictures are not cut, and a write that cannot be made leaves nothing.
#include "app/report/report_writer.h"
#include "app/report/table_metrics.h"
#include "app/table/user_error.h"
#include "tests/support/pdf_text.h"
#include "tests/support/temp_dir.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

std::vector<std::string> pages(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text)
        if (c == '\f')
            out.emplace_back();
        else
            out.back() += c;
    if (out.back().find_first_not_of(" \n") == std::string::npos) out.pop_back();
    return out;
}

app::TDocument longTableDocument() {
    app::TDocument d;
    d.title = "Pager test wall";
    d.fileName = "pager.kv5d";
    d.date = "2024-01-02 03:04";
    d.version = "9.9.9";
    d.Chapter("First chapter");
    d.Text("A paragraph before the table.");
    app::TDocTable t;
    t.headings = {"Station\nnumber", "Alpha\n(IN)", "Beta value"};
    t.numeric = {true, true, false};
    for (int r = 0; r < 150; ++r)
        t.rows.append({QString::number(r), QStringLiteral("row-%1").arg(r, 3, 10, QLatin1Char('0')),
                       QStringLiteral("text of row %1").arg(r)});
    d.Table("The long table", t);
    // A picture taller than what is left of the page goes whole to the next one.
    app::TDocPicture picture;
    picture.caption = "The picture";
    picture.paint = [](QPainter& p, const QRect& area) {
        p.drawRect(area);
        p.drawText(area.topLeft() + QPoint(20, 60), "PICTURE-TOP");
        p.drawText(area.bottomLeft() + QPoint(20, -20), "PICTURE-BOTTOM");
    };
    d.Pictures({picture}, 150);
    return d;
}

TEST(DocumentPager, ALongTableContinuesWithItsHeadingsAndLosesNoRow) {
    TempDir dir;
    const fs::path pdf = dir / "pager.pdf";
    const int written =
        app::WriteReportPdf(longTableDocument(), app::TPaper::A4, QString::fromStdString(pdf));
    ASSERT_EQ(pdfPages(pdf), written);
    ASSERT_GE(written, 4);
    const auto text = pages(pdfText(pdf));
    ASSERT_EQ(static_cast<int>(text.size()), written);
    std::string all;
    for (int n = 1; n <= written; ++n) {
        const std::string& page = text[n - 1];
        all += page;
        EXPECT_EQ(count(page, "Page " + std::to_string(n) + " of " + std::to_string(written)), 1u);
        EXPECT_EQ(count(page, "Pager test wall"), 1u) << n;
        EXPECT_EQ(count(page, "pager.kv5d"), 1u) << n;
        EXPECT_EQ(count(page, "KORVEL 9.9.9"), 1u) << n;
        // Every page with rows of the table repeats its headings, the later ones marked.
        if (page.find("row-") != std::string::npos) {
            EXPECT_EQ(count(page, "Alpha"), 1u) << n;
            EXPECT_EQ(count(page, "The long table (continued)"), n == 1 ? 0u : 1u) << n;
        }
    }
    for (int r = 0; r < 150; ++r) {
        char label[16];
        std::snprintf(label, sizeof label, "row-%03d", r);
        EXPECT_EQ(count(all, label), 1u) << label;
    }
    // The picture is on one page, whole.
    const std::string& last = text.back();
    EXPECT_EQ(count(last, "PICTURE-TOP"), 1u);
    EXPECT_EQ(count(last, "PICTURE-BOTTOM"), 1u);
    EXPECT_EQ(count(last, "The picture"), 1u);
}

// A table is never wider than the page: long texts wrap between words, and words longer than
// a column are broken rather than cut off.
TEST(DocumentPager, ATableIsFittedToTheWidthOfThePage) {
    QBuffer buffer;
    QPdfWriter device(&buffer);
    device.setResolution(300);
    const double width = 1500; // 5 inches
    const auto fitted = [&](const QStringList& row) {
        app::TDocTable t;
        t.headings = {"First", "Second", "Third"};
        t.rows = {row};
        return app::MeasureTable(t, width, device);
    };
    const QString sentence = "words of a long sentence that cannot stand on one line of a "
                             "column so narrow and must wrap";
    const struct {
        const char* what;
        QStringList row;
        bool wraps;
    } cases[] = {
        {"short", {"1", "2", "3"}, false},
        {"sentences", {sentence, sentence, sentence}, true},
        {"a word wider than the page", {"1", QString(400, QLatin1Char('W')), "3"}, true},
    };
    for (const auto& c : cases) {
        const app::TTableMetrics m = fitted(c.row);
        ASSERT_EQ(m.widths.size(), 3) << c.what;
        EXPECT_LE(m.Width(), width + 0.5) << c.what;
        for (double w : m.widths)
            EXPECT_GT(w, 0) << c.what;
        const double line = QFontMetricsF(m.font, &device).height() + m.pad;
        EXPECT_EQ(m.rowHeights.front() > line * 1.5, c.wraps) << c.what;
    }
}

// Printing lays the same document out on the printer's page (here a PDF printer on Letter).
TEST(DocumentPager, PrintingPutsEveryRowOnThePrintersPages) {
    TempDir dir;
    const fs::path pdf = dir / "printed.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageLayout(app::ReportPageLayout(app::TPaper::Letter));
    const int printed = app::PrintReport(longTableDocument(), printer);
    EXPECT_EQ(pdfPages(pdf), printed);
    EXPECT_NE(pdfInfo(pdf).find("612 x 792 pts (letter)"), std::string::npos);
    const std::string text = pdfText(pdf);
    for (int r = 0; r < 150; ++r) {
        char label[16];
        std::snprintf(label, sizeof label, "row-%03d", r);
        EXPECT_EQ(count(text, label), 1u) << label;
    }
    EXPECT_EQ(count(text, "Page " + std::to_string(printed) + " of " + std::to_string(printed)),
              1u);
}

// A folder the user may not write into: the message names the file and the reason, and
// neither the file nor a temporary is left; an old file there stays as it was.
TEST(DocumentPager, AReadOnlyFolderLeavesNothingBehind) {
    TempDir dir;
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    writeFile(folder / "report.pdf", "old");
    // Root passes every permission check: the write is made as the unprivileged user.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    const uid_t user = geteuid();
    if (user == 0) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    QString message;
    try {
        app::WriteReportPdf(longTableDocument(), app::TPaper::A4,
                            QString::fromStdString(folder / "report.pdf"));
    } catch (const app::UserError& e) {
        message = e.message();
    }
    if (user == 0) {
        ASSERT_EQ(seteuid(0), 0);
    }
    chmod(folder.c_str(), 0755);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot write file %1:\n")
                                       .arg(QString::fromStdString(folder / "report.pdf"))))
        << message.toStdString();
    EXPECT_GT(message.section(QLatin1Char('\n'), 1).size(), 0) << "no reason given";
    EXPECT_EQ(readFile(folder / "report.pdf"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

} // namespace
} // namespace korvel::test
