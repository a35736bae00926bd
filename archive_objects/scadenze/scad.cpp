/*
 * Positions, filters and describes the records of the deadline archive on top of the generic
 * archive base, which does the reading and writing. Fields are reached by name as variant values,
 * and the numbered key methods pack their arguments in the field order of the key table before
 * handing them to the base. Load conditions pile up in one list through ApplicaFiltro; the base's
 * load hook then runs Filter on the current record, and the first condition that fails excludes
 * it. The subject type and side are separate state that must be set before a load whose conditions
 * depend on them. Path building, item keys and the first/last search catch exceptions and record
 * them in the error object.
 */
#include "archive_objects/scadenze/scad.hpp"

#include <fmt/format.h>

#include "archive_objects/base/convertitore.hpp"
#include "archive_objects/scadenze/codici_scadenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/scad.hpp"

namespace kal::archivi {

namespace {

namespace sc = pds::uniarc01::scad;

constexpr int ID_SCAD = 12;

// The key fields by their numbers in the field table.
const std::vector<int> CHIAVI[] = {
    {0},
    {2, 5, 11, 12, 16, 9, 6, 0},
    {6, 1, 0},
    {2, 3, 4, 5, 6, 0},
    {20, 21, 6, 0},
    {24, 25, 6, 0},
    {26, 27, 28, 10, 9, 29, 0},
    {1, 31, 15, 32, 0},
    {10, 26, 27, 28, 9, 0},
    {22, 23, 6, 0},
    {2, 5, 8, 6},
    {33, 34, 6, 0},
    {35, 36, 6, 0},
    {2, 11, 12, 10, 9, 6, 0},
    {29, 26, 27, 28, 10, 30, 6},
    {5, 26, 27, 28, 29, 10, 30, 6},
};

// The texts of the coded fields: the stored code, its full text and (payment types) its short
// text.
constexpr VoceCodice POSIZIONI[] = {
    {"A", 1, "Aperta"}, {"B", 2, "App. in banca"}, {"I", 3, "Insoluta"}, {"P", 4, "Pagata"}};
// The codes are digits held as text, although the field is a number, so GetDecodificaCombo turns
// the number into text before the lookup. This is the one table with a fourth column, hence the
// one that can be asked for a short text.
constexpr VoceCodice TIPI_PAGAMENTO[] = {
    {"1", 1, "Rimessa Diretta", "R.D."}, {"2", 2, "Ricevuta Bancaria", "R.B."},
    {"3", 3, "Tratte", "Tr."},           {"4", 4, "Cambiale", "Camb."},
    {"5", 5, "Contante", "Cont."},       {"6", 6, "Altro 1", "Alt.1"},
    {"7", 7, "Altro 2", "Alt.2"}};
constexpr VoceCodice LATI[] = {{"A", 1, "Attiva"}, {"P", 2, "Passiva"}};
constexpr VoceCodice NATURE[] = {
    {"E", 1, "Effettiva"}, {"N", 2, "Rinnovata"}, {"P", 3, "Presunta"}, {"R", 4, "Ricorsiva"}};

// Goes from code to table number and from number to text. Zero is the answer for a code the table
// lacks, so entries must be numbered from 1; an entry numbered 0 would lose its text.
std::string testoDelCodice(std::span<const VoceCodice> tabella, const std::string& codice,
                           bool breve) {
    const TabellaCodici t{tabella};
    const int32_t v = t.enumDaValore(codice);
    return v == 0 ? std::string() : t.descrizione(v, breve);
}

// Whether `testo` holds `cercato`, letters compared without case.
bool contieneSenzaCaso(const std::string& testo, const std::string& cercato) {
    // This is a substring search, so an empty `cercato` is found in any text. Filter relies on
    // knowing this: it treats an empty state by account separately.
    return minuscolo(testo).find(minuscolo(cercato)) != std::string::npos;
}

}  // namespace

cUniBusSCAD::cUniBusSCAD() : IUniBusArchivio({"cUniBusSCAD", ID_SCAD, sc::LAYOUT}) {}

// A path set explicitly wins over everything, even over a request for the template with `idx`. On
// an exception the error is recorded and the path comes back empty, so callers must be ready for
// an empty result.
std::string cUniBusSCAD::GetPathArchivio(bool idx) {
    try {
        if (!pathArchivioImpostato().empty()) return pathArchivioImpostato();
        const std::string nome = GetNomeArchivio();
        if (idx) return Env()->RadiceDati() + "/Cont/Idx/" + nome;
        // Five digits at least, a negative company with its sign before them.
        const int32_t azienda = CodiceAzienda();
        // The sign is written apart because a width of five would count it: -7 would become
        // "-0007", while this gives "-00007". Company 7 gives "00007" and 123456 stays whole. The
        // value is widened before negation because the most negative int32 cannot be negated in 32
        // bits.
        const std::string cartella = azienda < 0 ? fmt::format("-{:05d}", -int64_t{azienda})
                                                 : fmt::format("{:05d}", azienda);
        return Env()->RadiceDati() + "/Cont/" + cartella + "/" + nome;
    } catch (...) {
        Error()->AddError(membro(".GetPathArchivio()"));
        return {};
    }
}

// The base check still runs, but its result is dropped; an exception it throws would still reach
// the caller.
int cUniBusSCAD::IsValid(int operazione) {
    IUniBusArchivio::IsValid(operazione);
    return 0;
}

// Indexes count from 0 in the descriptor's field list; one outside it gives an empty name instead
// of reading past the array.
std::string cUniBusSCAD::GetMacro(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(std::size(sc::campi))) return {};
    return std::string(sc::campi[indice].nome);
}

