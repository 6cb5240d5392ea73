#include "platform/report/HtmlWriter.h"

#include "platform/report/PageText.h"

#include <QBuffer>
#include <QIODevice>

namespace report {

namespace {

QString px(qreal value)
{
    return QString::number(qRound(value)) + QStringLiteral("px");
}

QString cssFamily(const FontSpec &font)
{
    if (font.isSymbol())
        return QStringLiteral("Arial, sans-serif");
    const bool fixed = font.family.contains(QLatin1String("Courier"), Qt::CaseInsensitive);
    return QLatin1Char('\'') + font.family + QLatin1String(fixed ? "', monospace" : "', sans-serif");
}

class Builder
{
public:
    explicit Builder(const Report &report)
        : m_report(report)
    { }

    QByteArray document()
    {
        const QList<Page> pages = layoutPages(m_report);
        QString body;
        for (const Page &page : pages)
            body += pageHtml(page);

        QString out = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>")
            + m_report.title().toHtmlEscaped() + QStringLiteral("</title>\n<style type=\"text/css\">\n");
        out += QStringLiteral(
            "body { margin: 0; padding: 8px 0; background: #e0e0e0; }\n"
            "div.page { position: relative; overflow: hidden; width: %1; height: %2; "
            "margin: 0 auto 8px auto; background: #ffffff; page-break-after: always; }\n"
            "div.page div { position: absolute; margin: 0; padding: 0; white-space: pre; }\n"
            "div.page img { position: absolute; }\n"
            "@media print { body { padding: 0; background: #ffffff; } div.page { margin: 0; } }\n")
                   .arg(px(Report::PageWidth), px(Report::PageHeight));
        for (int i = 0; i < m_fonts.size(); ++i) {
            const FontSpec &f = m_fonts[i];
            QStringList decoration;
            if (f.style & FontStyle::Underline)
                decoration << QStringLiteral("underline");
            if (f.style & FontStyle::StrikeOut)
                decoration << QStringLiteral("line-through");
            out += QStringLiteral(".f%1 { font-family: %2; font-size: %3; line-height: %4; font-weight: %5; "
                                  "font-style: %6; text-decoration: %7; color: %8; }\n")
                       .arg(i)
                       .arg(cssFamily(f), px(f.pixelSize), px(f.lineHeight()),
                           QLatin1String(f.style & FontStyle::Bold ? "bold" : "normal"),
                           QLatin1String(f.style & FontStyle::Italic ? "italic" : "normal"),
                           decoration.isEmpty() ? QStringLiteral("none") : decoration.join(QLatin1Char(' ')),
                           f.color.name());
        }
        out += QStringLiteral("</style>\n</head>\n<body>\n") + body + QStringLiteral("</body>\n</html>\n");
        return out.toUtf8();
    }

private:
    int fontClass(const FontSpec &font)
    {
        int index = m_fonts.indexOf(font);
        if (index < 0) {
            index = m_fonts.size();
            m_fonts << font;
        }
        return index;
    }

    QString textDiv(const TextPiece &piece)
    {
        QString position;
        const QRectF &r = piece.rect;
        if (!piece.autoSize) {
            const char *align = piece.alignment & Qt::AlignRight ? "right"
                : piece.alignment & Qt::AlignHCenter             ? "center"
                                                                 : "left";
            position = QStringLiteral("left: %1; top: %2; width: %3; overflow: hidden; text-align: %4")
                           .arg(px(r.left()), px(r.top()), px(r.width()), QLatin1String(align));
        } else if (piece.alignment & Qt::AlignRight) {
            position
                = QStringLiteral("right: %1; top: %2").arg(px(Report::PageWidth - r.right()), px(r.top()));
        } else if (piece.alignment & Qt::AlignHCenter) {
            // A wide box centred on the label's centre lets the text overrun on both sides.
            const qreal half = Report::PageWidth;
            position = QStringLiteral("left: %1; top: %2; width: %3; text-align: center")
                           .arg(px(r.center().x() - half), px(r.top()), px(2 * half));
        } else {
            position = QStringLiteral("left: %1; top: %2").arg(px(r.left()), px(r.top()));
        }
        return QStringLiteral("<div class=\"f%1\" style=\"%2\">%3</div>\n")
            .arg(QString::number(fontClass(piece.font)), position, piece.text.toHtmlEscaped());
    }

    QString pageHtml(const Page &page)
    {
        QString out = QStringLiteral("<div class=\"page\">\n");
        for (const Rule &rule : page.rules) {
            const QLineF &l = rule.line;
            out += QStringLiteral(
                "<div style=\"left: %1; top: %2; width: %3; height: 0; border-top: 1px solid %4\"></div>\n")
                       .arg(px(l.x1()), px(l.y1()), px(l.dx()), rule.color.name());
        }
        for (const PlacedItem &placed : page.items) {
            if (const auto *picture = qobject_cast<const Picture *>(placed.item)) {
                if (picture->isEmpty())
                    continue;
                const QRectF target = picture->targetRect(placed.rect);
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                picture->toImage((target.size() * 2).toSize().expandedTo(QSize(1, 1))).save(&buffer, "PNG");
                out += QStringLiteral("<img alt=\"%1\" style=\"left: %2; top: %3; width: %4; height: %5\" "
                                      "src=\"data:image/png;base64,%6\">\n")
                           .arg(picture->objectName().toHtmlEscaped(), px(target.left()), px(target.top()),
                               px(target.width()), px(target.height()), QString::fromLatin1(png.toBase64()));
            } else if (const auto *line = qobject_cast<const Line *>(placed.item)) {
                const QRectF &r = placed.rect;
                const bool vertical = r.width() <= r.height();
                out += QStringLiteral("<div style=\"left: %1; top: %2; width: %3; height: %4; border-%5: 1px "
                                      "solid %6\"></div>\n")
                           .arg(px(r.left()), px(r.top()), vertical ? px(0) : px(r.width()),
                               vertical ? px(r.height()) : px(0), QLatin1String(vertical ? "left" : "top"),
                               line->color().name());
            }
        }
        for (const TextRow &row : textRows(page.items))
            for (const TextPiece &piece : row.pieces)
                out += textDiv(piece);
        return out + QStringLiteral("</div>\n");
    }

    const Report &m_report;
    QList<FontSpec> m_fonts;
};

} // namespace

QByteArray HtmlWriter::document(const Report &report) const
{
    return Builder(report).document();
}

bool HtmlWriter::write(const Report &report, QIODevice &out, QString *error) const
{
    const QByteArray bytes = document(report);
    if (out.write(bytes) != bytes.size()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace report
