// libFuzzer target of the settings reader. The input is the settings file: the reading sequence
// of the main window's creation runs on it, then the close writes the settings and the next
// start reads them again. Nothing may crash; an unreadable or damaged input is kept byte for byte beside
// the file; what the first start read comes back unchanged from the file the program wrote, and
// that file reads without a box.
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QVariantList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__);                      \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

class CountedBoxes : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &) override
    {
        ++count;
        return platform::mb::IdOk;
    }
    int dialog(QDialog &) override { std::abort(); } // the settings sequences show no dialog
    int count = 0;
};

// Settings and user data in a temporary home. The current folder stays (libFuzzer reads its
// corpus relative to it); run from a build folder, it has no language file and the boxes take
// their built-in texts.
struct Environment
{
    Environment()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        platform::setModalResponder(&boxes);
    }
    QTemporaryDir home;
    CountedBoxes boxes;
};

// Everything the reading sequence fills; a window value it did not read is an invalid QVariant.
QVariantList settings(const convar::TNastaveniOkna &o)
{
    const auto read = [](const auto &value) { return value ? QVariant::fromValue(*value) : QVariant(); };
    // any menu style but 0 and 1 is the standard one, written as 2
    const auto styl = o.StylMenu ? std::optional<int>(*o.StylMenu == 0 || *o.StylMenu == 1 ? *o.StylMenu : 2)
                                 : std::nullopt;
    using namespace convar;
    return { read(styl), read(o.StinyMenu), read(o.DruhAnimaceMenu), read(o.DobaTrvaniAnimaceMenu),
        read(o.SkryvatPolozkyMenu), read(o.DobaSkryvaniPolozekMenu), read(o.Maximalni), read(o.Vlevo),
        read(o.Nahore), read(o.Vyska), read(o.Sirka), read(o.RezneRychlosti), PouzivatBarvy, int(Obarvovat),
        HodnotyVstupu, HodnotySpocitane, HodnotyNepocitane, Kurzor, JenProCteni, BarvitRadkySeznamu,
        RadekSeznamu, Kalkulacka, VsechnaDesetinnaMista, KoncoveNuly, int(DesetinnychMist),
        int(DesetinnychMistG), JednotkyNadpisy, ZaokrouhlovatJS, DoSeznamu, PrepocetUhlu, TiskVypocitane,
        VyberPolozek, ZaklUchPoleIdx, ZaklUchStupenIdx, PosledniPrikaz, SlozkaDat };
}

QVariantList start(convar::TNastaveniOkna &okno)
{
    convar::NastavitVychoziHodnoty();
    okno = {};
    convar::CtiRegistr(okno);
    return settings(okno);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Environment environment;
    const QString path = platform::RegistryStore::defaultFilePath();
    const QString copy = path + QStringLiteral(".unreadable");
    QFile::remove(copy);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        CHECK(file.open(QIODevice::WriteOnly));
        CHECK(file.write(input) == input.size());
    }

    convar::TNastaveniOkna okno;
    const QVariantList first = start(okno);
    // An object may hold parts not of the settings' form, which are kept the same way.
    const bool object = QJsonDocument::fromJson(input).isObject();
    CHECK(object || QFileInfo::exists(copy));
    if (QFileInfo::exists(copy))
        CHECK(contents(copy) == input);

    environment.boxes.count = 0;
    convar::ZapisRegistr(okno);
    convar::TNastaveniOkna okno2;
    const QVariantList second = start(okno2);
    CHECK(environment.boxes.count == 0);
    for (qsizetype i = 0; i < first.size(); ++i)
        CHECK(!first[i].isValid() || first[i] == second[i]);

    if (!object)
        CHECK(contents(copy) == input);
    return 0;
}
