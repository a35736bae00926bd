/*
 * Builds one pay element of a worker, merges it with a matching one already stored in the
 * company's "exdmag" archive, or numbers it as new, and writes the row. The writing method first
 * fills the descriptive fields (zone, contract, grade, level, part-time, code), because the search
 * for a matching element compares them. Only then does it add pay and days, since a merge replaces
 * the caller's buffer with the stored record and its totals. Theoretical pay, lost pay and the
 * figurative event follow, and the rows are written last, so an early return leaves the archives
 * untouched. Two message flags, shared with the pay valuation, last until they are reset.
 */
#include "filing_engine/declarants/elementi_dmag.hpp"
#include "filing_engine/declarants/retribuzione_teorica_dmag.hpp"
#include "filing_engine/declarants/voci_dmag.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/alici1.hpp"
#include "platform/descriptors/home/cella_evento_dmag.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/qdmag.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace lf = labor::files;
namespace ex = pds::exdmag;
namespace mt = pds::mtele;
namespace bu = pds::buste;
namespace ba = pds::busta_dmag;
namespace dp = pds::dip;
namespace da = pds::dipa;

// Smallest buffer given to a qualification record. The buffers for the pay-item record and the
// payslip's other data take twice this size.
constexpr int LUNGHEZZA_BUFFER_TABELLA = 2048;
// The layout by which the figurative-event row of dmag_evf is cleared.
constexpr int LAYOUT_EVENTO_FIGURATIVO = 33;

// Width to which surname and name are joined; the receiving buffer has one byte more, for the
// terminator.
constexpr int LUNGHEZZA_NOMINATIVO = 51;
// The employee master's flags of the monthly pays beyond the twelfth.
constexpr const pds::Campo* DIP_MENSILITA[] = {&dp::DIP_TREDICESIMA, &dp::DIP_QUATTORDICESIMA,
                                               &dp::DIP_QUINDICESIMA, &dp::DIP_SEDICESIMA};

// Qualification tables.
constexpr const char* QUALIFICHE_LAV = "/usr/lav/base/qdmag";
// Two tables with the same layout: the first gives the contract code written in the element, this
// one the code that can exclude the pay of a type "O" element.
constexpr const char* QUALIFICHE_PAG = "/usr/pag/base/qdmag";
constexpr const char* ALICI1 = "/usr/base/alici1";

// The element's unique key: year, month, position, worker, worker record and element number.
constexpr const pds::Campo* CHIAVE_ELEMENTO[] = {&ex::EXD_ANNO,        &ex::EXD_MESE,
                                                 &ex::EXD_POSIZIONE,   &ex::EXD_LAVORATORE,
                                                 &ex::EXD_PROGRESSIVO, &ex::EXD_PROGRESSIVO_2};

// Message flag of the tariff zone, and of the lost/theoretical pay (used by their valuation).
int messaggioZona = 0;
// Handed out by pointer, so the theoretical and lost pay routines work on this same variable.
int messaggioRetribuzione = 0;

// A field counts as filled when at least one byte is neither blank nor NUL. A field holding "0" is
// therefore filled.
bool impostato(const char* r, const pds::Campo& campo) {
    for (char c : pds::testo(r, campo))
        if (c != ' ' && c != '\0') return true;
    return false;
}

// Reads the first byte of the field, whatever its length; meant for one-character flags and codes.
char carattere(const char* r, const pds::Campo& campo) {
    return *pds::posto(r, campo);
}

void imposta(char* r, const pds::Campo& campo, char valore) {
    *pds::posto(r, campo) = valore;
}

// The set is a view without its terminator, so a NUL flag from a cleared record matches none of
// the literals used here.
bool in(char c, std::string_view insieme) {
    return insieme.find(c) != std::string_view::npos;
}

// Numbers the months in one sequence, so periods compare as plain integers across years: December
// 2018 gives 24228 and January 2019 gives 24229.
int periodo(int anno, int mese) {
    return anno * 12 + mese;
}

// The area of a three-character grade code: its first two characters.
char areaDaGrado(const char* grado) {
    // The view takes exactly two bytes, so the field needs no terminator. Grade "021" is read as
    // "02" and gives area '2'; a grade outside 01-05 gives a blank.
    const std::string_view g(grado, 2);
    if (g == "01") return '3';
    if (g == "02" || g == "03") return '2';
    if (g == "04" || g == "05") return '1';
    return ' ';
}

// The three-character code of qualification `chiave` in `tabella`; false when missing.
bool codiceQualifica(const char* tabella, int chiave, char* codice) {
    // The result goes to `codice` without a terminator and only on success; on failure the
    // caller's field keeps what it had.
    isam::ArchivioAperto t(tabella, 'r', 'm');
    if (!t) return false;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(t.lunghezzaRecord(), LUNGHEZZA_BUFFER_TABELLA)), '\0');
    // The key must be in the buffer before the exact read, which looks the record up by it and
    // fills the same buffer.
    pds::setIntero(r.data(), pds::qdmag::QD_CHIAVE, chiave);
    std::span<char> record(r.data(), static_cast<std::size_t>(t.lunghezzaRecord()));
    if (t.leggiEsatto(record) != 0) return false;
    std::memcpy(codice, pds::posto(r.data(), pds::qdmag::QD_CODICE),
                pds::qdmag::QD_CODICE.lunghezza);
    return true;
}

