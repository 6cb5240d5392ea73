#include "frame/HlavniRozhrani.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace hlavni {

namespace {

THlavniRozhrani *FOkno = nullptr;

// One hook: its key, its owner (when it has one) and the function.
template<typename Klic, typename Funkce> struct THak
{
    Klic Klic_;
    QPointer<QObject> Vlastnik;
    bool MaVlastnika = false;
    Funkce Funkce_;

    bool Zije() const { return !MaVlastnika || !Vlastnik.isNull(); }
};

template<typename Klic, typename Funkce> class THaky
{
public:
    void Pridat(const Klic &klic, QObject *vlastnik, Funkce funkce)
    {
        Vycistit();
        FHaky.append({ klic, vlastnik, vlastnik != nullptr, std::move(funkce) });
    }

    // The latest living hook of the key.
    Funkce Najit(const Klic &klic)
    {
        Vycistit();
        for (auto it = FHaky.crbegin(); it != FHaky.crend(); ++it) {
            if (it->Klic_ == klic)
                return it->Funkce_;
        }
        return {};
    }

    QList<THak<Klic, Funkce>> Vsechny()
    {
        Vycistit();
        return FHaky;
    }

private:
    void Vycistit()
    {
        FHaky.removeIf([](const THak<Klic, Funkce> &hak) { return !hak.Zije(); });
    }

    QList<THak<Klic, Funkce>> FHaky;
};

THaky<QString, TOtevreni> &HakyOtevreni()
{
    static THaky<QString, TOtevreni> haky;
    return haky;
}

THaky<QString, std::function<void()>> &HakySkryti()
{
    static THaky<QString, std::function<void()>> haky;
    return haky;
}

THaky<const QWidget *, std::function<void()>> &HakyOpusteni()
{
    static THaky<const QWidget *, std::function<void()>> haky;
    return haky;
}

THaky<const QWidget *, std::function<void()>> &HakyVymazani()
{
    static THaky<const QWidget *, std::function<void()>> haky;
    return haky;
}

THaky<TPoradiSeznamu, TSeznam> &HakySeznamu()
{
    static THaky<TPoradiSeznamu, TSeznam> haky;
    return haky;
}

// True when W lies in List and every sheet between them is the active page of its control,
// so that W is on screen whenever List is.
bool AktivniV(const QWidget *W, const QWidget *List)
{
    for (const QWidget *w = W; w; w = w->parentWidget()) {
        if (w == List)
            return true;
        if (const auto *sheet = qobject_cast<const platform::TabSheet *>(w)) {
            if (sheet->pageControl() && sheet->pageControl()->activePage() != sheet)
                return false;
        }
    }
    return false;
}

int Hloubka(const QWidget *w)
{
    int hloubka = 0;
    for (; w; w = w->parentWidget())
        ++hloubka;
    return hloubka;
}

constexpr char PoleProperty[] = "PoleJednotky";
constexpr char JednotkaProperty[] = "JednotkaPole";

// Forwards the focus changes of a plain widget to PrvekEnter and PrvekExit.
class TFokus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (THlavniRozhrani *okno = Okno()) {
            if (event->type() == QEvent::FocusIn)
                okno->PrvekEnter(watched);
            else if (event->type() == QEvent::FocusOut)
                okno->PrvekExit(watched);
        }
        return false;
    }
};

} // namespace

THlavniRozhrani *Okno()
{
    return FOkno;
}

void NastavitOkno(THlavniRozhrani *Okno)
{
    FOkno = Okno;
}

void RegistrovatOtevreni(const QString &Akce, QObject *Vlastnik, TOtevreni Otevreni)
{
    HakyOtevreni().Pridat(Akce, Vlastnik, std::move(Otevreni));
}

TOtevreni Otevreni(const QString &Akce)
{
    return HakyOtevreni().Najit(Akce);
}

void RegistrovatSkryti(const QString &Kod, QObject *Vlastnik, std::function<void()> Skryti)
{
    HakySkryti().Pridat(Kod, Vlastnik, std::move(Skryti));
}

std::function<void()> Skryti(const QString &Kod)
{
    return HakySkryti().Najit(Kod);
}

void RegistrovatOpusteni(QWidget *List, std::function<void()> Opusteni)
{
    HakyOpusteni().Pridat(List, List, std::move(Opusteni));
}

void Opustit(QWidget *List)
{
    if (!List)
        return;
    struct TBeh
    {
        int Hloubka;
        std::function<void()> Funkce;
    };
    QList<TBeh> beh;
    for (const auto &hak : HakyOpusteni().Vsechny()) {
        const auto *w = qobject_cast<const QWidget *>(hak.Vlastnik.data());
        if (w && AktivniV(w, List))
            beh.append({ Hloubka(w), hak.Funkce_ });
    }
    std::stable_sort(
        beh.begin(), beh.end(), [](const TBeh &a, const TBeh &b) { return a.Hloubka > b.Hloubka; });
    for (const TBeh &b : std::as_const(beh))
        b.Funkce();
}

