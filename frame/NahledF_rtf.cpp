#include "frame/NahledF.h"

#include "platform/export/TextEncoding.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>
#include <optional>

namespace {

enum class Cil { Text, TabulkaPisem, TabulkaBarev, Preskocit };

// What a group of the document sets; a closing brace restores the enclosing group's state.
struct Stav
{
    Cil cil = Cil::Text;
    int pismo = 0;
    int velikost = 24; // half points
    bool tucne = false;
    bool kurziva = false;
    bool podtrzeno = false;
    int barva = 0;
    Qt::Alignment zarovnani = Qt::AlignLeft;
    int preskocitZnaku = 1; // \ucN: fallback characters after \uN
};

class CteniRtf
{
public:
    CteniRtf(const QByteArray &rtf, QTextDocument &dokument)
        : m_rtf(rtf)
        , m_kurzor(&dokument)
    {
        m_kurzor.movePosition(QTextCursor::End);
    }

    void Cti()
    {
        while (m_pozice < m_rtf.size()) {
            const char c = m_rtf[m_pozice++];
            if (c == '{') {
                Vypsat();
                m_zasobnik << m_stav;
            } else if (c == '}') {
                Vypsat();
                if (!m_zasobnik.isEmpty())
                    m_stav = m_zasobnik.takeLast();
            } else if (c == '\\') {
                Ridici();
            } else if (c != '\r' && c != '\n') {
                Znak(platform::exports::decodeWindows1250(QByteArray(1, c)));
            }
        }
        Vypsat();
        m_kurzor.mergeBlockFormat(FormatOdstavce());
    }

private:
    void Ridici()
    {
        if (m_pozice >= m_rtf.size())
            return;
        const char c = m_rtf[m_pozice];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pozice;
            Symbol(c);
            return;
        }
        QByteArray slovo;
        while (m_pozice < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_pozice])))
            slovo += m_rtf[m_pozice++];
        std::optional<int> cislo;
        const qsizetype zacatek = m_pozice;
        if (m_pozice < m_rtf.size() && m_rtf[m_pozice] == '-')
            ++m_pozice;
        while (m_pozice < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[m_pozice])))
            ++m_pozice;
        if (m_pozice > zacatek && !(m_pozice == zacatek + 1 && m_rtf[zacatek] == '-'))
            cislo = m_rtf.mid(zacatek, m_pozice - zacatek).toInt();
        else
            m_pozice = zacatek;
        if (m_pozice < m_rtf.size() && m_rtf[m_pozice] == ' ')
            ++m_pozice;
        Slovo(slovo, cislo);
    }

    void Symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Znak(QString(QLatin1Char(c)));
            break;
        case '\'':
            Znak(platform::exports::decodeWindows1250(QByteArray::fromHex(m_rtf.mid(m_pozice, 2))));
            m_pozice += 2;
            break;
        case '~':
            Znak(QString(QChar(0x00A0)));
            break;
        case '_':
            Znak(QString(QChar(0x2011)));
            break;
        case '*':
            m_stav.cil = Cil::Preskocit;
            break;
        case '\r':
        case '\n':
            Slovo("par", std::nullopt);
            break;
        default:
            break;
        }
    }

    void Slovo(const QByteArray &slovo, std::optional<int> cislo)
    {
        const bool zapnuto = !cislo || *cislo != 0;
        if (slovo == "fonttbl") {
            m_stav.cil = Cil::TabulkaPisem;
        } else if (slovo == "colortbl") {
            m_stav.cil = Cil::TabulkaBarev;
        } else if (slovo == "info" || slovo == "stylesheet" || slovo == "pict" || slovo == "header"
            || slovo == "footer" || slovo == "object") {
            m_stav.cil = Cil::Preskocit;
        } else if (slovo == "red" || slovo == "green" || slovo == "blue") {
            const int hodnota = qBound(0, cislo.value_or(0), 255);
            (slovo == "red" ? m_cervena : slovo == "green" ? m_zelena : m_modra) = hodnota;
            m_barvaZadana = true;
        } else if (slovo == "f") {
            Vypsat();
            m_stav.pismo = cislo.value_or(0);
        } else if (slovo == "fs") {
            Vypsat();
            m_stav.velikost = cislo.value_or(24);
        } else if (slovo == "b") {
            Vypsat();
            m_stav.tucne = zapnuto;
        } else if (slovo == "i") {
            Vypsat();
            m_stav.kurziva = zapnuto;
        } else if (slovo == "ul") {
            Vypsat();
            m_stav.podtrzeno = zapnuto;
        } else if (slovo == "ulnone") {
            Vypsat();
            m_stav.podtrzeno = false;
        } else if (slovo == "cf") {
            Vypsat();
            m_stav.barva = cislo.value_or(0);
        } else if (slovo == "plain") {
            Vypsat();
            const Stav vychozi;
            m_stav.pismo = m_vychoziPismo;
            m_stav.velikost = vychozi.velikost;
            m_stav.tucne = m_stav.kurziva = m_stav.podtrzeno = false;
            m_stav.barva = 0;
        } else if (slovo == "deff") {
            m_vychoziPismo = cislo.value_or(0);
            m_stav.pismo = m_vychoziPismo;
        } else if (slovo == "pard") {
            m_stav.zarovnani = Qt::AlignLeft;
        } else if (slovo == "ql" || slovo == "qc" || slovo == "qr" || slovo == "qj") {
            m_stav.zarovnani = slovo == "qc" ? Qt::AlignHCenter
                : slovo == "qr"              ? Qt::AlignRight
                : slovo == "qj"              ? Qt::AlignJustify
                                             : Qt::AlignLeft;
        } else if (slovo == "par") {
            Vypsat();
            if (m_stav.cil == Cil::Text) {
                m_kurzor.mergeBlockFormat(FormatOdstavce());
                m_kurzor.insertBlock();
            }
        } else if (slovo == "line") {
            Znak(QString(QChar::LineSeparator));
        } else if (slovo == "tab") {
            Znak(QStringLiteral("\t"));
        } else if (slovo == "uc") {
            m_stav.preskocitZnaku = qMax(0, cislo.value_or(1));
        } else if (slovo == "u" && cislo) {
            Znak(QString(QChar(static_cast<char16_t>(*cislo < 0 ? *cislo + 65536 : *cislo))));
            PreskocitNahradu();
        }
    }

    // The fallback of a Unicode escape: plain characters or \'xx, one per count.
    void PreskocitNahradu()
    {
        for (int i = 0; i < m_stav.preskocitZnaku && m_pozice < m_rtf.size(); ++i) {
            const char c = m_rtf[m_pozice];
            if (c == '{' || c == '}')
                return;
            if (c == '\\' && m_pozice + 1 < m_rtf.size() && m_rtf[m_pozice + 1] == '\'')
                m_pozice += 4;
            else if (c == '\\')
                return;
            else
                ++m_pozice;
        }
    }

    void Znak(const QString &text)
    {
        switch (m_stav.cil) {
        case Cil::Text:
            m_text += text;
            break;
        case Cil::TabulkaPisem:
            for (const QChar c : text) {
                if (c == QLatin1Char(';')) {
                    m_pisma.insert(m_stav.pismo, m_nazevPisma.trimmed());
                    m_nazevPisma.clear();
                } else {
                    m_nazevPisma += c;
                }
            }
            break;
        case Cil::TabulkaBarev:
            for (const QChar c : text) {
                if (c != QLatin1Char(';'))
                    continue;
                m_barvy << (m_barvaZadana ? QColor(m_cervena, m_zelena, m_modra) : QColor());
                m_cervena = m_zelena = m_modra = 0;
                m_barvaZadana = false;
            }
            break;
        case Cil::Preskocit:
            break;
        }
    }

    QTextCharFormat FormatZnaku() const
    {
        QTextCharFormat format;
        const QString nazev = m_pisma.value(m_stav.pismo);
        if (!nazev.isEmpty()) {
            format.setFontFamilies({ nazev });
            // Keep columns lined up where the named typewriter face is not installed.
            if (nazev.contains(QLatin1String("Courier"), Qt::CaseInsensitive)) {
                format.setFontFixedPitch(true);
                format.setFontStyleHint(QFont::TypeWriter);
            }
        }
        format.setFontPointSize(m_stav.velikost / 2.0);
        format.setFontWeight(m_stav.tucne ? QFont::Bold : QFont::Normal);
        format.setFontItalic(m_stav.kurziva);
        format.setFontUnderline(m_stav.podtrzeno);
        const QColor barva = m_barvy.value(m_stav.barva);
        if (barva.isValid())
            format.setForeground(barva);
        return format;
    }

    QTextBlockFormat FormatOdstavce() const
    {
        QTextBlockFormat format;
        format.setAlignment(m_stav.zarovnani);
        return format;
    }

    void Vypsat()
    {
        if (m_text.isEmpty())
            return;
        m_kurzor.insertText(m_text, FormatZnaku());
        m_text.clear();
    }

    const QByteArray &m_rtf;
    qsizetype m_pozice = 0;
    QTextCursor m_kurzor;
    Stav m_stav;
    QList<Stav> m_zasobnik;
    QString m_text;
    QMap<int, QString> m_pisma;
    QString m_nazevPisma;
    int m_vychoziPismo = 0;
    QList<QColor> m_barvy;
    int m_cervena = 0, m_zelena = 0, m_modra = 0;
    bool m_barvaZadana = false;
};

} // namespace

void TFormNahled::CtiRtf(const QByteArray &Rtf, QTextDocument &Dokument)
{
    CteniRtf(Rtf, Dokument).Cti();
}
