#pragma once
// The export table of the declaration engine: every name the library exports, with the routine
// it resolves to. A name whose body is not built yet is listed, in one place, with the module of
// the engine that will hold its body, and resolves to no routine.

#include <span>
#include <string_view>

namespace kal::filing {

using RoutineEsportata = void (*)();

struct Esportazione {
    std::string_view nome;
    RoutineEsportata routine;
};

struct EsportazioneInAttesa {
    std::string_view nome;
    std::string_view modulo;  // folder of the engine that will hold the body
};

// The names bound to their routines.
std::span<const Esportazione> esportazioniCostruite();
// The names still waiting for their body.
std::span<const EsportazioneInAttesa> esportazioniInAttesa();

// The routine of an exported name; null for a name still waiting for its body or not exported.
RoutineEsportata trovaEsportazione(std::string_view nome);

}  // namespace kal::filing
