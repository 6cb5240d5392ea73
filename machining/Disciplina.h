#pragma once

#include <QtGlobal>

// The kind of machining a calculation is done for. One type for every machining model: it also
// picks the cutting-speed list file of the discipline.
enum TDisciplina : quint8 { odSoustruzeni, odFrezovani, odVrtani };
