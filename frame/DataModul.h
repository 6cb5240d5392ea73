#pragma once

#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/ImageList.h"

#include <QObject>
#include <QString>

#include <memory>

// The data module: the image lists bound by menus, tool bar, tabs and lists, the language
// document, the working XML document of the user lists and the balloon hint. The image lists
// are children of the module in the order below. While it exists, the balloon tells at a number
// field why it refused what a person typed or pasted (platform::InputRefusals).
class Tdm : public QObject
{
    Q_OBJECT

public:
    explicit Tdm(QObject *parent = nullptr);
    ~Tdm() override;

    // File of the language document, relative to the current (data) folder.
    static QString SouborJazyka() { return QStringLiteral("lng/pelvant.xml"); }

    // The desktop icon theme, Adwaita where the desktop names none (or only the bare hicolor),
    // looked for in the system's data folders too. The pictures of the lists come from it.
    static void PripravitTemaIkon();
    // Picture Index of ilHlavniMenu, also before the module exists (the main window is created
    // first and gives its actions these pictures), once the theme is prepared. An empty icon
    // for an index out of range.
    static QIcon ObrazekHlavnihoMenu(int Index);

    // Shows Text in the balloon at Pole for about 3 s: why the field refused a key or a paste.
    void ZobrazitOdmitnuti(QWidget *Pole, const QString &Text);

    platform::ImageList *ilBd1 = nullptr;
    platform::ImageList *ilBd2 = nullptr;
    platform::ImageList *ilBd4 = nullptr;
    platform::ImageList *ilBd8 = nullptr;
    platform::ImageList *ilBd9 = nullptr;
    platform::ImageList *ilFormatyPapiru = nullptr;
    platform::ImageList *ilHlavniMenu = nullptr;
    platform::ImageList *ilReckaAbeceda = nullptr;
    // Warnings shown over labels.
    std::unique_ptr<platform::BalloonHint> jvbhNapoveda;
    platform::ImageList *ilNastroje = nullptr; // 32 x 32
    platform::ImageList *ilRezneMaterialy = nullptr;
    platform::ImageList *ilHmotnostiMaterialu = nullptr;
    platform::ImageList *ilModuly = nullptr;
    platform::ImageList *ilTsProfil = nullptr;
    platform::ImageList *ilTsSvary = nullptr;
    platform::ImageList *ilTsToleranceTaP = nullptr;
    platform::ImageList *ilTsValLoziska = nullptr;
    platform::ImageList *ilPorovnaniMaterialu = nullptr;
    platform::ImageList *ilPorMatVlajky = nullptr;
    platform::ImageList *ilVseUchylky = nullptr;
    platform::ImageList *ilZavity = nullptr;
    platform::ImageList *ilTsPotrubi = nullptr;
    platform::ImageList *ilTsKinemSchem = nullptr;
    platform::ImageList *ilTsHydrPneuSchem = nullptr;
    platform::ImageList *ilJakostPovrchuZnaceni = nullptr;
    platform::ImageList *ilRady = nullptr;

private:
    platform::ImageList *Seznam(const char *nazev, int velikost = 16);
    // Fills the lists whose pictures come from the icon theme or are drawn here.
    void NaplnSeznamy();
};

extern Tdm *dm;