// The row position in CHIAVI is the key number, and the order within a row is the order SetKeyN
// and FilterKeyN must pass their values. Row 2 is {6, 1, 0}: due date, side, progressive, just as
// SetKey2 lists them. Changing a row means changing both methods of that key. An unknown key gives
// an empty list.
std::vector<int> cUniBusSCAD::campiChiave(int chiave) const {
    if (chiave < 0 || chiave >= static_cast<int>(std::size(CHIAVI))) return {};
    return CHIAVI[chiave];
}

int32_t cUniBusSCAD::FldScadenzaAttivaPassiva() {
    return scadenze::fnEnumScadenzaAttivaPassivaFromValue(testoDi("SCTIPO"));
}
void cUniBusSCAD::ImpostaFldScadenzaAttivaPassiva(int32_t v) {
    scrivi("SCTIPO", testo(scadenze::fnValueScadenzaAttivaPassivaFromEnum(v)));
}
// These numbers are not those of the POSIZIONI table: "I" is 1 here and 3 there. The table's
// numbers serve just to find a text and must not be mixed with the field's.
int32_t cUniBusSCAD::FldPosizione() {
    return scadenze::fnEnumPosizioneFromValue(testoDi("SCFLAG"));
}
void cUniBusSCAD::ImpostaFldPosizione(int32_t v) {
    scrivi("SCFLAG", testo(scadenze::fnValuePosizioneFromEnum(v)));
}

// The field must hold a decimal: std::get throws std::bad_variant_access on any other type. The
// text carries two decimals.
std::string cUniBusSCAD::importoTesto(std::string_view nome) {
    return std::get<core::Dec>(valore(nome)).testo(2);
}
// The text is parsed before anything is written, so an amount that is not a number throws with the
// offending text and leaves the field as it was.
void cUniBusSCAD::scriviImporto(std::string_view nome, const std::string& importo) {
    const auto v = core::Dec::daTesto(importo);
    if (!v) throw ErroreArchivio(ERR_DATI_NON_VALIDI, importo);
    scrivi(nome, *v);
}

// Works on the number handed in and not on the record, so FldTipoScadenza, which returns the
// stored number unconverted, can be passed straight to it.
int32_t cUniBusSCAD::GetEnumTipoPagamentoFromValue(int32_t numero) {
    return scadenze::fnEnumTipoPagamentoFromValue(numero);
}
int32_t cUniBusSCAD::GetValueTipoPagamentoFromEnum(int32_t tipo) {
    return scadenze::fnValueTipoPagamentoFromEnum(tipo);
}

