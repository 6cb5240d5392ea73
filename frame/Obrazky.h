#pragma once

#include <QByteArray>
#include <QFrame>
#include <QPoint>
#include <QString>

// An image control of a page: shows a vector picture (SVG) scaled into its rectangle, keeping
// the picture's proportions when `proportional`, or, without a picture, a blank canvas of its
// own size on which a text may be written at a point (pixels from the top left). A proportional
// picture stands at the top of the rectangle, centred across it, so that a rectangle made
// shorter or taller below a picture as wide as it leaves the picture where it was (a page's hint
// row that grows for a long hint); `centered` puts it in the middle both ways.
class PictureBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool proportional READ proportional WRITE setProportional)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Removes the picture and the canvas text.
    void clear();
    // False (and no picture) when the bytes are not an SVG picture.
    bool setSvg(const QByteArray &svg);
    QByteArray svg() const { return m_svg; }
    bool hasPicture() const { return !m_svg.isEmpty(); }

    void drawText(const QPoint &at, const QString &text);
    QString canvasText() const { return m_text; }
    QPoint canvasTextPosition() const { return m_textAt; }

    bool proportional() const { return m_proportional; }
    void setProportional(bool on);
    bool centered() const { return m_centered; }
    void setCentered(bool on);
    // Where the picture stands in the control; empty without a picture.
    QRect pictureRect() const;

    // What the control shows, painted at `size` (the picture, in the middle of it, or the canvas
    // with its text).
    QImage render(const QSize &size) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paint(QPainter &painter, const QRect &target, bool centered) const;
    // The picture's place in target.
    QRectF placed(const QRectF &target, bool centered) const;

    QByteArray m_svg;
    QString m_text;
    QPoint m_textAt;
    bool m_proportional = true;
    bool m_centered = false;
};

// Loads picture Zdroj of the picture library Knihovna into Obrazek. Knihovna is a library name
// without prefix and suffix ("figures"): a bare name is looked for beside the program first,
// then along the system's library path; a path is taken as it stands. The library is loaded
// and freed on every call. Without the library the picture shows the text of "rsNENIDLL", without
// the picture the text of "rsNENIOBRAZEK" (section "Obecne"), both at (5, 5). Throws
// platform::Exception with the text of "rsNEPLATNYOBRAZEK" when the library's resource is not a
// readable picture.
void NactiObrazek(const QString &Knihovna, const QString &Zdroj, PictureBox *Obrazek);