// "Dip.%04d <name>": the heading of the worker's messages.
std::string intestazione(const char* busta, const char* dipendente) {
    // One byte longer than the joined width and zeroed, so the text is terminated even when the
    // name fills it.
    char nome[LUNGHEZZA_NOMINATIVO + 1] = {};
    base::FieldCat(pds::posto(dipendente, dp::DIP_COGNOME), dp::DIP_COGNOME.lunghezza,
                   pds::posto(dipendente, dp::DIP_NOME), dp::DIP_NOME.lunghezza, nome,
                   LUNGHEZZA_NOMINATIVO);
    std::string n(nome, LUNGHEZZA_NOMINATIVO);
    // The view is given its length of 2 because the NUL in it would otherwise end the literal.
    // With an all-blank name the search returns npos, which plus 1 is 0, and the whole string is
    // erased.
    n.erase(n.find_last_not_of(std::string_view(" \0", 2)) + 1);
    char testo[96];
    std::snprintf(testo, sizeof testo, "Dip.%04d %s", pds::intero(busta, bu::BU_DIPENDENTE),
                  n.c_str());
    return testo;
}

// The contribution code of a type "Y" element, from the supplementary record and the ASPI and
// LICE totals of the payslip's "CORRIN" items; blank when none applies.
void codiceAgevolazione(char* elemento, const char* busta, const char* supplementare,
                        Dec totaleAspi, Dec totaleLice) {
    // These codes were already decided for the element and win over everything below.
    const std::string_view attuale = pds::testo(elemento, ex::DMAGR_CODAGIO);
    for (std::string_view c : {"E5", "A3", "A4", "B1", "B2", "B3"})
        if (attuale == c) return;
    // The ASpI total comes first; the LICE total is looked at only when the ASpI flag or total is
    // missing, and it also needs flag 321 at 'S' and code 322 at '4'.
    const bool aspi = carattere(supplementare, da::DA_FLAG_ASPI) == 'S';
    Dec riferimento;
    if (aspi && !totaleAspi.zero())
        riferimento = totaleAspi;
    else if (carattere(supplementare, da::DA_FLAG_321) == 'S' &&
             carattere(supplementare, da::DA_CODICE_322) == '4' && !totaleLice.zero())
        riferimento = totaleLice;
    // Codes 1 to 3 give U1, U2 or U3 directly, whatever the totals. Code '4' goes on, since above
    // it only admits the LICE total.
    const char u = carattere(supplementare, da::DA_CODICE_322);
    if (u == '1' || u == '2' || u == '3') {
        const char codice[] = {'U', u};
        std::memcpy(pds::posto(elemento, ex::DMAGR_CODAGIO), codice, ex::DMAGR_CODAGIO.lunghezza);
        return;
    }
    // With neither a total nor the supplementary flag in force the code stays as it was. A total
    // is enough by itself, even when the flag has expired.
    if (!fnIsFlagSupplementareInVigore(busta, supplementare) && riferimento.zero()) return;
    // For example, an ASpI total of 50 with the ASpI flag at 'S' gives A2; a LICE total of 50
    // admitted by code '4' gives A1; no total but the flag in force gives 2H.
    const char* codice = riferimento.zero() ? "2H" : (aspi && !totaleAspi.zero()) ? "A2" : "A1";
    std::memcpy(pds::posto(elemento, ex::DMAGR_CODAGIO), codice, ex::DMAGR_CODAGIO.lunghezza);
}

// Hours of the element from its days: the whole part, and the rest apart.
void oreDaGiorni(char* elemento, const char* busta, char partTime, char tipo, const Dec* ore) {
    // Whether hours are due depends on part-time code and element type together. Codes 1, 5 and 7
    // list the types that have hours (7 also takes "O"), codes 2 and 3 list the types that do not,
    // and other codes have none.
    bool calcola = false;
    if (in(partTime, "157"))
        calcola = in(tipo, "12BDRT") || (partTime == '7' && tipo == 'O');
    else if (in(partTime, "23"))
        calcola = !in(tipo, "12BCDNRST");
    // Returning here leaves the hour fields as they are; it does not clear them.
    if (!calcola || pds::dec(elemento, ex::DMAGR_GIORNI).zero()) return;
    // Part-time '7' uses the hours passed by the caller when there are any. Otherwise 5 days at
    // 6.67 hours make 33.35, kept as 33 whole hours and 0.35 in the decimal field.
    Dec totale = (partTime == '7' && ore != nullptr) ? *ore
                                                     : pds::dec(elemento, ex::DMAGR_GIORNI) *
                                                           pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    // Hours are kept to the thousandth before they are split.
    totale = totale.arrotondato(3, core::ModoArrotondamento::Difetto);
    // The remainder is taken from the already rounded total, so the two fields add up to it
    // exactly.
    const Dec intera = Dec::daIntero(totale.parteIntera());
    pds::setDec(elemento, ex::DMAGR_ORE_INTERE, intera);
    pds::setDec(elemento, ex::DMAGR_ORE_DECIMALI, totale - intera);
}