// A range load needs two calls on the same key, one for the lower end and one with `filtro` true
// for the upper bounds. The other SetKey methods follow the same pattern, wrapping texts with
// testo() and passing numbers as they are.
void cUniBusSCAD::SetKey0(int32_t progressivo, bool filtro) {
    SetKey(0, {progressivo}, filtro);
}
void cUniBusSCAD::SetKey1(const std::string& soggettoCFP, int32_t sottoconto,
                          const std::string& attivita, int32_t filiale, int32_t annoDocumento,
                          const std::string& numeroDocumento, int32_t dataScadenza,
                          int32_t progressivo, bool filtro) {
    SetKey(1,
           {testo(soggettoCFP), sottoconto, testo(attivita), filiale, annoDocumento,
            testo(numeroDocumento), dataScadenza, progressivo},
           filtro);
}
void cUniBusSCAD::SetKey2(int32_t dataScadenza, const std::string& attivaPassiva,
                          int32_t progressivo, bool filtro) {
    SetKey(2, {dataScadenza, testo(attivaPassiva), progressivo}, filtro);
}
void cUniBusSCAD::SetKey3(const std::string& soggettoCFP, int32_t gruppo, int32_t conto,
                          int32_t sottoconto, int32_t dataScadenza, int32_t progressivo,
                          bool filtro) {
    SetKey(3, {testo(soggettoCFP), gruppo, conto, sottoconto, dataScadenza, progressivo}, filtro);
}
// Keys 4, 5 and 9 have the same shape, a year and number followed by due date and progressive, but
// point to different journal entries: the registration, the payment and the effect. Every value is
// an int32, so swapped arguments compile without complaint.
void cUniBusSCAD::SetKey4(int32_t annoRegistrazione, int32_t numeroRegistrazione,
                          int32_t dataScadenza, int32_t progressivo, bool filtro) {
    SetKey(4, {annoRegistrazione, numeroRegistrazione, dataScadenza, progressivo}, filtro);
}
void cUniBusSCAD::SetKey5(int32_t annoRegistrazionePag, int32_t numeroRegistrazionePag,
                          int32_t dataScadenza, int32_t progressivo, bool filtro) {
    SetKey(5, {annoRegistrazionePag, numeroRegistrazionePag, dataScadenza, progressivo}, filtro);
}
// Keys 6 and 8 share most fields in a different order: this one starts from the activity and
// includes the invoicing type, while key 8 starts from the document date and leaves the type out.
void cUniBusSCAD::SetKey6(const std::string& fatAttivita, int32_t fatFiliale,
                          int32_t fatNumerazione, int32_t dataDocumento,
                          const std::string& numeroDocumento, const std::string& fatTipoDocumento,
                          int32_t progressivo, bool filtro) {
    SetKey(6,
           {testo(fatAttivita), fatFiliale, fatNumerazione, dataDocumento, testo(numeroDocumento),
            testo(fatTipoDocumento), progressivo},
           filtro);
}
void cUniBusSCAD::SetKey7(const std::string& attivaPassiva, int32_t annoEffetto,
                          int32_t tipoScadenza, int32_t numeroEffetto, int32_t progressivo,
                          bool filtro) {
    SetKey(7, {testo(attivaPassiva), annoEffetto, tipoScadenza, numeroEffetto, progressivo},
           filtro);
}
void cUniBusSCAD::SetKey8(int32_t dataDocumento, const std::string& fatAttivita, int32_t fatFiliale,
                          int32_t fatNumerazione, const std::string& numeroDocumento,
                          int32_t progressivo, bool filtro) {
    SetKey(8,
           {dataDocumento, testo(fatAttivita), fatFiliale, fatNumerazione, testo(numeroDocumento),
            progressivo},
           filtro);
}
void cUniBusSCAD::SetKey9(int32_t annoRegistrazioneEff, int32_t numeroRegistrazioneEff,
                          int32_t dataScadenza, int32_t progressivo, bool filtro) {
    SetKey(9, {annoRegistrazioneEff, numeroRegistrazioneEff, dataScadenza, progressivo}, filtro);
}
// This key ends at the due date, without the progressive, so several deadlines can share the same
// values and it cannot single out one record. Keys 14 and 15 end the same way.
void cUniBusSCAD::SetKey10(const std::string& soggettoCFP, int32_t sottoconto,
                           const std::string& statoPagamento, int32_t dataScadenza, bool filtro) {
    SetKey(10, {testo(soggettoCFP), sottoconto, testo(statoPagamento), dataScadenza}, filtro);
}
void cUniBusSCAD::SetKey11(const std::string& rinnovoTipo, int32_t rinnovoScadenza,
                           int32_t dataScadenza, int32_t progressivo, bool filtro) {
    SetKey(11, {testo(rinnovoTipo), rinnovoScadenza, dataScadenza, progressivo}, filtro);
}
void cUniBusSCAD::SetKey12(const std::string& compensazioneTipo, int32_t compensazioneScadenza,
                           int32_t dataScadenza, int32_t progressivo, bool filtro) {
    SetKey(12, {testo(compensazioneTipo), compensazioneScadenza, dataScadenza, progressivo},
           filtro);
}
// Close to key 1, but without the account and with the full document date in place of the document
// year.
void cUniBusSCAD::SetKey13(const std::string& soggettoCFP, const std::string& attivita,
                           int32_t filiale, int32_t dataDocumento,
                           const std::string& numeroDocumento, int32_t dataScadenza,
                           int32_t progressivo, bool filtro) {
    SetKey(13,
           {testo(soggettoCFP), testo(attivita), filiale, dataDocumento, testo(numeroDocumento),
            dataScadenza, progressivo},
           filtro);
}
// The invoice number is an int32 here and in key 15, whereas keys 1, 6, 8 and 13 carry the
// document number as text. They are different fields and cannot stand in for each other.
void cUniBusSCAD::SetKey14(const std::string& fatTipoDocumento, const std::string& fatAttivita,
                           int32_t fatFiliale, int32_t fatNumerazione, int32_t dataDocumento,
                           int32_t numeroFattura, int32_t dataScadenza, bool filtro) {
    SetKey(14,
           {testo(fatTipoDocumento), testo(fatAttivita), fatFiliale, fatNumerazione, dataDocumento,
            numeroFattura, dataScadenza},
           filtro);
}
void cUniBusSCAD::SetKey15(int32_t sottoconto, const std::string& fatAttivita, int32_t fatFiliale,
                           int32_t fatNumerazione, const std::string& fatTipoDocumento,
                           int32_t dataDocumento, int32_t numeroFattura, int32_t dataScadenza,
                           bool filtro) {
    SetKey(15,
           {sottoconto, testo(fatAttivita), fatFiliale, fatNumerazione, testo(fatTipoDocumento),
            dataDocumento, numeroFattura, dataScadenza},
           filtro);
}
// The bounds go in the same order as in the SetKey method of the same number, since both rely on
// one row of CHIAVI.
int cUniBusSCAD::FilterKey0(int32_t progressivo) {
    return FilterKey(0, {progressivo});
}
int cUniBusSCAD::FilterKey1(const std::string& soggettoCFP, int32_t sottoconto,
                            const std::string& attivita, int32_t filiale, int32_t annoDocumento,
                            const std::string& numeroDocumento, int32_t dataScadenza,
                            int32_t progressivo) {
    return FilterKey(1, {testo(soggettoCFP), sottoconto, testo(attivita), filiale, annoDocumento,
                         testo(numeroDocumento), dataScadenza, progressivo});
}
// Each field is held to its own bound, which is stricter than index order. With bounds date 45000,
// side "A", progressive 10, a record dated 44000 with side "A" and progressive 20 sorts before the
// bound, yet it is beyond it because 20 exceeds 10.
int cUniBusSCAD::FilterKey2(int32_t dataScadenza, const std::string& attivaPassiva,
                            int32_t progressivo) {
    return FilterKey(2, {dataScadenza, testo(attivaPassiva), progressivo});
}
int cUniBusSCAD::FilterKey3(const std::string& soggettoCFP, int32_t gruppo, int32_t conto,
                            int32_t sottoconto, int32_t dataScadenza, int32_t progressivo) {
    return FilterKey(3, {testo(soggettoCFP), gruppo, conto, sottoconto, dataScadenza, progressivo});
}
int cUniBusSCAD::FilterKey4(int32_t annoRegistrazione, int32_t numeroRegistrazione,
                            int32_t dataScadenza, int32_t progressivo) {
    return FilterKey(4, {annoRegistrazione, numeroRegistrazione, dataScadenza, progressivo});
}
int cUniBusSCAD::FilterKey5(int32_t annoRegistrazionePag, int32_t numeroRegistrazionePag,
                            int32_t dataScadenza, int32_t progressivo) {
    return FilterKey(5, {annoRegistrazionePag, numeroRegistrazionePag, dataScadenza, progressivo});
}
int cUniBusSCAD::FilterKey6(const std::string& fatAttivita, int32_t fatFiliale,
                            int32_t fatNumerazione, int32_t dataDocumento,
                            const std::string& numeroDocumento, const std::string& fatTipoDocumento,
                            int32_t progressivo) {
    return FilterKey(6, {testo(fatAttivita), fatFiliale, fatNumerazione, dataDocumento,
                         testo(numeroDocumento), testo(fatTipoDocumento), progressivo});
}
int cUniBusSCAD::FilterKey7(const std::string& attivaPassiva, int32_t annoEffetto,
                            int32_t tipoScadenza, int32_t numeroEffetto, int32_t progressivo) {
    return FilterKey(7,
                     {testo(attivaPassiva), annoEffetto, tipoScadenza, numeroEffetto, progressivo});
}
int cUniBusSCAD::FilterKey8(int32_t dataDocumento, const std::string& fatAttivita,
                            int32_t fatFiliale, int32_t fatNumerazione,
                            const std::string& numeroDocumento, int32_t progressivo) {
    return FilterKey(8, {dataDocumento, testo(fatAttivita), fatFiliale, fatNumerazione,
                         testo(numeroDocumento), progressivo});
}
int cUniBusSCAD::FilterKey9(int32_t annoRegistrazioneEff, int32_t numeroRegistrazioneEff,
                            int32_t dataScadenza, int32_t progressivo) {
    return FilterKey(9, {annoRegistrazioneEff, numeroRegistrazioneEff, dataScadenza, progressivo});
}
int cUniBusSCAD::FilterKey10(const std::string& soggettoCFP, int32_t sottoconto,
                             const std::string& statoPagamento, int32_t dataScadenza) {
    return FilterKey(10, {testo(soggettoCFP), sottoconto, testo(statoPagamento), dataScadenza});
}
int cUniBusSCAD::FilterKey11(const std::string& rinnovoTipo, int32_t rinnovoScadenza,
                             int32_t dataScadenza, int32_t progressivo) {
    return FilterKey(11, {testo(rinnovoTipo), rinnovoScadenza, dataScadenza, progressivo});
}
int cUniBusSCAD::FilterKey12(const std::string& compensazioneTipo, int32_t compensazioneScadenza,
                             int32_t dataScadenza, int32_t progressivo) {
    return FilterKey(12,
                     {testo(compensazioneTipo), compensazioneScadenza, dataScadenza, progressivo});
}
int cUniBusSCAD::FilterKey13(const std::string& soggettoCFP, const std::string& attivita,
                             int32_t filiale, int32_t dataDocumento,
                             const std::string& numeroDocumento, int32_t dataScadenza,
                             int32_t progressivo) {
    return FilterKey(13, {testo(soggettoCFP), testo(attivita), filiale, dataDocumento,
                          testo(numeroDocumento), dataScadenza, progressivo});
}
int cUniBusSCAD::FilterKey14(const std::string& fatTipoDocumento, const std::string& fatAttivita,
                             int32_t fatFiliale, int32_t fatNumerazione, int32_t dataDocumento,
                             int32_t numeroFattura, int32_t dataScadenza) {
    return FilterKey(14, {testo(fatTipoDocumento), testo(fatAttivita), fatFiliale, fatNumerazione,
                          dataDocumento, numeroFattura, dataScadenza});
}
int cUniBusSCAD::FilterKey15(int32_t sottoconto, const std::string& fatAttivita, int32_t fatFiliale,
                             int32_t fatNumerazione, const std::string& fatTipoDocumento,
                             int32_t dataDocumento, int32_t numeroFattura, int32_t dataScadenza) {
    return FilterKey(15, {sottoconto, testo(fatAttivita), fatFiliale, fatNumerazione,
                          testo(fatTipoDocumento), dataDocumento, numeroFattura, dataScadenza});
}

