#pragma once

#include "platform/report/Report.h"

#include <QWidget>

class QTabWidget;

// The report form: four report layouts that the pages fill and then preview or print, and the
// save formats the preview offers. It is never shown itself. Parts carry their design names as
// object names; the numbered rows are reached through the row accessors (n from 1).
class TReportForm : public QWidget, public report::Host
{
    Q_OBJECT

public:
    explicit TReportForm(QWidget *parent = nullptr);

    QTabWidget *pgStandard;
    QWidget *tsStandard, *tsPravidelneOtvory, *tsUchylkyZavitu, *tsSouradnice;

    // Layout for most calculations: 23 rows of text, symbol, value and unit, a picture, a
    // formula line and a chart picture.
    report::Report *rlrptStandard;
    report::Band *rlbandHlavicka, *RLBandObsah, *rlbandPaticka;
    report::Label *rllblNazevAplikace, *rllblPolozka, *rllblInfo;
    report::Label *rllblText_Obr, *rllblFn, *rllblSymbol, *rllblVzorec;
    report::Picture *rlimgZaklad, *rlimgTvorba;
    report::Label *rllblText(int n) const; // rllblText_01 .. rllblText_23
    report::Label *rllblSymbolRadku(int n) const; // rllblSymbol_01 .. rllblSymbol_23
    report::Label *rllblHodnota(int n) const; // rllblHodnota_01 .. rllblHodnota_23
    report::Label *rllblJednotka(int n) const; // rllblJednotka_01 .. rllblJednotka_23

    // Hole patterns and the prime-number list: six rows, a picture and a growing list.
    report::Report *rlrptPravidelneOtvory;
    report::Band *rlbandHlavickaPa, *RLBandObsahPa, *rlbandPatickaPa;
    report::Label *rllblNazevAplikacePa, *rllblPolozkaPa, *rllblInfoPa, *rllblText_PaSouradnice;
    report::Picture *rlimgZakladPa;
    report::Memo *rlmSouradnice;
    report::Label *rllblTextPa(int n) const; // rllblText_01Pa .. rllblText_06Pa
    report::Label *rllblHodnotaPa(int n) const;
    report::Label *rllblJednotkaPa(int n) const;

    // Thread deviations, number systems, numerals: five rows, a symbol picture and a table.
    report::Report *rlrptUchylkyZavitu;
    report::Band *RLBand1, *RLBandObsahUz, *rlbandPatickaUz;
    report::Label *RLLabel1, *rllblPolozkaUz, *rllblInfoUz, *rllblText_Rozmery;
    report::Picture *rlimgZakladUz;
    report::Memo *rlmHlavickaUz, *rlmRozmeryUz;
    report::Label *rllblTextUz(int n) const; // rllblText_01Uz .. rllblText_05Uz
    report::Label *rllblHodnotaUz(int n) const;

    // Cartesian and polar coordinates in two columns.
    report::Report *rlrptSouradnice;
    report::Band *RLBand2, *RLBand5, *RLBand4;
    report::Label *RLLabel2, *rllblPolozkaSo, *rllblInfoSo;
    report::Line *RLDraw1;
    report::Picture *rlimgPolarniSo, *rlimgKartezskeSo;
    report::Label *rllblTextSo(int n) const; // rllblText_01So .. rllblText_06So
    report::Label *rllblHodnotaSo(int n) const; // 2, 3, 5, 6
    report::Label *rllblJednotkaSo(int n) const; // 2, 3, 5, 6

    report::SaveFilter *RLRichFilter1, *RLHTMLFilter1, *RLPDFFilter1, *RLXLSXFilter1;

    QList<report::Report *> layouts() const;
    // A part of any layout by its name; nullptr when there is none of that kind.
    report::Label *label(const QString &name) const;
    report::Memo *memo(const QString &name) const;
    report::Picture *picture(const QString &name) const;

    // Empties the content of the standard layout: every label of RLBandObsah loses its caption
    // and gets its design font style back, rlimgZaklad and rlimgTvorba lose their pictures.
    void VycistitReport();
    // The same for the content band of any layout (its labels, memos and pictures).
    void VycistitReport(report::Report *sestava);
    // Gives layout Sestava its data note in label Info and shows it in the preview or sends it to
    // the printer, as the output command asked.
    void Dokoncit(report::Report *Sestava, report::Label *Info) const;

    // report::Host: the preview's design texts (the form is never translated), the four save
    // formats, the error box of a failed save.
    QString previewTitle() const override;
    QString saveCommandText() const override;
    QList<report::SaveFilter *> saveFilters() const override;
    void saveFailed(const QString &path, int systemError) const override;

private:
    report::Label *numbered(
        const report::Report *layout, const QString &prefix, int n, const QString &suffix) const;
    void buildStandard();
    void buildPravidelneOtvory();
    void buildUchylkyZavitu();
    void buildSouradnice();
};

extern TReportForm *ReportForm;
