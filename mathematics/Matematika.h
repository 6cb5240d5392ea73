#pragma once

#include "frame/convar.h"
#include "platform/export/ExportDocument.h"

#include <QtGlobal>

class QObject;
class TListPrvocisla;

// The page logic of the mathematics sheets: one object per calculation that can be previewed or
// printed, each reached through its global. They keep no state but the valid-result flag and
// read and write the sheets' controls through the main window.
namespace Matematika {

// The base of every mathematics page logic.
class TObrazec
{
public:
    // True while the sheet shows a valid result that may be previewed and printed.
    bool SpravnyVysledek = false;

    // Marks one field with colour Barva. Only numeric and spin edits are touched: the colour
    // goes to the font (Obarvovat 0) or the background (1), or nowhere (other values); then the
    // font becomes bold alone for exactly $0080FF80, struck out alone for $008080FF or $00C0C0C0,
    // and stays as it is for any other colour.
    static void ObarveniPole(QObject *Objekt, quint8 Obarvovat, convar::TColor Barva);
    // Empties the content of the standard report before a page fills it: its labels (design
    // style and alignment back) and both pictures.
    static void VycistitReport();
};

// The prime-number sheet (C01): its report and its export.
class TPrvocisla : public TObrazec
{
public:
    // The number, its verdict and, when the list holds primes, the maximum and the list into
    // the hole-pattern report, then its preview or print.
    void Nahled() const;
    // Asks for a file and writes the list in the chosen format.
    void ExportDat() const;
    // The export's content as the sheet shows it now; the list's rows are made as a writer
    // reaches them.
    platform::exports::Document Obsah() const;
    static platform::exports::Document Obsah(const TListPrvocisla &List);
};
// The goniometric functions sheet (C02): its report.
class TGonFunkce : public TObrazec
{
public:
    // The function, angle and value, the formula, the picture and the chart drawn at the
    // picture's size into the standard report, then its preview or print.
    void Nahled() const;
};

// The triangle sheet (C03): marking and computability of its 22 quantities, and its report.
class TTrojuhelnik : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // the fields not used and the result marked.
    void ObarveniStranaA(quint16 CisloVypoctu);
    void ObarveniStranaB(quint16 CisloVypoctu);
    void ObarveniStranaC(quint16 CisloVypoctu);
    void ObarveniUhelA(quint16 CisloVypoctu);
    void ObarveniUhelB(quint16 CisloVypoctu);
    void ObarveniUhelC(quint16 CisloVypoctu);
    void ObarveniUhelA1(quint16 CisloVypoctu);
    void ObarveniUhelB1(quint16 CisloVypoctu);
    void ObarveniUhelC1(quint16 CisloVypoctu);
    void ObarveniVyskaA(quint16 CisloVypoctu);
    void ObarveniVyskaB(quint16 CisloVypoctu);
    void ObarveniVyskaC(quint16 CisloVypoctu);
    void ObarveniTezniceA(quint16 CisloVypoctu);
    void ObarveniTezniceB(quint16 CisloVypoctu);
    void ObarveniTezniceC(quint16 CisloVypoctu);
    void ObarveniPolomerV(quint16 CisloVypoctu);
    void ObarveniPolomerO(quint16 CisloVypoctu);
    void ObarveniPrumetnaA(quint16 CisloVypoctu);
    void ObarveniPrumetnaB(quint16 CisloVypoctu);
    void ObarveniMeziStredy(quint16 CisloVypoctu);
    void ObarveniObvod(quint16 CisloVypoctu);
    void ObarveniObsah(quint16 CisloVypoctu);

    // The quantity's result button underlined while one of its input combinations is filled.
    void VypoctyStranaA() const;
    void VypoctyStranaB() const;
    void VypoctyStranaC() const;
    void VypoctyUhelA() const;
    void VypoctyUhelB() const;
    void VypoctyUhelC() const;
    void VypoctyUhelA1() const;
    void VypoctyUhelB1() const;
    void VypoctyUhelC1() const;
    void VypoctyVyskaA() const;
    void VypoctyVyskaB() const;
    void VypoctyVyskaC() const;
    void VypoctyTezniceA() const;
    void VypoctyTezniceB() const;
    void VypoctyTezniceC() const;
    void VypoctyPolomerV() const;
    void VypoctyPolomerO() const;
    void VypoctyPrumetnaA() const;
    void VypoctyPrumetnaB() const;
    void VypoctyMeziStredy() const;
    void VypoctyObvod() const;
    void VypoctyObsah() const;

