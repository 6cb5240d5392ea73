// Opening calculations: the calculation actions, the area buttons, the restore of the last
// command code, and the notifications of the sheet left and of the result buttons left.
#include "shell/HlavniF.h"

#include "frame/KostraListu.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/Prikazy.h"

#include <QAction>

void TFormHlavni::ZapnoutAkci(const QString &Akce)
{
    const Prikazy::TPrikaz *p = Prikazy::PodleAkce(Akce);
    if (!p)
        return;
    FAkce.value(QStringLiteral("aNastroje") + Prikazy::Oblast(p->Oblast).Nazev)->setChecked(true);
    FAkce.value(Akce)->setChecked(true);
}

void TFormHlavni::SpustitAkci(const QString &Akce, QObject *Sender)
{
    const Prikazy::TPrikaz *p = Prikazy::PodleAkce(Akce);
    if (!p)
        return;
    // A sheet registers its opening when it is built.
    Postavit(p->List());
    if (const hlavni::TOtevreni otevreni = hlavni::Otevreni(Akce)) {
        const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(p->Kod);
        TKostraListu::Otevrit(
            List(p->List()), [&otevreni, Sender] { otevreni(Sender); },
            vystup ? vystup->SpravnyVysledek : TPriznakVysledku());
        return;
    }
    // The standard opening of a calculation whose page adds nothing to it.
    ZapnoutAkci(Akce);
    convar::PosledniPrikaz = p->Kod;
    if (platform::TabSheet *list = List(p->List()))
        list->activate();
}

void TFormHlavni::ObnovPosledniPrikaz()
{
    if (const Prikazy::TPrikaz *p = Prikazy::PodleKodu(convar::PosledniPrikaz))
        SpustitAkci(p->Akce(), this);
}

void TFormHlavni::SpustitOblast(TOblast Oblast)
{
    const Prikazy::TOblastInfo &info = Prikazy::Oblast(Oblast);
    FpcModuly->setActivePageIndex(static_cast<int>(Oblast));
    FAkce.value(info.PrvniAkce)->setChecked(true);
    SpustitAkci(info.PrvniAkce, this);
}

void TFormHlavni::aNastrojeObrabeniExecute(QObject *)
{
    SpustitOblast(TOblast::Obrabeni);
}

void TFormHlavni::aNastrojePresnostExecute(QObject *)
{
    SpustitOblast(TOblast::Presnost);
}

void TFormHlavni::aNastrojeMatematikaExecute(QObject *)
{
    SpustitOblast(TOblast::Matematika);
}

void TFormHlavni::aNastrojePrevodyExecute(QObject *)
{
    SpustitOblast(TOblast::Prevody);
}

void TFormHlavni::aNastrojePrehledyExecute(QObject *)
{
    SpustitOblast(TOblast::Prehledy);
}

void TFormHlavni::SkrytiMouseLeave(QObject *)
{
    // By the open calculation, not by the button the mouse left.
    if (const auto skryti = hlavni::Skryti(convar::PosledniPrikaz))
        skryti();
}

platform::TabSheet *TFormHlavni::AktualniList() const
{
    const int oblast = FpcModuly->activePageIndex();
    if (oblast < 0 || oblast >= Prikazy::PocetOblasti)
        return nullptr;
    return FVypocty[oblast]->activePage();
}

void TFormHlavni::ZmenaVypoctu()
{
    platform::TabSheet *novy = AktualniList();
    if (novy == FAktualniList)
        return;
    QPointer<platform::TabSheet> opusteny = FAktualniList;
    FAktualniList = novy;
    if (opusteny)
        hlavni::Opustit(opusteny);
}
