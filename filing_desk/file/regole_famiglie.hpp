#pragma once
// The element families of the UniEmens file whose rows come from archives of their own: the
// agricultural pay rows (exdmag) with their figurative-event periods (dmag_evf), the pay rows of
// the entertainment workers of the former separate fund (exenpdet), the worker's
// wage-supplement events (tele_cg "BC"/"BP"), the public employee's depreciation rows
// (tele_f1 "F1"); and the collaborator's period, from his worker-month record (mtele).
//
// Each family has a root element, written once per archive row by its reader, and one table of
// rules for the elements below the root: the field of the family's working record each element
// is written from, in which form, and when it is left out. An element below the root of a family
// nested inside another (PeriodoEventoFig inside DatiAgriRetribuzione) belongs to the innermost
// family. Names that the family's table does not know are left to the builder's other rules.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/toolbox/ais_record.hpp"
#include "platform/xml/sezione_esportazione.hpp"

namespace kal::desk {

// How the field's value is written.
enum class FormatoFamiglia {
    Testo,          // the text, trimmed
    Intero,         // the whole number, without leading zeros
    DueCifre,       // the whole number with at least two digits (5 gives 05)
    TreCifre,       // the whole number with at least three digits (7 gives 007)
    Centesimi,      // the value times 100 (hours, percentages, amounts in cents)
    Millesimi,      // the value times 1000
    Euro,           // the amount rounded to whole euros
    EuroVirgola,    // the amount with two decimals after a comma ("12,50")
    Data,           // a day number written as "YYYY-MM-DD"
    GiornoDelMese,  // the day of the month of a day number (1 to 31)
    SoloSi,         // "S" when the field holds "S"; otherwise the element is left out
    SiNo,           // "S" when the field holds "S", otherwise "N"
    UnoSeSi,        // "1" when the field holds "S"; otherwise the element is left out
    AnnoMese,       // "YYYY-MM" from the year (the field) and the month (`aggiunto`) when the
                    // year is above 0; otherwise the element is left out
};

// What an element whose field is empty becomes.
enum class VuotoFamiglia {
    Escluso,  // left out
    Zero,     // "0"
    Fisso,    // the rule's fixed text
};

struct RegolaFamiglia {
    std::string_view nome;
    // The field of the family's working record; empty for a container.
    std::string_view campo = {};
    FormatoFamiglia formato = FormatoFamiglia::Testo;
    VuotoFamiglia seVuoto = VuotoFamiglia::Escluso;
    std::string_view fisso = {};
    // A container is written when one of these fields holds a value (a one-letter "N" counts as
    // empty); a container without fields is always written.
    std::array<std::string_view, 10> presenza = {};
    // A second field added to the first (the fraction of the hours kept apart); the month of a
    // year and month.
    std::string_view aggiunto = {};
    // An answer the builder completes with the worker's state (fixed-term worker, period).
    bool speciale = false;
};

struct FamigliaSezioni {
    // The root element and the working record of its rows.
    std::string_view radice;
    int record;
    std::span<const RegolaFamiglia> regole;
    // The root of the previous month's twin, whose elements carry the suffix "MP" and follow the
    // same rules; empty when the family has none.
    std::string_view radiceMP = {};
    // The root is written once per archive row by the family's reader; a family of one element
    // (the month of the TFR) leaves its root to the builder's other rules.
    bool ripetuta = true;
};

// The innermost family whose root is the section or one of its ancestors; null when none.
const FamigliaSezioni* fnFamigliaSezione(const xml::SezioneEsportazione& oSezione);

// The family's rule of an element name (exact, case-sensitive); null when none.
const RegolaFamiglia* fnRegolaFamiglia(const FamigliaSezioni& famiglia, std::string_view nome);

// The text of the rule's field in `record`, in the rule's form; nothing when the element is
// left out (the field empty, or a flag not "S").
std::optional<std::string> fnValoreRegolaFamiglia(const RegolaFamiglia& regola,
                                                  const toolbox::AISRecord& record);

// Whether a container rule is to be written: one of its presence fields holds a value.
bool fnContenitoreFamigliaPresente(const RegolaFamiglia& regola, const toolbox::AISRecord& record);

// All the families, for tests.
std::span<const FamigliaSezioni> fnFamiglieSezioni();

}  // namespace kal::desk