    // The sheet into the standard report, then its preview or print.
    void Nahled() const;
};

// The square and rectangle sheet (C04): marking and computability of its seven quantities, its
// report and its RTF print set.
class TPravouhelnik : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // the fields not used and the result marked.
    void ObarveniStranaA(quint16 CisloVypoctu);
    void ObarveniStranaB(quint16 CisloVypoctu);
    void ObarveniUhlopricka(quint16 CisloVypoctu);
    void ObarveniPolomerO(quint16 CisloVypoctu);
    void ObarveniPolomerV(quint16 CisloVypoctu);
    void ObarveniObvod(quint16 CisloVypoctu);
    void ObarveniObsah(quint16 CisloVypoctu);

    // The quantity's result button underlined while it can be computed from the filled fields.
    void VypoctyStranaA() const;
    void VypoctyStranaB() const;
    void VypoctyUhlopricka() const;
    void VypoctyPolomerO() const;
    void VypoctyPolomerV() const;
    void VypoctyObvod() const;
    void VypoctyObsah() const;

    // The sheet into the standard report, then its preview or print.
    void Nahled() const;
    // The sheet as RTF lines into the RTF preview's text; nothing calls it.
    void Tisk() const;
};

// The other plane figures and the solids.
class TKosouhelnik : public TObrazec
{
    // The rhombus and rhomboid sheet (C05): marking and computability of its ten quantities, its
    // report and its RTF print set.
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // the fields not used and the result marked. The marks depend on the variant alone, not on
    // the shape chosen.
    void ObarveniStranaA(quint16 CisloVypoctu);
    void ObarveniStranaB(quint16 CisloVypoctu);
    void ObarveniVyska(quint16 CisloVypoctu);
    void ObarveniUhloprickaP(quint16 CisloVypoctu);
    void ObarveniUhloprickaQ(quint16 CisloVypoctu);
    void ObarveniPolomerV(quint16 CisloVypoctu);
    void ObarveniUhelA(quint16 CisloVypoctu);
    void ObarveniUhelB(quint16 CisloVypoctu);
    void ObarveniObvod(quint16 CisloVypoctu);
    void ObarveniObsah(quint16 CisloVypoctu);

    // The quantity's result button underlined while the chosen shape can compute it from the
    // filled fields.
    void VypoctyStranaA() const;
    void VypoctyStranaB() const;
    void VypoctyVyska() const;
    void VypoctyUhloprickaP() const;
    void VypoctyUhloprickaQ() const;
    void VypoctyPolomerV() const;
    void VypoctyUhelA() const;
    void VypoctyUhelB() const;
    void VypoctyObvod() const;
    void VypoctyObsah() const;

    // The sheet into the standard report, then its preview or print.
    void Nahled() const;
    // The sheet as RTF lines into the RTF preview's text; nothing calls it.
    void Tisk() const;
};

