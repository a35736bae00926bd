#pragma once
// Finds the record offsets that code spells as numbers instead of reaching the field through the
// record catalogue. These are offsets:
//   - a named integer constant whose value is a number (`constexpr int TR_TIPO = 1692;`), of the
//     file or of a project header it includes, that the file uses as an offset: added to a record
//     (`record + TR_TIPO`, `busta + host::SLOT_BUSTA`), as a subscript of a record
//     (`record[TR_TIPO]`, not a declaration `char codice[LUNGHEZZA]`), or as the offset argument
//     of a field helper (`campi::intero(record, TR_TIPO)`);
//   - a number added to a record inside a codec or copy call (`core::caricaInt16(busta + 152)`,
//     `std::memcmp(evento.data() + 659, "52", 2)`) or given as a field helper's offset;
//   - a constant or a number given as the offset of one of the file's own wrappers: a function or
//     a lambda of the file that adds an integer parameter to one of its record parameters
//     (`dec(r, SN_300)` with `Dec dec(const char* r, int offset)`, `passo(d, 335, s, 342)` with
//     `[](char* d, int od, const char* s, int os) { ... d + od ... s + os ... }`), or whose
//     parameter named `offset`, `pos`, `posizione` or `inizio` indexes a record parameter or is
//     passed on as another wrapper's or a field helper's offset;
//   - a catalogue field's offset used in any of those ways (`record + bu::BU_MESE.offset`,
//     `busta[bu::BU_GENERE.offset]`), where the field's accessors (platform/descriptors/campi.hpp)
//     are the way to its bytes;
//   - a number or a constant given as the place of a field of the catalogue that the file appends
//     to a record object (`r.AggiungiCampo("NUMERODITTE", 1, 512, 2, 4, 0)`, also under the
//     field's own name `le::NUMERODITTE.nome`), where the field's place is
//     `le::NUMERODITTE.offset`. A field the catalogue does not name (a record built to test the
//     record object itself) is not counted;
//   - a constant or a number of a table of the file (a constant array, or a constant of a struct
//     of the file or an array of them) whose member the file adds to a record
//     (`record + blocchi[i].offset`, `r + t.sorgente` with `t` a row of the table).
// Record lengths, counts, layout numbers and codes are numbers too, but they are never added to a
// record or used to index one: a length sizes a buffer, a count bounds a loop, a code is compared.
// So a constant is judged by how it is used, not by its name. None of these is an offset: a
// constant or a number that is multiplied, a step (`celle + LUNGHEZZA_CODICE * i`); one in a sum
// that starts from a constant or an integer variable, arithmetic of a layout, of days or of places
// in a text (`SLOT_BUSTA + DIMENSIONE_SLOT`, `inizio + GIORNI_CARENZA - 1`); one that closes a
// range whose start is the record alone, a length (`std::fill(record, record + LUNGHEZZA, 0)`);
// the place where a text is ended (`nome[LUNGHEZZA_NOME] = '\0'`); the index of an object of an
// array (`tabella[TIPO_MALATTIA].attiva`, `const Riga& r = tabella[TIPO_MALATTIA];`).

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kal::testing::controlli {

// How a numeric offset was found.
enum class Forma {
    Costante,   // a constant of the file used as an offset
    Letterale,  // a number added to a record in a codec or copy call, or a field helper's offset
    Inclusa,    // a constant of an included project header used as an offset, in any of the ways
    Involucro,  // a constant of the file or a number given as the offset of one of its wrappers
    Tabella,    // a constant of the file or a number in a table whose member is added to a record
    Campo,      // a catalogue field's `.offset` used by hand instead of the field's accessors
    Aggiunto,   // a catalogue field appended to a record object at a number or a constant
};

struct OffsetNumerico {
    // 1-based line: of the definition of a constant of the file, of the first use of a constant
    // of an included header, of the literal
    int riga;
    // the constant's name, the literal expression (`caricaInt16(... 152)`), or the member of a
    // table whose numbers are offsets (`blocchi[].offset`, `DATE[]`)
    std::string nome;
    Forma forma = Forma::Costante;
    std::string intestazione;  // the header that defines an included constant; empty otherwise
};

// A named integer constant that a header makes known to the files including it.
struct CostanteNumerica {
    std::string intestazione;  // the header's path
    int riga;                  // the line of its definition in the header
};
using CostantiNumeriche = std::map<std::string, CostanteNumerica>;

// The named integer constants that the header `testo` (at `intestazione`) defines, together with
// `note`, the constants of the headers it includes, which its own definitions may build on.
CostantiNumeriche costantiNumeriche(std::string_view testo, const std::string& intestazione,
                                    const CostantiNumeriche& note = {});

// The names of the catalogue's fields (`Campo NOME{"NOME", ...}`) in a text of the catalogue.
std::set<std::string> nomiCampiCatalogo(std::string_view testo);

// The numeric offsets of one source text, given the constants of the project headers it includes
// and the names of the catalogue's fields.
std::vector<OffsetNumerico> offsetNumerici(std::string_view sorgente,
                                           const CostantiNumeriche& incluse = {},
                                           const std::set<std::string>& nomiCatalogo = {});

// The headers a source text includes by a quoted name (`#include "payslip_engine/x.hpp"`).
std::vector<std::string> inclusioni(std::string_view sorgente);

// The project's source tree: the offsets of each file, counting the constants of the project
// headers it includes directly or through other headers. Each header is read once.
class AlberoSorgenti {
public:
    explicit AlberoSorgenti(std::filesystem::path radice);

    // The numeric offsets of the file at `percorso` (relative to the root) whose text is `testo`.
    std::vector<OffsetNumerico> offsetNumerici(const std::string& percorso, std::string_view testo);

    // The constants of the project headers that the file at `percorso` includes, directly or not.
    CostantiNumeriche costantiIncluse(const std::string& percorso, std::string_view testo);

private:
    // A quoted include of the file at `da`, as a path relative to the root; empty when it is not a
    // file of the project (sought beside the including file, then from the root, as the compiler
    // does).
    std::string risolvi(const std::string& inclusa, const std::string& da) const;
    const CostantiNumeriche& costantiDi(const std::string& intestazione);
    // The names of the fields of the catalogue (platform/descriptors), read once.
    const std::set<std::string>& nomiCatalogo();

    std::filesystem::path radice_;
    std::map<std::string, CostantiNumeriche> costanti_;  // each header's own and included ones
    std::set<std::string> inCorso_;                      // headers being read: include cycles
    std::optional<std::set<std::string>> nomiCatalogo_;
};

}  // namespace kal::testing::controlli
