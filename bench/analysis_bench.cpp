// Page analysis benchmarks: the link scan of the link extract window over a
// page of the largest size it scans.
//
//   linkvale_analysis_bench [--data <user folder>] [figure name prefix]
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "figure_harness.h"

#include "analysis/link_scan.h"

#include <QString>
#include <QStringView>

namespace {

using namespace linkvale;
using bench::check;
using bench::secondsOf;

constexpr int DistinctLinks = 500;

// One item of a news or shop page: a block of ordinary tags around a link,
// whose kind turns with the item: a page of the site, a page elsewhere, a
// picture of the site, a picture elsewhere, a file to download.
QString item(int i) {
    QString link;
    switch (i % 5) {
    case 0:
        link = QStringLiteral("<a href=\"/articles/%1/story.html\">").arg(i);
        break;
    case 1:
        link = QStringLiteral("<a href=\"https://partner%1.example.com/offer?ref=home\">").arg(i);
        break;
    case 2:
        link = QStringLiteral("<img src=\"/images/photo%1.jpg?w=120\" alt=\"Photo\">").arg(i);
        break;
    case 3:
        link = QStringLiteral("<img src=\"http://cdn.example.net/logos/%1.png\">").arg(i);
        break;
    default:
        link = QStringLiteral("<a href=\"ftp://files.example.org/pub/r-%1.tar.gz\">").arg(i);
        break;
    }
    return QStringLiteral("<li class=\"item\"><b>News</b> %1 more</a></li>\n").arg(link);
}

// 64,000 characters holding 500 distinct links among ordinary markup.
QString page() {
    QString html = QStringLiteral("<!DOCTYPE html><html><head><title>Front page</title>"
                                  "<meta charset=\"utf-8\"></head><body>\n");
    for (int i = 0; i < DistinctLinks; ++i)
        html += item(i);
    check(html.size() < ScanLength, "extract: the items alone exceed the page size");
    const QString filler = QStringLiteral("<p>Plain paragraph text between the items.</p>\n");
    while (html.size() + filler.size() < ScanLength)
        html += filler;
    html += QString(ScanLength - html.size(), QLatin1Char(' '));
    return html;
}

// The scan against the least any scan of the page does: one pass finding
// every "<".
void extractFigure(benchmark::State& state) {
    const QString html = page();
    const QString site = QStringLiteral("www.example.com");
    ExtractedLinks found;
    qsizetype tags = 0;
    const auto ours = [&] { return secondsOf([&] { found = ExtractLinks(html, site); }); };
    const auto floor = [&] {
        return secondsOf([&] {
            const QStringView text(html);
            tags = 0;
            for (qsizetype at = text.indexOf(u"<"); at >= 0; at = text.indexOf(u"<", at + 1))
                ++tags;
        });
    };
    bench::timeFigure(state, ours, floor, [&] {
        check(found.HTTP.size() == DistinctLinks && found.web.size() == 200 &&
                  found.media.size() == 200 && found.ftp.size() == 100,
              "extract: not every link of the page was found and sorted");
        check(tags > 5 * DistinctLinks, "extract: the floor found too few tags");
    });
}

const std::vector<bench::Figure> kFigures = {
    {"analysis.extract_64k", "20", 201, extractFigure},
};

} // namespace

int main(int argc, char* argv[]) {
    return bench::figureMain(argc, argv, kFigures);
}