// The kind defaults to FiltroNessuno, so a call with just two bounds empties the list. Clearing
// leaves the selected subject type and side in place. Conditions are otherwise appended and stay
// for later loads; two of the same kind must both be met, except ledger groups and accounts, where
// the last one counts.
void cUniBusSCAD::ApplicaFiltro(const Valore& da, const Valore& a, int32_t tipo) {
    if (tipo == FiltroNessuno) {
        condizioni_.clear();
        return;
    }
    condizioni_.push_back({da, a, tipo});
}

// Both ends are included: with bounds 1 and 5, a 5 passes and a 6 is out. Bounds given in reverse
// order exclude every value.
bool cUniBusSCAD::fuoriIntervallo(std::string_view campo, const CondizioneFiltro& c) {
    const Valore v = valore(campo);
    return confrontaValori(v, c.da) < 0 || confrontaValori(v, c.a) > 0;
}

// The list sits in `da`, and `a` is not read. The field's value is turned into text and searched
// in it, so a list "13" admits payment types 1 and 3. An empty value is found in any list and is
// therefore not excluded.
bool cUniBusSCAD::fuoriElenco(std::string_view campo, const CondizioneFiltro& c) {
    return !contieneSenzaCaso(testoValore(c.da), testoValore(valore(campo)));
}

