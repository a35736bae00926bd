/*
 * Translates a causal's coded fields between the short text stored in the record, a numeric value
 * and a description. Four constant tables hold the triples, and three small searches over them do
 * the work for the public functions, which mostly just pick the table. Two cases go beyond a plain
 * search: the movement code "9", which needs the VAT register to be settled, and the activity,
 * which is computed without a table. Nothing here keeps state, so the functions can be called in
 * any order.
 */
#include "archive_objects/causali/codici_causali.hpp"

#include <cctype>
#include <span>

namespace kal::archivi {

namespace {

// One row of a table. Values are unique within a table, so a search by value has one answer; codes
// are unique too, except for the "9" of the movements.
struct VoceCodice {
    int32_t valore;
    const char* codice;
    const char* descrizione;
    const char* abbreviata;  // null: the description serves for both
};

// Code and bit do not run in step: "5" is 4 and "7" is 16. The value therefore has to be looked up
// and cannot be computed from the digit.
const VoceCodice REGISTRI_IVA[] = {
    {1, "1", "Vendite", nullptr},
    {2, "2", "Vendite - Detrazione", "Ven.Detraz."},
    {4, "5", "Corrispettivi", nullptr},
    {8, "6", "Corrispettivi da Ventilare", "Corrisp.Vent."},
    {16, "7", "Acquisti", nullptr},
    {32, "8", "Acquisti - Detrazione", "Acq.Detraz."},
    {64, "9", "Operazione Contabile", "Oper. Contab."},
};

// Here the digit is the bit's position, for example "7" is 128, but the search is the same as for
// the other tables.
const VoceCodice REGISTRI_CORRISPETTIVI[] = {
    {1, "0", "Corr. Aliquota certa", "Corr. Aliq. certa."},
    {2, "1", "Corr. Da ventilare", "Corr. vent."},
    {4, "2", "Ricevuta Fiscale", "Ricev. Fisc."},
    {8, "3", "Nota di Credito", "Nota di Cred."},
    {16, "4", "Nota di Debito", "Nota di Deb."},
    {32, "5", "Fattura", nullptr},
    {64, "6", "Fattura/Ricevuta Fiscale", "Fatt./Ricev. Fisc."},
    {128, "7", "Beni usati - Reg.Ordinario", "BEU - Reg.Ordin."},
    {256, "8", "Beni usati - Reg.Globale", "BEU - Reg.Glob."},
    {512, "9", "Beni usati - Reg.Forfetario", "BEU - Reg.Forf."},
};

// The code "9" stands in two rows, 64 and 512. Both write the same text, so reading it back takes
// the VAT register as well.
const VoceCodice MOVIMENTI[] = {
    {1, "1", "Documento IVA incassato", "Doc. Incassato"},
    {2, "2", "Documento IVA pagato", "Doc. Pagato"},
    {4, "4", "Incasso corrispettivi", "Inc. Corrispettivi"},
    {8, "5", "Cessione beni strumentali", "Cess.beni strum."},
    {16, "6", "Registro Cronologico (per Professionisti) e Gestione Partite",
     "Reg. Cron.\\Gest.Partite"},
    {32, "7", "Movimento solo ai fini IVA", "Movim. solo IVA"},
    {64, "9", "Operazioni contabili anche concatenate", "Mov. Cont."},
    {128, "I", "Incasso Fattura", "Inc. Fattura"},
    {256, "P", "Pagamento Fattura", "Pag. Fattura"},
    {512, "9", "Documento non Incassato o non pagato", "Doc. non Inc./non Pag."},
};

// The second letter of the code tells active (A) from passive (P) deadlines; each operation has
// one row for either.
const VoceCodice SCADENZE[] = {
    {1, "SA", "Input scadenze attive", "Input scad. att."},
    {2, "SP", "Input scadenze passive", "Input scad. pass."},
    {4, "PA", "Pagamento scadenze attive", "Pag. scad. att."},
    {8, "PP", "Pagamento scadenze passive", "Pag. scad. pass."},
    {16, "IA", "Insolute scadenze attive", "Ins. scad. att."},
    {32, "IP", "Insolute scadenze passive", "Ins. scad. pass."},
    {64, "RA", "Rinnovo scadenze attive", "Rin. scad. att."},
    {128, "RP", "Rinnovo scadenze passive", "Rin. scad. pass."},
};

// The two 64s belong to different tables: this one is a VAT register, the next a movement. They
// must follow their rows if a table changes.
constexpr int32_t REGISTRO_OPERAZIONE_CONTABILE = 64;
constexpr int32_t MOVIMENTO_CONTABILE = 64;
constexpr int32_t MOVIMENTO_NON_INCASSATO = 512;

// The first entry with the code (the tables' only shared code, "9" of the movements, is settled
// by the caller).
int32_t valoreDi(std::span<const VoceCodice> tabella, std::string_view codice) {
    // The comparison is exact, so a lower-case letter or a trailing blank finds nothing.
    for (const auto& v : tabella)
        if (codice == v.codice) return v.valore;
    // No table uses 0 as a value, so 0 can only mean an unknown code.
    return 0;
}

// Looks for one whole value, not for the bits in it: 3, the first two bits together, gives an
// empty text.
std::string codiceDi(std::span<const VoceCodice> tabella, int32_t valore) {
    for (const auto& v : tabella)
        if (v.valore == valore) return v.codice;
    return {};
}

std::string descrizioneDi(std::span<const VoceCodice> tabella, int32_t valore, bool abbreviata,
                          bool maiuscolo) {
    for (const auto& v : tabella) {
        if (v.valore != valore) continue;
        // The short form is used only if the row has one: "Vendite" stays the same when
        // abbreviated. The text is a copy, so upper-casing leaves the table alone. The cast to
        // unsigned char is needed because std::toupper is undefined for negative values.
        std::string t = abbreviata && v.abbreviata != nullptr ? v.abbreviata : v.descrizione;
        if (maiuscolo)
            for (auto& c : t)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    }
    return {};
}

}  // namespace

int32_t fnEnumTipoRegistroIvaCauFromValue(std::string_view codice) {
    return valoreDi(REGISTRI_IVA, codice);
}
std::string fnValueTipoRegistroIvaCauFromEnum(int32_t valore) {
    return codiceDi(REGISTRI_IVA, valore);
}
// For example, 2 gives "Vendite - Detrazione", abbreviated "Ven.Detraz.", and with upper case as
// well "VEN.DETRAZ.".
std::string fnDescrizioneTipoRegistroIvaCau(int32_t valore, bool abbreviata, bool maiuscolo) {
    return descrizioneDi(REGISTRI_IVA, valore, abbreviata, maiuscolo);
}

int32_t fnEnumTipoRegistroCorrispettiviCauFromValue(std::string_view codice) {
    return valoreDi(REGISTRI_CORRISPETTIVI, codice);
}
std::string fnValueTipoRegistroCorrispettiviCauFromEnum(int32_t valore) {
    return codiceDi(REGISTRI_CORRISPETTIVI, valore);
}
std::string fnDescrizioneTipoRegistroCorrispettiviCau(int32_t valore, bool abbreviata,
                                                      bool maiuscolo) {
    return descrizioneDi(REGISTRI_CORRISPETTIVI, valore, abbreviata, maiuscolo);
}

int32_t fnEnumTipoMovimentoCauFromValue(std::string_view codice, int32_t tipoRegistroIva) {
    // Must come before the search, which would stop at the first "9" and give 64 for every
    // register. With register 64 the answer is 64; with register 1 it is 512.
    if (codice == "9")
        return tipoRegistroIva == REGISTRO_OPERAZIONE_CONTABILE ? MOVIMENTO_CONTABILE
                                                                : MOVIMENTO_NON_INCASSATO;
    return valoreDi(MOVIMENTI, codice);
}
// Both 64 and 512 come out as "9"; the difference survives only together with the register stored
// beside it.
std::string fnValueTipoMovimentoCauFromEnum(int32_t valore) {
    return codiceDi(MOVIMENTI, valore);
}
// Unlike the code, the description keeps 64 and 512 apart.
std::string fnDescrizioneTipoMovimentoCau(int32_t valore, bool abbreviata, bool maiuscolo) {
    return descrizioneDi(MOVIMENTI, valore, abbreviata, maiuscolo);
}

int32_t fnEnumTipoPagScadCauFromValue(std::string_view codice) {
    return valoreDi(SCADENZE, codice);
}
std::string fnValueTipoPagScadCauFromEnum(int32_t valore) {
    return codiceDi(SCADENZE, valore);
}
std::string fnDescrizioneTipoPagScadCau(int32_t valore, bool abbreviata, bool maiuscolo) {
    return descrizioneDi(SCADENZE, valore, abbreviata, maiuscolo);
}

int32_t fnEnumTipoAttivitaFromValue(std::string_view codice) {
    // The length is tested first, so the first character of an empty text is never read. "2" gives
    // 2, while "12" and "4" give 0.
    return codice.size() == 1 && codice[0] >= '1' && codice[0] <= '3' ? codice[0] - '0' : 0;
}

std::string fnValueTipoAttivitaFromEnum(int32_t valore) {
    // The 0 that stands for an unknown activity comes out as an empty text.
    return valore >= 1 && valore <= 3 ? std::to_string(valore) : std::string();
}

}  // namespace kal::archivi
