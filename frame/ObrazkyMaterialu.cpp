#include "frame/ObrazkyMaterialu.h"

#include "platform/widgets/ImageList.h"

namespace ObrazkyMaterialu {

void Naplnit(platform::ImageList *Seznam)
{
    if (!Seznam || Seznam->count() > 0)
        return;
    for (const char *obrazek : { "material-p", "material-m", "material-k", "material-n", "material-s",
             "material-h", "material-ocel-nelegovana", "material-ocel-legovana" })
        Seznam->addFile(QStringLiteral(":/frame/art/%1.svg").arg(QLatin1String(obrazek)));
}

} // namespace ObrazkyMaterialu