int cUniBusSCAD::Filter() {
    if (condizioni_.empty()) return 0;
    // The ledger group and account bounds of the subject conditions (the last of each kind).
    int32_t gruppoDa = 0, gruppoA = 0, contoDa = 0, contoA = 0;
    // Bounds may arrive as a number, as text or unset, which counts as 0; any other type throws.
    // Text without leading digits makes std::stol throw, and that exception leaves Filter.
    const auto intero32 = [](const Valore& v) {
        if (const auto* n = std::get_if<int32_t>(&v)) return *n;
        if (const auto* t = std::get_if<std::string>(&v))
            return static_cast<int32_t>(std::stol(*t));
        if (std::holds_alternative<std::monostate>(v)) return int32_t{0};
        throw ErroreArchivio(ERR_DATI_NON_VALIDI, testoValore(v));
    };
    // A separate first pass, because the subject condition may stand in the list before the group
    // and account conditions it depends on. Without those kinds the bounds stay 0 to 0, so a
    // subject other than customer or supplier passes just with group 0 and account 0.
    for (const CondizioneFiltro& c : condizioni_) {
        if (c.tipo == FiltroGruppi) {
            gruppoDa = intero32(c.da);
            gruppoA = intero32(c.a);
        } else if (c.tipo == FiltroConti) {
            contoDa = intero32(c.da);
            contoA = intero32(c.a);
        }
    }
    for (const CondizioneFiltro& c : condizioni_) {
        bool escluso = false;
        switch (c.tipo) {
            case FiltroAttivaPassiva:
                escluso = fuoriIntervallo("SCTIPO", c);
                break;
            case FiltroDataScadenza:
                escluso = fuoriIntervallo("SCDTSCAD", c);
                break;
            case FiltroBancaAzienda:
                escluso = fuoriIntervallo("SCBANAZI", c);
                break;
            case FiltroZona:
                escluso = fuoriIntervallo("SCZONA", c);
                break;
            // Compares with the type and side set through ImpostaSelTipoSoggetto and
            // ImpostaSelTipoAttivaPassiva, not with anything in the condition, whose bounds apply
            // to the subject code.
            case FiltroSoggetto: {
                // Customers and suppliers by code alone, with no ledger account; other subjects
                // by side, ledger group and account, then code.
                if (FldTipoSoggetto() != selTipoSoggetto_) {
                    escluso = true;
                } else if (selTipoSoggetto_ != "F" && selTipoSoggetto_ != "C") {
                    // With groups 20 to 30 and accounts 5 to 10, a record of group 25 and account
                    // 12 is excluded. Group and account are checked each against its own range,
                    // not as one combined number.
                    const int32_t gruppo = FldSoggettoGruppo(), conto = FldSoggettoConto();
                    escluso = testoDi("SCTIPO") != selAttivaPassiva_ || gruppo < gruppoDa ||
                              gruppo > gruppoA || conto < contoDa || conto > contoA;
                } else {
                    // A customer or supplier record that carries a ledger group or account is left
                    // out, even when its code is within the bounds.
                    escluso = FldSoggettoGruppo() != 0 || FldSoggettoConto() != 0;
                }
                escluso = escluso || fuoriIntervallo("SCSTCONTO", c);
                break;
            }
            case FiltroDataDocumento:
                // The exemption follows the selected subject type, not the type in the record, and
                // holds even when no subject condition is in the list.
                escluso = selTipoSoggetto_ != "P" && fuoriIntervallo("SCDTDOC", c);
                break;
            case FiltroTipiPagamento:
                escluso = fuoriElenco("SCTIPSCA", c);
                break;
            case FiltroNature:
                escluso = fuoriElenco("SCEFFPRE", c);
                break;
            case FiltroPosizioni:
                escluso = fuoriElenco("SCFLAG", c);
                break;
            case FiltroDataPagamento:
                escluso = fuoriIntervallo("SCDTPAG", c);
                break;
            case FiltroTipoFattura:
                escluso = fuoriIntervallo("SCTIPFAT", c);
                break;
            case FiltroNumeroFattura:
                escluso = fuoriIntervallo("SCNUMFATT", c);
                break;
            case FiltroAgente:
                escluso = fuoriIntervallo("SCAGG", c);
                break;
            case FiltroAttivita:
                escluso = fuoriIntervallo("SCATT", c);
                break;
            case FiltroFiliale:
                escluso = fuoriIntervallo("SCFIL", c);
                break;
            // The plain list search would admit an empty state with any list, since empty text is
            // found everywhere. Hence the separate branch: "AB" excludes a record without a state,
            // while "AB " with its trailing blank admits it.
            case FiltroStatiPerConto:
                // An empty state is admitted only by a list holding a blank.
                escluso = FldStatoScadenzaPerConto().empty()
                              ? testoValore(c.da).find(' ') == std::string::npos
                              : fuoriElenco("SCSTATOPERCONTO", c);
                break;
            // Ledger groups and accounts end up here: they exclude nothing by themselves and act
            // through the subject condition. An unknown kind is ignored too.
            default:
                break;
        }
        if (escluso) return 1;
    }
    return 0;
}

