#pragma once

#include <QtGlobal>

// The kind of machining a calculation is done for. One type for every machining model: it also
// picks the cutting-speed list file of the discipline.
enum TDisciplina : quint8 { odSoustruzeni, odFrezovani, odVrtani };

// The discipline of a sheet's sub-page where the sheet has turning, milling and drilling in this
// order (any other index is turning).
constexpr TDisciplina DisciplinaPodlistu(int Podlist)
{
    return Podlist == odFrezovani || Podlist == odVrtani ? static_cast<TDisciplina>(Podlist) : odSoustruzeni;
}