// Adds to the value already in the field, which must therefore hold a valid decimal; a negative
// value subtracts.
void aggiungi(char* elemento, const pds::Campo& campo, Dec valore) {
    pds::setDec(elemento, campo, pds::dec(elemento, campo) + valore);
}

}  // namespace

// Until this is called the zone message is issued at most once, however many elements are written,
// so it has to run before each new worker.
void sbAzzeraMessaggiLavoratoreDmag() {
    messaggioZona = 0;
    messaggioRetribuzione = 0;
}

// Returns the address of the shared flag, not a copy: what the caller writes there is seen by the
// next element's valuation.
int* fnFlagMessaggioRetribuzioneDmag() {
    return &messaggioRetribuzione;
}

// Fills the key from the "MC" record, with element number 1 as a provisional value that the
// writing method replaces. Fields not set here or by the date routine keep the content of the
// buffer, so the caller must supply an initialised one.
void sbPreparaElementoDmag(const char* mtele, char* elemento, char tipoLavoro,
                           const char* /*parametri*/, const char* dipendente, const char* busta) {
    pds::setIntero(elemento, ex::EXD_ANNO, pds::intero(mtele, mt::MT_ANNO));
    pds::setIntero(elemento, ex::EXD_MESE, pds::intero(mtele, mt::MT_MESE));
    std::memcpy(pds::posto(elemento, ex::EXD_POSIZIONE), pds::posto(mtele, mt::MT_POSIZIONE),
                ex::EXD_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(elemento, ex::EXD_LAVORATORE), pds::posto(mtele, mt::MT_LAVORATORE),
                ex::EXD_LAVORATORE.lunghezza);
    pds::setIntero(elemento, ex::EXD_PROGRESSIVO, pds::intero(mtele, mt::MT_PROGRESSIVO));
    pds::setIntero(elemento, ex::EXD_PROGRESSIVO_2, 1);
    imposta(elemento, ex::DMAGR_TIPO_LAVORO, tipoLavoro);
    imposta(elemento, ex::DMAGR_DIMISS, 'N');
    imposta(elemento, ex::DMAGR_FLAG_DIP_1874, 'N');
    sbDateElementoDmag(elemento, busta, dipendente);
}

// With no termination date only the hiring date is written; the termination date and the
// resignation flag keep their values, and the flag is raised only for reason "1B". As an example
// of the rehiring case, a termination on 10 March with a master hiring date of 1 April takes the
// relationship's start date instead, if that is filled.
void sbDateElementoDmag(char* elemento, const char* busta, const char* dipendente) {
    pds::setData(elemento, ex::DMAGR_DASS, pds::data(busta, bu::BU_DATA_ASSUNZIONE));
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione == 0) return;
    pds::setData(elemento, ex::DMAGR_DADALIC, cessazione);
    if (pds::testo(busta, bu::BU_MOTIVO_CESSAZIONE) == "1B")
        imposta(elemento, ex::DMAGR_DIMISS, 'S');
    // A rehiring after the termination: the hiring date of the master does not belong to this
    // relationship, the date it keeps apart does.
    if (pds::data(dipendente, dp::DIP_DATA_INIZIO_RAPPORTO) != 0 &&
        pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE) > cessazione)
        pds::setData(elemento, ex::DMAGR_DASS, pds::data(dipendente, dp::DIP_DATA_INIZIO_RAPPORTO));
}

// Gives these flags an explicit 'N' instead of a blank or NUL. The writing method later sets
// several of them again from the records.
void sbInizializzaFlagElementoDmag(char* elemento) {
    for (const pds::Campo* c :
         {&ex::DMAGR_DIMISS, &ex::DMAGR_FLAG_DIP_1874, &ex::DMAGR_FLAG_SUPPL_1620,
          &ex::DMAGR_FLAG_OTI_684, &ex::DMAGR_ANTICIPAZ, &ex::DMAGR_ASSLAVGOR, &ex::DMAGR_INCASSGIO,
          &ex::DMAGR_FLAG_SUPPL_2041})
        imposta(elemento, *c, 'N');
}

// Returns 1 with the ISTAT code copied, without a terminator, or 0 with `istat` untouched when the
// table does not open or the municipality is not in it. `comune` must supply the full length of
// the key field, as it is copied by length.
int fnLeggiCodiceIstatComune(const char* comune, char* istat) {
    isam::ArchivioAperto a(ALICI1, 'r', 'm');
    if (!a) return 0;
    namespace al = pds::alici1;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), al::tracciato.lunghezza)), '\0');
    std::memcpy(pds::posto(r.data(), al::ALICODCOM), comune, al::ALICODCOM.lunghezza);
    if (a.leggiEsatto(std::span<char>(r.data(), static_cast<std::size_t>(a.lunghezzaRecord()))) !=
        0)
        return 0;
    std::memcpy(istat, pds::posto(r.data(), al::ALICODISTAT), al::ALICODISTAT.lunghezza);
    return 1;
}

// Works in place on a packed decimal of the standard field length: 12.75 becomes 12, with no
// rounding up.
void sbParteInteraDecimale(char* importo) {
    const Dec valore = Dec::carica(importo, campi::LUNGHEZZA_DECIMALE_CAMPO);
    Dec::daIntero(valore.parteIntera()).salva(importo, campi::LUNGHEZZA_DECIMALE_CAMPO);
}

