#include "ReportFixture.h"
#include "platform/report/HtmlWriter.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace report;
using reporttest::Sample;

namespace {

// The style of the div that shows `text`, and its CSS class rule.
struct Shown
{
    QString style;
    QString rule;
};

Shown shown(const QString &html, const QString &text)
{
    const QRegularExpression div(QStringLiteral("<div class=\"(f\\d+)\" style=\"([^\"]*)\">")
        + QRegularExpression::escape(text) + QStringLiteral("</div>"));
    const QRegularExpressionMatch match = div.match(html);
    if (!match.hasMatch())
        return {};
    const QRegularExpression rule(
        QStringLiteral("\\.") + match.captured(1) + QStringLiteral(" \\{([^}]*)\\}"));
    return { match.captured(2), rule.match(html).captured(1) };
}

} // namespace

class tst_ReportHtml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageShowsThePartsAtTheirPlaces()
    {
        Sample s = reporttest::filledSample();
        s.unit1->setCaption(QStringLiteral("<mm> & \"x\""));
        const QString html = QString::fromUtf8(HtmlWriter().document(*s.report));
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(html.contains(QStringLiteral("<title>Řezné rychlosti (Soustružení )</title>")));
        QCOMPARE(html.count(QStringLiteral("<div class=\"page\">")), 1);

        const Shown text = shown(html, QStringLiteral("Průměr obrobku"));
        QCOMPARE(text.style, QStringLiteral("left: 39px; top: 71px"));
        QVERIFY(text.rule.contains(QStringLiteral("font-family: 'Tahoma', sans-serif; font-size: 13px")));
        QVERIFY(text.rule.contains(QStringLiteral("font-weight: normal")));
        // right-aligned: hangs on its right edge (38 + 285 from the left of 794)
        const Shown value = shown(html, QStringLiteral("125,5"));
        QCOMPARE(value.style, QStringLiteral("right: 471px; top: 71px"));
        QVERIFY(value.rule.contains(QStringLiteral("font-weight: bold")));
        QVERIFY(
            shown(html, QStringLiteral("30")).rule.contains(QStringLiteral("text-decoration: line-through")));
        QVERIFY(!shown(html, QStringLiteral("(α)")).style.isEmpty());
        QVERIFY(!shown(html, QStringLiteral("&lt;mm&gt; &amp; &quot;x&quot;")).style.isEmpty());
        QVERIFY(shown(html, QStringLiteral("Pelvantor 8")).rule.contains(QStringLiteral("color: #000080")));

        QCOMPARE(html.count(QStringLiteral("src=\"data:image/png;base64,")), 1);
        QVERIFY(html.contains(QStringLiteral("border-top: 1px solid #000080")));
    }

    void everyPageIsASheet()
    {
        Sample s = reporttest::filledSample();
        QStringList lines;
        for (int i = 0; i < 70; ++i)
            lines << QStringLiteral("řádek %1").arg(i);
        s.memo->setLines(lines);
        const QString html = QString::fromUtf8(HtmlWriter().document(*s.report));
        QCOMPARE(html.count(QStringLiteral("<div class=\"page\">")), 2);
        QCOMPARE(html.count(QStringLiteral(">Pelvantor 8</div>")), 2);
        QVERIFY(html.contains(QStringLiteral(">řádek 69</div>")));
    }
};

PELVANT_TEST(tst_ReportHtml)
#include "tst_ReportHtml.moc"