// Zero stands for the current record, so its progressive is read only then; 42 gives "K|42"
// without touching the record.
std::string cUniBusSCAD::GetItemKey(int32_t progressivo) {
    try {
        return "K|" + std::to_string(progressivo != 0 ? progressivo : FldProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cUniBusSCAD::testoLettura() const {
    return "Azienda :" + std::to_string(CodiceAzienda());
}

// The stored day number is turned into a calendar date first; progressive 12 due on 5 March 2024
// reads "Scadenza N.° 12 del 05/03/2024".
std::string cUniBusSCAD::testoRecordAvanzamento() {
    const core::DataCivile d = core::dataDaNumero(FldDataScadenza());
    return fmt::format("Scadenza N.° {} del {:02d}/{:02d}/{:04d}", FldProgressivo(), d.giorno,
                       d.mese, d.anno);
}

std::string cUniBusSCAD::testoItemAvanzamento() {
    return std::to_string(FldProgressivo());
}

int cUniBusSCAD::FindFirstLast(bool ultimo, bool) {
    // Built outside the try block because the catch handler and the trace after it need it too.
    const std::string testoMembro = membro(".FindFirstLast()");
    int esito = 1;
    try {
        // Holds the archive on key 0 for the search; leaving the try block ends its scope, so the
        // trace at the end is added after its release.
        UsoArchivio uso(*this, 0);
        if (!uso.aperto()) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
        // The start key is the lowest or the highest progressive, which lets one Requery serve
        // both directions.
        SetKey0(ultimo ? cUniEnv01::MAX_LONG : 0);
        auto& r = record();
        const int stato = r.Requery();
        if (stato == 0) {
            esito = 0;
        } else if (stato > 0) {
            // For the last deadline a positive state is the usual course: no progressive is as
            // high as the start key, so nothing is found there and MoveLast steps to the final
            // record. For the first deadline the same state means there is none, and the result
            // stays 1.
            if (ultimo && r.MoveLast() == 0) esito = 0;
        } else {
            // A negative state is an archive error, kept apart from an empty result: it is
            // reported with the step that failed and returned as -1.
            segnalaArchivio(testoMembro, true, "<Requery>");
            esito = -1;
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

// With `ridotta`, position, side and nature return the stored code itself, even one their table
// lacks, while the payment type returns its short text: type 2 gives "R.B." instead of "Ricevuta
// Bancaria". In full form, codes outside the table, such as position "C", give an empty text.
std::string cUniBusSCAD::GetDecodificaCombo(int32_t campo, bool ridotta) {
    switch (campo) {
        case DecodificaPosizione: {
            const std::string c = testoDi("SCFLAG");
            return ridotta ? c : testoDelCodice(POSIZIONI, c, false);
        }
        case DecodificaTipoPagamento:
            return testoDelCodice(TIPI_PAGAMENTO, std::to_string(FldTipoScadenza()), ridotta);
        case DecodificaAttivaPassiva: {
            const std::string c = testoDi("SCTIPO");
            return ridotta ? c : testoDelCodice(LATI, c, false);
        }
        case DecodificaNatura: {
            const std::string c = testoDi("SCEFFPRE");
            return ridotta ? c : testoDelCodice(NATURE, c, false);
        }
        default:
            return {};
    }
}

}  // namespace kal::archivi