// Quarters 1 to 4 give months 1, 4, 7 and 10. Quarter 5 gives 13, which the period arithmetic
// reads as January of the next year; the "after the quarter" test relies on this. Zero or less
// gives 0.
int fnPrimoMeseTrimestre(int trimestre) {
    return trimestre <= 0 ? 0 : 3 * trimestre - 2;
}

// Compares the declaration's month, taken from the parameters, with the first month of the
// quarter, which is included.
int fnPeriodoDaTrimestre(const char* parametri, int anno, int trimestre) {
    return periodo(annoParametri(parametri), meseParametri(parametri)) >=
                   periodo(anno, fnPrimoMeseTrimestre(trimestre))
               ? 1
               : 0;
}

// "After the quarter" is the same as "from the next one on". For 2019 and quarter 1 it is true
// from April 2019; for quarter 4 the next one starts at month 13, that is January 2020.
int fnPeriodoDopoTrimestre(const char* parametri, int anno, int trimestre) {
    return fnPeriodoDaTrimestre(parametri, anno, trimestre + 1);
}

// The end month is included, and the payslip's own period is compared, not the declaration's. An
// end with both year and month at zero means no end; an end of June 2013 still admits a June
// payslip and refuses July.
bool fnIsFlagSupplementareInVigore(const char* busta, const char* supplementare) {
    if (carattere(supplementare, da::DA_RECUPERO_FONDO) != 'S') return false;
    const int annoFine = pds::intero(supplementare, da::DA_ANNO_FINE_LUGLIO_2013);
    const int meseFine = pds::intero(supplementare, da::DA_MESE_FINE_LUGLIO_2013);
    if (annoFine == 0 && meseFine == 0) return true;
    return periodo(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE)) <=
           periodo(annoFine, meseFine);
}

// Looks among the worker record's stored elements for one this element can join. It returns that
// element's number with `unito` at 1, or the next free number with `unito` at 0; on a join
// `elemento` is overwritten. The fields compared below must already be filled in by the caller.
int fnNumeroElementoDmag(const char* parametri, const char* /*azienda*/, char* elemento,
                         const char* busta, int* unito) {
    *unito = 0;
    isam::ArchivioAperto archivio(percorsoArchivioLav(aziendaParametri(parametri), "exdmag"), 'r',
                                  'm');
    // If the archive cannot be opened there is nothing to join, and the element takes number 1.
    if (!archivio) return 1;
    const auto lunghezza = static_cast<std::size_t>(archivio.lunghezzaRecord());
    std::vector<char> r(std::max<std::size_t>(lunghezza, LUNGHEZZA_ELEMENTO_DMAG), '\0');
    for (const pds::Campo* c : CHIAVE_ELEMENTO)
        pds::copia(r.data(), elemento, *c);
    // Starting from number 1 makes the scan meet the worker record's elements from the first; the
    // caller's own number is not used.
    pds::setIntero(r.data(), ex::EXD_PROGRESSIVO_2, 1);
    const std::span<char> record(r.data(), lunghezza);
    (void)busta;
    int ultimo = 0;
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        const char* e = elemento;
        const char* x = r.data();
        auto uguale = [&](const pds::Campo& campo) {
            return pds::testo(e, campo) == pds::testo(x, campo);
        };
        // The element number is the last key field and is left out of the comparison: the scan
        // ends at the first record of another period, position, worker or worker record.
        if (!std::all_of(std::begin(CHIAVE_ELEMENTO), std::end(CHIAVE_ELEMENTO) - 1,
                         [&](const pds::Campo* c) { return uguale(*c); }))
            break;
        ultimo = pds::intero(x, ex::EXD_PROGRESSIVO_2);
        // A stored row with no letter, contract type or zone is taken as a free place, and its
        // number is used again.
        const bool vuota = !impostato(x, ex::EXD_LETTERA) && !impostato(x, ex::DMAGR_TIPCONTRC) &&
                           !impostato(x, ex::DMAGR_ZONAT);
        // Every field here must agree, so a change of level, zone or hiring date during the month
        // gives separate elements. Type "Y" also compares the contribution code, since elements
        // with different codes cannot share one row.
        const bool stessa = uguale(ex::EXD_LETTERA) &&
                            (carattere(e, ex::EXD_LETTERA) != 'Y' || uguale(ex::DMAGR_CODAGIO)) &&
                            uguale(ex::DMAGR_DASS) && uguale(ex::DMAGR_TIPCONTRC) &&
                            uguale(ex::DMAGR_PARTTIME) && uguale(ex::DMAGR_AREA) &&
                            uguale(ex::DMAGR_LIV) && uguale(ex::DMAGR_ZONAT) &&
                            uguale(ex::DMAGR_FLAG_BUSTA) && uguale(ex::DMAGR_TIPO_LAVORO);
        if (stessa || vuota) {
            // The stored record replaces the caller's buffer, so the amounts added afterwards fall
            // on the stored totals. Whatever must survive a join has to be set after this call.
            std::memcpy(elemento, r.data(),
                        std::min<std::size_t>(lunghezza, LUNGHEZZA_ELEMENTO_DMAG));
            *unito = 1;
            return ultimo;
        }
    }
    // Keys are read in ascending order, so `ultimo` is the highest number met: after 1, 2 and 3
    // without a match the new element is 4, and with no elements at all it is 1.
    return ultimo + 1;
}

