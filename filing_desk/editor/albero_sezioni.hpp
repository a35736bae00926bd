#pragma once
// The sections of a worker's monthly declaration as the editor's tree shows them, by record kind:
// each node's key (the section's name), caption, parent and the position of its two flags
// (selected, compiled) in the worker's joined flag strings. Positions are stored data: a section
// keeps its position in every declaration ever saved, gaps included.

#include <string>
#include <string_view>
#include <vector>

namespace kal::desk::editor {

struct NodoSezione {
    std::string chiave;
    std::string didascalia;  // code page 1252
    std::string genitore;    // empty for a root
    int posizione;           // 1-based position in the joined flags
};

// The nodes in index order: the two common roots while a key is entered (`selezione`), else the
// nodes of the kind ("A", "D", "C", "P", "I", "E", "M"; the two roots alone for any other).
std::vector<NodoSezione> fnNodiSezioni(char tipo, bool selezione);

// The parents expanded when the tree of the kind is built.
std::vector<std::string> fnNodiEspansi(char tipo);

// The caption of the previous-month node for the month and year the previous-month pay data name.
std::string fnDescrizioneMesePrecedente(int mese, int anno);

// Node indexes (1-based, employee tree) of the sections each companion record belongs to.
namespace nodi {
inline constexpr int DATI_RETRIBUTIVI = 5;
inline constexpr int DATI_RETRIBUTIVI_P = 47;
}  // namespace nodi

}  // namespace kal::desk::editor
