#pragma once

#include <QDomNode>
#include <QString>
#include <QStringList>

// A table record: one line of ";"-separated fields, no quoting (TZaznamTabulky).
class TRetezce
{
public:
    // Returns the text before the first Oddelovac and removes it and the separator from Retezec;
    // without a separator the whole rest, leaving Retezec empty.
    QString Parse(QChar Oddelovac, QString &Retezec) const;
    // The sub-items a list row gets from a record: fields taken with Parse while the rest is not
    // empty, so "x;;y" gives x, "", y and "x;y;" gives x, y.
    QStringList PolozkyZaznamu(QString TextyPolozky) const;

    // The list-view fillers are templates over the list (platform::ListView), so that the record
    // splitting above stays usable without the widget library.

    // Adds one row: caption Nadpis, one sub-item per field of TextyPolozky, image IndexObrazku.
    template<typename TListView>
    void PridatDoListView(
        TListView *ListView, const QString &Nadpis, const QString &TextyPolozky, int IndexObrazku) const
    {
        ListView->beginUpdate();
        ListView->addItem(Nadpis, PolozkyZaznamu(TextyPolozky), IndexObrazku);
        ListView->endUpdate();
    }

    // As above with the state image and the group; the new row is then selected and scrolled
    // wholly into view.
    template<typename TListView>
    void PridatDoListView(TListView *ListView, const QString &Nadpis, const QString &TextyPolozky,
        int IndexObrazku, int IndexStavu, int IndexSkupiny) const
    {
        ListView->beginUpdate();
        auto *polozka = ListView->addItem(Nadpis, PolozkyZaznamu(TextyPolozky), IndexObrazku, IndexSkupiny);
        polozka->setStateIndex(IndexStavu);
        ListView->endUpdate();
        ListView->setSelectedItem(polozka);
        ListView->scrollToItem(polozka);
    }

    // Adds the XML node IUzel and all its descendants, in document order, below NadUzel (at the
    // top level when NadUzel is nullptr); each tree node shows its XML node's name ("#text" for
    // text). A tree widget and its item class, such as QTreeWidget and QTreeWidgetItem.
    template<typename TTreeView, typename TUzel>
    void PridatDoTreeViewXML(TTreeView *TreeView, TUzel *NadUzel, const QDomNode &IUzel) const
    {
        if (IUzel.isNull())
            return;
        TUzel *uzel = NadUzel ? new TUzel(NadUzel) : new TUzel(TreeView);
        uzel->setText(0, IUzel.nodeName());
        for (QDomNode dite = IUzel.firstChild(); !dite.isNull(); dite = dite.nextSibling())
            PridatDoTreeViewXML(TreeView, uzel, dite);
    }
};

extern TRetezce Retezce;