// Adds pay, days and hours according to the element type. `paga` is normally the amount to add,
// but for type "O" it is the amount to take off the payslip's contribution base.
void sbAccumulaImportiElementoDmag(char* elemento, const char* busta, char partTimeBusta,
                                   char partTimeElemento, char tipo, Dec paga, Dec giorni,
                                   const Dec* ore, Dec ulteriore, Dec ulterioriGiorni,
                                   const char* dipendente, const char* /*azienda*/, int unito,
                                   int flagImporti, const char* datiS, const char* /*parametri*/) {
    // A new element starts from a model that may carry amounts, so these totals are cleared; a
    // joined one must keep them.
    if (unito == 0)
        for (const pds::Campo* c :
             {&ex::DMAGR_GIORNI, &ex::DMAGR_ORE_INTERE, &ex::DMAGR_RETRIB, &ex::DMAGR_ORE_DECIMALI})
            pds::setDec(elemento, *c, Dec());
    // Many types add their pay only under this condition, whereas "Q" and the group "EFGHKUWXZ"
    // add it regardless.
    const bool pagabile = carattere(busta, bu::BU_FLAG_RETRIBUZIONE) == 'N' || partTimeBusta == '3';
    const bool bustaBase = carattere(busta, bu::BU_GENERE) == 'B';
    // Despite its parameter name, for types "O" and "Q" this quantity is handled as days. A null
    // pointer counts as zero.
    Dec terza = ore != nullptr ? *ore : Dec();

    if (tipo == 'A') {
        aggiungi(elemento, ex::DMAGR_GIORNI, giorni);
        if (pagabile) aggiungi(elemento, ex::DMAGR_RETRIB, paga);
    } else if (tipo == 'O' && partTimeElemento == '7') {
        if (pagabile) aggiungi(elemento, ex::DMAGR_RETRIB, paga);
    } else if (tipo == 'O') {
        // Ordinary pay is what remains of the contribution base: 1000 less 150 already given to
        // other elements, plus 40 further pay, makes 890. A negative result becomes zero, so it
        // cannot reduce a joined element.
        paga = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) - paga + ulteriore;
        giorni += ulterioriGiorni;
        if (paga.segno() < 0) paga = Dec();
        bool escludi = false;
        // With the flag at zero, the qualification of the pay-item record can exclude the pay. If
        // the record or the qualification cannot be read, nothing is excluded.
        if (flagImporti == 0) {
            std::vector<char> causali(LUNGHEZZA_BUFFER_TABELLA * 2, '\0');
            if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 1) == 0) {
                const int chiave = pds::intero(causali.data(), pds::cbuste::CB_CHIAVE_QUALIFICA);
                char codice[3];
                if (chiave != 0 && codiceQualifica(QUALIFICHE_PAG, chiave, codice)) {
                    const std::string_view c(codice, 3);
                    escludi = c == "020" || c == "021" || c == "014" || c == "038";
                }
            }
        }
        if (pagabile && !escludi) aggiungi(elemento, ex::DMAGR_RETRIB, paga);
    } else if (tipo == 'Q') {
        // The further days are only put aside here; they reach the element in the "O" and "Q"
        // block below, on a base payslip.
        giorni += ulterioriGiorni;
        aggiungi(elemento, ex::DMAGR_RETRIB, paga);
    } else if (in(tipo, "EFGHKUWXZ")) {
        aggiungi(elemento, ex::DMAGR_RETRIB, paga);
    } else {
        if (pagabile) aggiungi(elemento, ex::DMAGR_RETRIB, paga);
        // The days of other elements count on a base payslip, and always for the CIG supplement.
        if (!giorni.zero() && (bustaBase || tipo == 'P'))
            aggiungi(elemento, ex::DMAGR_GIORNI, giorni);
    }

    // Days of "O" and "Q" are settled here, after the pay. On an additional payslip no days are
    // added, which keeps those of the base payslip from counting twice.
    if (tipo == 'O' || tipo == 'Q') {
        if (carattere(dipendente, dp::DIP_FLAG_1617) == 'S' && tipo == 'O' && datiS != nullptr)
            aggiungi(elemento, ex::DMAGR_RETRIB,
                     -pds::dec(datiS, pds::sbuste::SB_IMPONIBILE_SGRAVATO));
        if (bustaBase) {
            // For example, 20 payslip days and 1 further day with a third quantity of 3 leave 21 -
            // 3 = 18 in the days field and 3 in the field of their own. Part-time '7' takes
            // neither the payslip's days nor this split.
            if (partTimeElemento != '7') giorni += Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
            if (partTimeElemento != '7' && !terza.zero()) {
                aggiungi(elemento, ex::DMAGR_GIORNI, -terza);
                aggiungi(elemento, ex::DMAGR_TERZA_QUANTITA, terza);
            }
            aggiungi(elemento, ex::DMAGR_GIORNI, giorni);
        }
    }

    // Has to follow the additions above, because the hours are worked out from the element's
    // accumulated days and replace the previous ones.
    oreDaGiorni(elemento, busta, partTimeElemento, tipo, ore);
    // For part-time '3' the conversion above skips these types and would leave any hours already
    // in the element, so an OTI worker's are cleared here.
    if (carattere(elemento, ex::DMAGR_TIPO_LAVORO) == LAVORO_OTI && partTimeElemento == '3' &&
        in(tipo, "12BCDNRST")) {
        pds::setDec(elemento, ex::DMAGR_ORE_INTERE, Dec());
        pds::setDec(elemento, ex::DMAGR_ORE_DECIMALI, Dec());
    }
}