// The trapezoid sheet (C06): marking and computability of its twelve quantities, its report and
// its RTF print set.
class TLichobeznik : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // every other field as not used, and the result marked.
    void ObarveniStranaA(quint16 CisloVypoctu);
    void ObarveniStranaB(quint16 CisloVypoctu);
    void ObarveniStranaC(quint16 CisloVypoctu);
    void ObarveniStranaD(quint16 CisloVypoctu);
    void ObarveniPricka(quint16 CisloVypoctu);
    void ObarveniVyska(quint16 CisloVypoctu);
    void ObarveniUhloprickaP(quint16 CisloVypoctu);
    void ObarveniUhloprickaQ(quint16 CisloVypoctu);
    void ObarveniUhelA(quint16 CisloVypoctu);
    void ObarveniUhelB(quint16 CisloVypoctu);
    void ObarveniObvod(quint16 CisloVypoctu);
    void ObarveniObsah(quint16 CisloVypoctu);

    // The quantity's result button underlined while it can be computed from the filled fields.
    void VypoctyStranaA() const;
    void VypoctyStranaB() const;
    void VypoctyStranaC() const;
    void VypoctyStranaD() const;
    void VypoctyPricka() const;
    void VypoctyVyska() const;
    void VypoctyUhloprickaP() const;
    void VypoctyUhloprickaQ() const;
    void VypoctyUhelA() const;
    void VypoctyUhelB() const;
    void VypoctyObvod() const;
    void VypoctyObsah() const;

    // The sheet into the standard report, then its preview or print.
    void Nahled() const;
    // The sheet as RTF lines into the RTF preview's text; nothing calls it.
    void Tisk() const;
};
// The regular polygon sheet (C07): marking and computability of its eight quantities, its report
// and its RTF print set.
class TPravidelnyMnohouhelnik : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // the fields not used and the result marked.
    void ObarveniStranaA(quint16 CisloVypoctu);
    void ObarveniPocetStran(quint16 CisloVypoctu);
    void ObarveniPolomerO(quint16 CisloVypoctu);
    void ObarveniPolomerV(quint16 CisloVypoctu);
    void ObarveniUhelA(quint16 CisloVypoctu);
    void ObarveniUhelW(quint16 CisloVypoctu);
    void ObarveniObvod(quint16 CisloVypoctu);
    void ObarveniObsah(quint16 CisloVypoctu);

    // The quantity's result button underlined while it can be computed from the filled fields.
    void VypoctyStranaA() const;
    void VypoctyPocetStran() const;
    void VypoctyPolomerO() const;
    void VypoctyPolomerV() const;
    void VypoctyUhelA() const;
    void VypoctyUhelW() const;
    void VypoctyObvod() const;
    void VypoctyObsah() const;

    // The sheet into the standard report, then its preview or print.
    void Nahled() const;
    // The sheet as RTF lines into the RTF preview's text; nothing calls it.
    void Tisk() const;
};
// The circle sheet (C08): marking and computability of its thirteen quantities, its report and
// its RTF print set.
class TKruh : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // every other field as not used (disabled ones too) and the result marked, whatever the shape.
    void ObarveniPrumer(quint16 CisloVypoctu);
    void ObarveniPrumerVnitrni(quint16 CisloVypoctu);
    void ObarveniPolomer(quint16 CisloVypoctu);
    void ObarveniPolomerVnitrni(quint16 CisloVypoctu);
    void ObarveniUhel(quint16 CisloVypoctu);
    void ObarveniDelka(quint16 CisloVypoctu);
    void ObarveniVyska(quint16 CisloVypoctu);
    void ObarveniTetiva(quint16 CisloVypoctu);
    void ObarveniSirka(quint16 CisloVypoctu);
    void ObarveniObvodVysece(quint16 CisloVypoctu);
    void ObarveniObsahVysece(quint16 CisloVypoctu);
    void ObarveniObvod(quint16 CisloVypoctu);
    void ObarveniObsah(quint16 CisloVypoctu);

    // The quantity's result button underlined while the selected shape can compute it from the
    // filled fields.
    void VypoctyPrumer() const;
    void VypoctyPrumerVnitrni() const;
    void VypoctyPolomer() const;
    void VypoctyPolomerVnitrni() const;
    void VypoctyUhel() const;
    void VypoctyDelka() const;
    void VypoctyVyska() const;
    void VypoctyTetiva() const;
    void VypoctySirka() const;
    void VypoctyObvodVysece() const;
    void VypoctyObsahVysece() const;
    void VypoctyObvod() const;
    void VypoctyObsah() const;

    // The selected shape's rows into the standard report, then its preview or print.
    void Nahled() const;
    // The sheet as RTF lines into the RTF preview's text; nothing calls it.
    void Tisk() const;
};
// The ellipse sheet (C09): marking and computability of its six quantities, its report and its
// RTF print set.
class TElipsa : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // the fields not used and the result marked.
    void ObarveniOsaHlavni(quint16 CisloVypoctu);
    void ObarveniOsaVedlejsi(quint16 CisloVypoctu);
    void ObarveniPoloosaHlavni(quint16 CisloVypoctu);
    void ObarveniPoloosaVedlejsi(quint16 CisloVypoctu);
    void ObarveniObvod(quint16 CisloVypoctu);
    void ObarveniObsah(quint16 CisloVypoctu);

    // The quantity's result button underlined while it can be computed from the filled fields.
    void VypoctyOsaHlavni() const;
    void VypoctyOsaVedlejsi() const;
    void VypoctyPoloosaHlavni() const;
    void VypoctyPoloosaVedlejsi() const;
    void VypoctyObvod() const;
    void VypoctyObsah() const;

    // The sheet into the standard report, then its preview or print.
    void Nahled() const;
    // The sheet as RTF lines into the RTF preview's text, the perimeter always, as "cca ";
    // nothing calls it.
    void Tisk() const;
};
// The cube and cuboid sheet (C11): marking and computability of its six quantities, its report
// and its RTF print set.
class THranol : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // the fields not used and the result marked. The cube's and the cuboid's variants have
    // numbers of their own, so the marks follow the variant alone.
    void ObarveniStranaA(quint16 CisloVypoctu);
    void ObarveniStranaB(quint16 CisloVypoctu);
    void ObarveniStranaC(quint16 CisloVypoctu);
    void ObarveniUhlopricka(quint16 CisloVypoctu);
    void ObarveniObjem(quint16 CisloVypoctu);
    void ObarveniObsahPovrchu(quint16 CisloVypoctu);

    // The quantity's result button underlined while the chosen shape can compute it from the
    // filled fields.
    void VypoctyStranaA() const;
    void VypoctyStranaB() const;
    void VypoctyStranaC() const;
    void VypoctyUhlopricka() const;
    void VypoctyObjem() const;
    void VypoctyObsahPovrchu() const;

    // The sheet into the standard report, then its preview or print.
    void Nahled() const;
    // The sheet as RTF lines into the RTF preview's text; nothing calls it.
    void Tisk() const;
};
// The solid and hollow cylinder sheet (C12): marking and computability of its nine quantities,
// its report and its RTF print set.
class TValec : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // the fields not used (disabled ones too) and the result marked. The variant alone decides,
    // not the shape.
    void ObarveniPrumer(quint16 CisloVypoctu);
    void ObarveniPrumerVnitrni(quint16 CisloVypoctu);
    void ObarveniPolomer(quint16 CisloVypoctu);
    void ObarveniPolomerVnitrni(quint16 CisloVypoctu);
    void ObarveniVyska(quint16 CisloVypoctu);
    void ObarveniTloustka(quint16 CisloVypoctu);
    void ObarveniObsahPlaste(quint16 CisloVypoctu);
    void ObarveniObjem(quint16 CisloVypoctu);
    void ObarveniObsahPovrchu(quint16 CisloVypoctu);

    // The quantity's result button underlined while it can be computed from the filled fields.
    void VypoctyPrumer() const;
    void VypoctyPrumerVnitrni() const;
    void VypoctyPolomer() const;
    void VypoctyPolomerVnitrni() const;
    void VypoctyVyska() const;
    void VypoctyTloustka() const;
    void VypoctyObsahPlaste() const;
    void VypoctyObjem() const;
    void VypoctyObsahPovrchu() const;

    // The sheet into the standard report, then its preview or print.
    void Nahled() const;
    // The sheet as RTF lines into the RTF preview's text; nothing calls it.
    void Tisk() const;
};
// The sphere sheet (C13): marking and computability of its eight quantities, and its report.
class TKoule : public TObrazec
{
public:
    // After the quantity was computed with variant CisloVypoctu: the valid result, the inputs,
    // the fields not used (disabled ones too) and the result marked.
    void ObarveniPrumer(quint16 CisloVypoctu);
    void ObarveniPolomer(quint16 CisloVypoctu);
    void ObarveniPolomerA(quint16 CisloVypoctu);
    void ObarveniPolomerB(quint16 CisloVypoctu);
    void ObarveniVyska(quint16 CisloVypoctu);
    void ObarveniObsahPlaste(quint16 CisloVypoctu);
    void ObarveniObjem(quint16 CisloVypoctu);
    void ObarveniObsahPovrchu(quint16 CisloVypoctu);

