#pragma once

#include "platform/report/ReportItems.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>

class QWidget;

namespace report {

enum class BandType {
    Header, // at the top of every page
    Summary, // the content, once; grows with its memos and flows over pages
    Footer, // at the bottom of every page
};

// A horizontal strip of the page holding parts (its child items, in creation order).
class Band : public QObject
{
    Q_OBJECT

public:
    Band(BandType type, const QString &name, int height, QObject *report);

    BandType type() const { return m_type; }
    int height() const { return m_height; }
    QList<Item *> items() const;

    // Rules along the band's top or bottom edge (invalid colour: none).
    void setTopRule(const QColor &color) { m_topRule = color; }
    void setBottomRule(const QColor &color) { m_bottomRule = color; }
    QColor topRule() const { return m_topRule; }
    QColor bottomRule() const { return m_bottomRule; }

    // Empties every part: captions (with their font styles), memo lines, pictures.
    void clear();

    Label *addLabel(const QString &name, const QRect &geometry, const FontSpec &font,
        Qt::Alignment alignment = Qt::AlignLeft);
    Memo *addMemo(const QString &name, const QRect &geometry, const FontSpec &font);
    Picture *addPicture(const QString &name, const QRect &geometry, bool centered);
    Line *addLine(const QString &name, const QRect &geometry, const QColor &color);

private:
    BandType m_type;
    int m_height;
    QColor m_topRule;
    QColor m_bottomRule;
};

enum class Format { Rtf, Html, Pdf, Xlsx };

// A format that a preview offers when the user saves the report.
class SaveFilter : public QObject
{
    Q_OBJECT

public:
    SaveFilter(Format format, const QString &name, QObject *parent);

    Format format() const { return m_format; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &name) { m_displayName = name; }
    // The extensions of the format's files, the one a name is given first: {"rtf"},
    // {"html", "htm"}, {"pdf"}, {"xlsx"}.
    QStringList suffixes() const;

private:
    Format m_format;
    QString m_displayName;
};

// What the program lends a report's preview: its texts, its save formats and its error box.
class Host
{
public:
    virtual ~Host() = default;
    virtual QString previewTitle() const = 0;
    virtual QString saveCommandText() const = 0;
    // Formats offered by the preview's save command, in the order shown.
    virtual QList<SaveFilter *> saveFilters() const = 0;
    // A save that failed, and why: the system's error number (platform::AtomicFile::systemError).
    virtual void saveFailed(const QString &path, int systemError) const = 0;
};

// The filled state of one part, for tests and diagnostics.
struct PartState
{
    QString name;
    QString band;
    Item::Kind kind = Item::Kind::Label;
    QString text; // a label's caption
    FontStyles style; // a label's font style
    QStringList lines; // a memo's lines
    QSizeF pictureSize; // a picture's own size; empty when it has none

    bool operator==(const PartState &) const = default;
};

// A banded report on A4 portrait pages of 794 x 1123 design pixels with 38-pixel margins.
class Report : public QObject
{
    Q_OBJECT

public:
    static constexpr int PageWidth = 794;
    static constexpr int PageHeight = 1123;
    static constexpr int Margin = 38;
    static constexpr int BandWidth = PageWidth - 2 * Margin;

    explicit Report(const QString &name, QObject *parent = nullptr);

    Band *addBand(BandType type, const QString &name, int height);
    QList<Band *> bands() const;
    Band *band(const QString &name) const;
    Item *item(const QString &name) const;
    Label *label(const QString &name) const { return qobject_cast<Label *>(item(name)); }
    Memo *memo(const QString &name) const { return qobject_cast<Memo *>(item(name)); }
    Picture *picture(const QString &name) const { return qobject_cast<Picture *>(item(name)); }

    // The label whose caption names the document (PDF and HTML title).
    void setTitleLabel(Label *label) { m_titleLabel = label; }
    QString title() const;

    void setHost(Host *host) { m_host = host; }
    Host *host() const { return m_host; }

    // Every part in band and creation order; `filledOnly` leaves out empty labels, memos and
    // pictures and all lines.
    QList<PartState> parts(bool filledOnly = false) const;

    int pageCount() const;

    // The preview window (modal, through the platform's modal seam); its save command offers
    // the host's formats.
    void preview(QWidget *parent = nullptr);
    // The print dialog, then the printer; false when the dialog was cancelled.
    bool print(QWidget *parent = nullptr);
    // Writes the report in `format` atomically; on failure no file is left behind, an existing
    // file keeps its content, `error` says why and `systemError` gives the reason's number for the
    // program to word (platform::AtomicFile::systemError; 0 when no number says it).
    bool save(Format format, const QString &path, QString *error = nullptr, int *systemError = nullptr) const;

private:
    Host *m_host = nullptr;
    Label *m_titleLabel = nullptr;
};

} // namespace report