// Opens and closes the archive for each row, and the search for the next element opens it again by
// itself. If the opening fails the row is skipped without a message.
void sbScriviRigaExDmag(const char* parametri, const char* /*azienda*/, const char* elemento) {
    const int fd = fnApriArchivioLavAzienda(aziendaParametri(parametri), "exdmag", 'u', 'a');
    if (fd < 0) return;
    const std::string nome = percorsoArchivioLav(aziendaParametri(parametri), "exdmag");
    fnScriviRecord(fd, elemento, nome.c_str());
    isam::isamcl(fd);
}

// The order of the steps matters: first the fields that identify the element, then its number or
// join, then amounts and lost pay, last the rows. `elemento` is changed throughout and may come
// back holding the stored record.
void sbScriviElementoRetributivoDmag(char* elemento, char partTimeBusta, char partTimeElemento,
                                     char tipo, Dec paga, Dec giorni, const Dec* ore, Dec ulteriore,
                                     Dec ulterioriGiorni, const char* parametri, const char* busta,
                                     const char* dipendente, const char* supplementare,
                                     const char* azienda, int flagImporti,
                                     const char* eventoFigurativo, const char* datiS) {
    // For some types this argument does not end up as days: "G" and "Z" may store it as the
    // further amount, and "J" multiplies it by the daily pay.
    const Dec giorniRicevuti = giorni;
    // Without the payslip's additional data the element is given up here, before any field is
    // changed.
    std::vector<char> altriDati(LUNGHEZZA_BUFFER_TABELLA * 2, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), lf::MODO_LEGGI, 1) != 0) return;
    const int azienda_ = aziendaParametri(parametri);

    pds::setIntero(elemento, ex::DMAGR_CODDIP, pds::intero(busta, bu::BU_DIPENDENTE));

    const std::string_view zona = pds::testo(busta, ba::BA_ZONA_TARIFFARIA);
    // The code is copied even when it is not one of the five expected; an unexpected one only
    // produces a message, and the element goes on.
    std::memcpy(pds::posto(elemento, ex::DMAGR_ZONAT), zona.data(), ex::DMAGR_ZONAT.lunghezza);
    if (zona != "1 " && zona != "2 " && zona != "3 " && zona != "4 " && zona != "5 " &&
        messaggioZona == 0) {
        messaggioZona = 1;
        char testo[384];
        std::snprintf(testo, sizeof testo,
                      "%s\nE' stata indicata come zona tariffaria il codice %2.2s. Tale codice non "
                      "\xe8 previsto nelle specifiche tecniche Uniemens.",
                      intestazione(busta, dipendente).c_str(), zona.data());
        fnScriviMessaggioReport(azienda_, testo);
    }

    imposta(elemento, ex::DMAGR_PT_BUSTA, partTimeBusta);
    // With no qualification, or one missing from the table, the contract type already in the
    // element stays.
    const int qualifica = pds::intero(busta, ba::BA_CHIAVE_QUALIFICA);
    if (qualifica != 0)
        codiceQualifica(QUALIFICHE_LAV, qualifica, pds::posto(elemento, ex::DMAGR_TIPCONTRC));

    // The category is trimmed and brought to two digits, so "5" padded with blanks becomes "05".
    if (impostato(dipendente, dp::DIP_CATEGORIA_AGRICOLA)) {
        std::string c(pds::testo(dipendente, dp::DIP_CATEGORIA_AGRICOLA));
        c.erase(c.find_last_not_of(std::string_view(" \0", 2)) + 1);
        c.erase(0, c.find_first_not_of(' '));
        if (c.size() == 1) c.insert(0, 1, '0');
        std::memcpy(pds::posto(elemento, ex::DMAGR_CATE), c.data(), ex::DMAGR_CATE.lunghezza);
    }

    imposta(elemento, ex::DMAGR_FLAG_DIP_1874, carattere(dipendente, dp::DIP_FLAG_1874));
    imposta(elemento, ex::DMAGR_FLAG_DIP_1948, carattere(dipendente, dp::DIP_FLAG_1948));
    imposta(elemento, ex::DMAGR_FLAG_SUPPL_1620, carattere(supplementare, da::DA_FLAG_1620));
    if (in(tipo, "12ABCDHIKNRST")) imposta(elemento, ex::DMAGR_ANTICIPAZ, 'S');
    // The letter is part of the comparison with stored elements, so it must be set before the
    // number is looked for.
    imposta(elemento, ex::EXD_LETTERA, tipo);

    // Grade and level come from the same source. When the payslip has a grade but no level, the
    // master's level is not used, as it could belong to another grade.
    if (impostato(busta, bu::BU_GRADO)) {
        imposta(elemento, ex::DMAGR_AREA, areaDaGrado(pds::posto(busta, bu::BU_GRADO)));
        if (impostato(busta, bu::BU_LIVELLO_AGRICOLO))
            std::memcpy(pds::posto(elemento, ex::DMAGR_LIV),
                        pds::posto(busta, bu::BU_LIVELLO_AGRICOLO), ex::DMAGR_LIV.lunghezza);
    } else {
        if (impostato(dipendente, dp::DIP_GRADO))
            imposta(elemento, ex::DMAGR_AREA, areaDaGrado(pds::posto(dipendente, dp::DIP_GRADO)));
        if (impostato(dipendente, dp::DIP_LIVELLO_171))
            std::memcpy(pds::posto(elemento, ex::DMAGR_LIV),
                        pds::posto(dipendente, dp::DIP_LIVELLO_171), ex::DMAGR_LIV.lunghezza);
    }

    imposta(elemento, ex::DMAGR_FLAG_BUSTA, carattere(busta, bu::BU_FLAG_RETRIBUZIONE));
    // Type "X" keeps the part-time code already in the buffer. Type "Y" gets a blank, so its
    // elements can join whatever the part-time.
    if (tipo != 'X') imposta(elemento, ex::DMAGR_PARTTIME, tipo == 'Y' ? ' ' : partTimeElemento);

    std::memcpy(pds::posto(elemento, ex::DMAGR_CODCOM), pds::posto(busta, bu::BU_COMUNE),
                ex::DMAGR_CODCOM.lunghezza);
    // The ISTAT code is written straight into the element; if the municipality is not found the
    // field keeps its value.
    fnLeggiCodiceIstatComune(pds::posto(busta, bu::BU_COMUNE),
                             pds::posto(elemento, ex::DMAGR_ISTAT));

    if (tipo == 'Y') {
        // The payslip's ASpI and dismissal-contribution items ("CORRIN") decide A1 and A2.
        char aspi[7], lice[7];
        // The totals travel as packed 7-byte decimals, so they are set to a valid zero before the
        // call.
        Dec().salva(aspi, 7);
        Dec().salva(lice, 7);
        sbTotaliCausaliAspiLice(busta, aspi, lice);
        // Must come before the numbering, which keeps type "Y" elements with different codes
        // apart.
        codiceAgevolazione(elemento, busta, supplementare, Dec::carica(aspi, 7),
                           Dec::carica(lice, 7));
    }

    int unito = 0;
    // From here on `elemento` may be the stored record, so the amounts and flags below are set
    // after it and not before.
    const int numero = fnNumeroElementoDmag(parametri, azienda, elemento, busta, &unito);
    pds::setIntero(elemento, ex::EXD_PROGRESSIVO_2, numero);

    if (pds::intero(altriDati.data(), pds::abuste::AB_AZIENDA_CONGIUNTA) != 0 && tipo == 'F')
        std::memcpy(pds::posto(elemento, ex::DMAGR_ULTERIORE),
                    pds::posto(supplementare, da::DA_IMPORTO_606), ex::DMAGR_ULTERIORE.lunghezza);

    // True from April 2019, the first month after the first quarter.
    const bool da2019 = fnPeriodoDopoTrimestre(parametri, 2019, 1) == 1;
    pds::setDec(elemento, ex::DMAGR_NMC, Dec());
    if (da2019 && carattere(elemento, ex::DMAGR_TIPO_LAVORO) == LAVORO_OTI && tipo == 'O') {
        // Twelve plus one for each further monthly pay flagged in the master: thirteenth and
        // fourteenth give 14. All four would give 16, which is held to 15.
        int mensilita = 12;
        for (const pds::Campo* c : DIP_MENSILITA)
            if (carattere(dipendente, *c) == 'S') ++mensilita;
        pds::setDec(elemento, ex::DMAGR_NMC, Dec::daIntero(std::min(mensilita, 15)));
    }
    if (tipo == 'G' || tipo == 'Z') {
        // The supplementary record's amount prevails; when it is zero the value passed as days
        // takes its place.
        const Dec s = pds::dec(supplementare, da::DA_IMPORTO_606);
        pds::setDec(elemento, ex::DMAGR_ULTERIORE, s.zero() ? giorniRicevuti : s);
    }

    sbAccumulaImportiElementoDmag(elemento, busta, partTimeBusta, partTimeElemento, tipo, paga,
                                  giorni, ore, ulteriore, ulterioriGiorni, dipendente, azienda,
                                  unito, flagImporti, datiS, parametri);
    // The element's theoretical daily pay (and an assisted part-time's lost days and pay).
    char teoricaGiornaliera[campi::LUNGHEZZA_DECIMALE_CAMPO];
    // Comes after the amounts have been added and before the lost pay, whose valuation receives
    // the daily figure produced here.
    sbRetribuzioneTeoricaDmag(elemento, busta, dipendente, supplementare, azienda, parametri,
                              partTimeElemento, teoricaGiornaliera, &messaggioRetribuzione);

    pds::setDec(elemento, ex::DMAGR_RETEGI12, Dec());
    // Lost pay of the element: valued with the figurative event when a cell is given, which also
    // fills the figurative-event row to be written beside the element.
    std::vector<char> evento(LUNGHEZZA_ELEMENTO_DMAG, '\0');
    bool eventoDaScrivere = false;
    Dec perduta;
    // If the row cannot be cleared, or no cell is given, the lost pay stays zero and no event is
    // prepared at this point.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(evento.data(), LUNGHEZZA_ELEMENTO_DMAG,
                                                   LAYOUT_EVENTO_FIGURATIVO) == 0 &&
        eventoFigurativo != nullptr) {
        namespace ce = pds::cella_evento_dmag;
        // The cell's packed fields are unpacked for the valuation; hours come from the caller's
        // quantity, zero when it is null.
        CellaEventoFigurativo cella;
        cella.importo = pds::dec(eventoFigurativo, ce::CE_IMPORTO);
        cella.giorni = Dec::daIntero(pds::intero(eventoFigurativo, ce::CE_GIORNI));
        cella.ore = ore != nullptr ? *ore : Dec();
        cella.dal = pds::data(eventoFigurativo, ce::CE_DATA_DAL);
        cella.al = pds::data(eventoFigurativo, ce::CE_DATA_AL);
        sbRetribuzionePersaDmag(elemento, cella, teoricaGiornaliera, dipendente, azienda,
                                parametri, evento.data(), paga, &perduta, &eventoDaScrivere,
                                &messaggioRetribuzione);
    }
    // Type "3" adds its lost pay to what the element holds, while the others replace it. Type "J"
    // does not use the event: 3 days at a daily pay of 80 give 240.
    if (tipo == '3')
        aggiungi(elemento, ex::DMAGR_RETRPERS, perduta);
    else if (tipo == 'J')
        pds::setDec(elemento, ex::DMAGR_RETRPERS,
                    pds::dec(busta, bu::BU_PAGA_GIORNALIERA) * giorniRicevuti);
    else
        pds::setDec(elemento, ex::DMAGR_RETRPERS, perduta);

    // A CISOA element needs its authorised event with ticket and authorisation number.
    if (tipo == 'C') {
        // A result of 0 drops the element silently and -1 drops it with a message. Neither the
        // event nor the element has been written yet, so nothing has to be undone.
        const int esito =
            fnElementoCisoaDmag(evento.data(), busta, dipendente, azienda, parametri,
                                pds::intero(parametri, pds::parametri::PAR_CAUSALE_EVENTO_DMAG));
        if (esito == 0) return;
        if (esito == -1) {
            char testo[384];
            std::snprintf(testo, sizeof testo,
                          "%s\nL'elemento 'C' di %2.2d/%4.4d \xe8 stato scartato perch\xe8 i "
                          "relativi Ticket CISOA e Num.Aut.CISOA non risultano valorizzati",
                          intestazione(busta, dipendente).c_str(), meseParametri(parametri),
                          annoParametri(parametri));
            fnScriviMessaggioReport(azienda_, testo);
            return;
        }
        // The row must be written even if the lost pay valuation above did not ask for it.
        eventoDaScrivere = true;
    }

    // Reset first, because a joined element brings back the flags stored with it.
    imposta(elemento, ex::DMAGR_FLAG_OTI_684, 'N');
    imposta(elemento, ex::DMAGR_ASSLAVGOR, 'N');
    imposta(elemento, ex::DMAGR_INCASSGIO, 'N');
    const char lavoro = carattere(elemento, ex::DMAGR_TIPO_LAVORO);
    if (lavoro == LAVORO_OTD || lavoro == LAVORO_OTI) {
        if (partTimeElemento == '7') imposta(elemento, ex::DMAGR_ASSLAVGOR, 'S');
        // The code is read from the element after the join, so it may be the one of the stored
        // record.
        const std::string_view codice = pds::testo(elemento, ex::DMAGR_CODAGIO);
        if (codice == "B1" || codice == "B2" || codice == "B3")
            imposta(elemento, ex::DMAGR_INCASSGIO, 'S');
    }
    // Applies to OTI workers alone; for OTD the flag keeps the 'N' set above.
    if (lavoro == LAVORO_OTI) {
        const int c = pds::intero(dipendente, dp::DIP_CODICE_684);
        if (c == 101 || c == 102 || c == 103) imposta(elemento, ex::DMAGR_FLAG_OTI_684, 'S');
    }
    // Before April 2019 the field is left blank, not 'N'.
    imposta(elemento, ex::DMAGR_FLAG_SUPPL_2041,
            da2019 ? carattere(supplementare, da::DA_FLAG_2041) : ' ');

    if (eventoDaScrivere) {
        // From October 2019 the event's daily lost pay is written as zero, whatever the valuation
        // put there.
        if (fnPeriodoDopoTrimestre(parametri, 2019, 3) == 1)
            pds::setDec(evento.data(), pds::dmag_evf::EVF_RETRPERSGG, Dec());
        // The event receives the element as well, so this call needs the final element number,
        // assigned above.
        fnAggiungiEventoFigurativoDmag(azienda_, elemento, evento.data());
    }
    // Last step: the row must carry the amounts and flags settled above, and the next element's
    // search reads it back from the archive.
    sbScriviRigaExDmag(parametri, azienda, elemento);
}

}  // namespace kal::filing