    // The quantity's result button underlined while it can be computed for the chosen shape from
    // the filled fields.
    void VypoctyPrumer() const;
    void VypoctyPolomer() const;
    void VypoctyPolomerA() const;
    void VypoctyPolomerB() const;
    void VypoctyVyska() const;
    void VypoctyObsahPlaste() const;
    void VypoctyObjem() const;
    void VypoctyObsahPovrchu() const;

    // The chosen shape's quantities into the standard report, then its preview or print.
    void Nahled() const;
};

// The two-points sheet (C10): its report.
class TMeziBody : public TObrazec
{
public:
    // The sheet into the standard report with the chart drawn at the picture's size, then its
    // preview or print.
    void Nahled() const;
};

// The thirteen objects, created with the program in this order.
extern TPrvocisla StrankaPrvocisla;
extern TGonFunkce StrankaGonFunkce;
extern TTrojuhelnik StrankaTrojuhelnik;
extern TPravouhelnik StrankaPravouhelnik;
extern TKosouhelnik StrankaKosouhelnik;
extern TLichobeznik StrankaLichobeznik;
extern TPravidelnyMnohouhelnik StrankaPravidelnyMnohouhelnik;
extern TKruh StrankaKruh;
extern TElipsa StrankaElipsa;
extern THranol StrankaHranol;
extern TValec StrankaValec;
extern TKoule StrankaKoule;
extern TMeziBody StrankaMeziBody;

} // namespace Matematika