void SledovatOpusteni(platform::PageControl *Pc)
{
    if (!Pc)
        return;
    auto predchozi = std::make_shared<QPointer<platform::TabSheet>>(Pc->activePage());
    QObject::connect(Pc, &platform::PageControl::activePageChanged, Pc, [Pc, predchozi](int) {
        platform::TabSheet *novy = Pc->activePage();
        if (!predchozi->isNull() && predchozi->data() != novy)
            Opustit(predchozi->data());
        *predchozi = novy;
    });
}

void RegistrovatVymazani(QWidget *List, std::function<void()> PoVymazani)
{
    HakyVymazani().Pridat(List, List, std::move(PoVymazani));
}

void Vymazano(QWidget *List)
{
    if (const std::function<void()> hak = List ? HakyVymazani().Najit(List) : nullptr)
        hak();
}

void RegistrovatSeznam(QObject *Vlastnik, TPoradiSeznamu Poradi, TSeznam Seznam)
{
    HakySeznamu().Pridat(Poradi, Vlastnik, std::move(Seznam));
}

QList<TSeznam> Seznamy()
{
    auto haky = HakySeznamu().Vsechny();
    std::stable_sort(
        haky.begin(), haky.end(), [](const auto &a, const auto &b) { return a.Klic_ < b.Klic_; });
    QList<TSeznam> seznamy;
    for (const auto &hak : std::as_const(haky))
        seznamy.append(hak.Funkce_);
    return seznamy;
}

void SvazatJednotku(QAbstractButton *Tlacitko, platform::NumericEdit *Pole, TJednotkaPole Jednotka)
{
    if (!Tlacitko)
        return;
    const bool svazano = Tlacitko->property(JednotkaProperty).isValid();
    Tlacitko->setProperty(PoleProperty, QVariant::fromValue(static_cast<QObject *>(Pole)));
    Tlacitko->setProperty(JednotkaProperty, static_cast<int>(Jednotka));
    if (svazano)
        return;
    QObject::connect(Tlacitko, &QAbstractButton::clicked, Tlacitko, [Tlacitko] {
        if (THlavniRozhrani *okno = Okno())
            okno->KonverzeJednotky(Tlacitko);
    });
}

platform::NumericEdit *PoleJednotky(const QAbstractButton *Tlacitko)
{
    if (!Tlacitko)
        return nullptr;
    return qobject_cast<platform::NumericEdit *>(Tlacitko->property(PoleProperty).value<QObject *>());
}

std::optional<TJednotkaPole> JednotkaTlacitka(const QAbstractButton *Tlacitko)
{
    const QVariant v = Tlacitko ? Tlacitko->property(JednotkaProperty) : QVariant();
    if (!v.isValid())
        return std::nullopt;
    return static_cast<TJednotkaPole>(v.toInt());
}

void SvazatFokus(QWidget *Pole)
{
    if (!Pole)
        return;
    const auto enter = [Pole] {
        if (THlavniRozhrani *okno = Okno())
            okno->PrvekEnter(Pole);
    };
    const auto exit = [Pole] {
        if (THlavniRozhrani *okno = Okno())
            okno->PrvekExit(Pole);
    };
    if (auto *pole = qobject_cast<platform::NumericEdit *>(Pole)) {
        QObject::connect(pole, &platform::NumericEdit::entered, pole, enter);
        QObject::connect(pole, &platform::NumericEdit::exited, pole, exit);
    } else if (auto *spin = qobject_cast<platform::SpinEdit *>(Pole)) {
        QObject::connect(spin, &platform::SpinEdit::entered, spin, enter);
        QObject::connect(spin, &platform::SpinEdit::exited, spin, exit);
    } else if (auto *combo = qobject_cast<platform::ComboBox *>(Pole)) {
        QObject::connect(combo, &platform::ComboBox::entered, combo, enter);
        QObject::connect(combo, &platform::ComboBox::exited, combo, exit);
    } else {
        Pole->installEventFilter(new TFokus(Pole));
    }
}

void SvazatVysledek(platform::ResultButton *Tlacitko)
{
    if (!Tlacitko)
        return;
    QObject::connect(Tlacitko, &platform::ResultButton::mouseLeft, Tlacitko, [Tlacitko] {
        if (THlavniRozhrani *okno = Okno())
            okno->SkrytiMouseLeave(Tlacitko);
    });
}

} // namespace hlavni
