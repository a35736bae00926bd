/*
 * Answers small questions about an employee, an absence event or a payslip, mostly from the record
 * images passed in. Event codes go through leggiEvento, and where the linked pay item matters,
 * personalizzazioneCausaleEvento fetches its text for comparison with fixed lists. An event code
 * of 0 answers 0 without opening the archive; a failed event read is reported and answers 0 too,
 * so the result alone does not tell it from a plain no.
 */
#include "payslip_engine/contesto/servizi_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace tq = pds::tabqu;

// The texts of a failed event read: the opening and the reading failure.
struct TestiEvento {
    const char* apertura;
    const char* lettura;
};

// These texts serve as snprintf formats with a single int argument, so each must keep exactly one
// %d.
constexpr TestiEvento TESTI_EVENTO{"Errore <%d> in apertura archivio: /usr/pag/base/eventi",
                                   "Errore %d in lettura archivio: /usr/pag/base/eventi"};
constexpr TestiEvento TESTI_EVENTO_BREVI{"Errore <%d> in apertura archivio pag\\base\\eventi",
                                         "Errore <%d> in lettura archivio pag\\base\\eventi"};

// Reads event 'A' + code into `record`: true when read. Every failure is told through the
// engine's messages, so that a web process never waits on a box.
bool leggiEvento(int codice, std::vector<char>& record, const TestiEvento& testi) {
    char testo[160];
    isam::ArchivioAperto eventi(ARCHIVIO_EVENTI, 'r', 'm');
    if (!eventi) {
        std::snprintf(testo, sizeof testo, testi.apertura, eventi.errore());
        sbErroreBusta(99, testo);
        return false;
    }
    // Sized by the archive's own record length and zeroed, so that the type and code set below are
    // the only values in the image searched for.
    record.assign(static_cast<std::size_t>(eventi.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), ev::EV_TIPO, 'A');
    pds::setIntero(record.data(), ev::EV_CODICE, codice);
    const int esito = eventi.leggiEsatto(record);
    if (esito == 0) return true;
    // A missing event gets a text with the event's code; other failures show the archive's error
    // number.
    if (esito == isam::ENOREC) {
        std::snprintf(testo, sizeof testo,
                      "Attenzione !! Cod. Evento <%d> non e' piu' presente in archivio", codice);
    } else {
        std::snprintf(testo, sizeof testo, testi.lettura, esito);
    }
    sbErroreBusta(99, testo);
    return false;
}

// The personalisation of the event's linked pay item; empty when it has none.
std::string personalizzazioneCausaleEvento(const char* evento) {
    const int causale = pds::intero(evento, ev::EV_CAUSALE);
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    // Code 0 skips the lookup, and an item that does not exist gives the same empty answer. The
    // text is returned as a string of its own, since the buffer it was read from ends with this
    // function.
    if (causale == 0 || fnCausaleEsiste(causale, definizione.data()) == 0) return {};
    return std::string(pds::testo(definizione.data(), ca::CA_CLASSE));
}

bool iniziaCon(std::string_view testo, std::string_view prefisso) {
    return testo.substr(0, prefisso.size()) == prefisso;
}

}  // namespace

char fnTipoPartTimeBusta(const char* anagrafica, const char* nuovoConguaglio) {
    const char tipo = pds::lettera(nuovoConguaglio, ab::AB_TIPO_PART_TIME);
    // A zero byte counts as blank, so a new-adjustment record that was merely cleared leaves the
    // choice to the master.
    return tipo != ' ' && tipo != '\0' ? tipo : pds::lettera(anagrafica, dip::DIP_TIPO_ORARIO);
}

void sbTipoRapportoPartTime(const CalcoloBustaContext* ctx, char* lettera, char* tipo) {
    if (fnDipendenteConImportoFisso(ctx) == 1) {
        *lettera = 'P';
        *tipo = pds::lettera(ctx->anagraficaDipendente, dip::DIP_TIPO_ORARIO);
    } else {
        *lettera = 'F';
        *tipo = ' ';
    }
}

void sbCodiceSituazioneFamiliareMaster(const char* anagrafica, char* lettera) {
    // The seasonal flag is tested first: an employee with both flags set gets 'S', and 'I' is left
    // for one with neither.
    if (pds::lettera(anagrafica, dip::DIP_STAGIONALE) == 'S') {
        *lettera = 'S';
    } else if (pds::lettera(anagrafica, dip::DIP_TEMPO_DETERMINATO) == 'S') {
        *lettera = 'D';
    } else {
        *lettera = 'I';
    }
}

int fnIsPartTime(const char* anagrafica, const char* recordQualifica) {
    const std::string_view codice = pds::testo(recordQualifica, tq::TQ_70);
    const bool partTime = codice == "O2" || codice == "I2" ||
                          pds::lettera(anagrafica, dip::DIP_FLAG_PART_TIME) == 'S';
    // The code or the flag alone is not enough: with monthly hours of zero the answer is 0.
    return partTime && pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE) != core::Dec{} ? 1 : 0;
}

int fnEventoEquiparatoLavoro(int codice, char* evento) {
    if (codice == 0) return 0;
    std::vector<char> record;
    if (!leggiEvento(codice, record, TESTI_EVENTO)) return 0;
    // Copied before the class is judged, so the caller has the event even when the answer is 0.
    // The copy spans the archive's whole record length.
    if (evento != nullptr) std::memcpy(evento, record.data(), record.size());
    // Events of kind 'A' are judged by their class alone; the 'S' mark and the "T " value count
    // only for the other kinds.
    if (pds::lettera(record.data(), ev::EV_GENERE) == 'A') {
        static constexpr std::string_view classi[] = {"MAL", "MAO", "MAF", "MAS", "EMO", "RIE",
                                                      "RIS", "RIC", "INF", "MAP", "RIN"};
        const std::string_view classe = pds::testo(record.data(), ev::EV_MARCA);
        for (std::string_view c : classi)
            if (classe == c) return 1;
        return 0;
    }
    return pds::lettera(record.data(), ev::EV_122) == 'S' &&
                   pds::testo(record.data(), ev::EV_47) == "T "
               ? 1
               : 0;
}

int fnEventoCausaleEsclusa(int codice) {
    if (codice == 0) return 0;
    std::vector<char> record;
    if (!leggiEvento(codice, record, TESTI_EVENTO_BREVI)) return 0;
    const std::string personalizzazione = personalizzazioneCausaleEvento(record.data());
    if (personalizzazione.empty()) return 0;
    static constexpr std::string_view prefissi[] = {"CONOR", "CMCIN", "ALCIN", "DOSAN", "DOSAH"};
    static constexpr std::string_view codici[] = {"MCAREN", "HANDIC", "ASHAND", "FAHAN1",
                                                  "FAHAN2", "FIHAN1", "CDVVGG", "CDVVHH"};
    // The first list matches beginnings, the second whole texts: "CONOR" followed by other
    // characters is excluded, "HANDIC" followed by others is not.
    for (std::string_view p : prefissi)
        if (iniziaCon(personalizzazione, p)) return 1;
    for (std::string_view c : codici)
        if (personalizzazione == c) return 1;
    return 0;
}

int fnTipoCigCausaleEvento(const char* evento) {
    const std::string personalizzazione = personalizzazioneCausaleEvento(evento);
    if (personalizzazione.empty()) return 0;
    // No prefix tested here begins another, so the order of the tests does not change the result;
    // a shorter one such as "CIG" would have to come last.
    if (iniziaCon(personalizzazione, "CIGO")) return 1;
    if (iniziaCon(personalizzazione, "CIGS")) return 2;
    if (iniziaCon(personalizzazione, "CIGDE")) return 3;
    if (iniziaCon(personalizzazione, "ASSCI")) return 4;
    // The negative class lets a caller leave these out with a test for above zero, while a test
    // for nonzero still takes them in.
    if (iniziaCon(personalizzazione, "CIGFI") || iniziaCon(personalizzazione, "CGSFI") ||
        iniziaCon(personalizzazione, "CGDFI"))
        return -1;
    return 0;
}

int fnTipoCigEvento(int codice) {
    if (codice == 0) return 0;
    std::vector<char> record;
    if (!leggiEvento(codice, record, TESTI_EVENTO_BREVI)) return 0;
    return fnTipoCigCausaleEvento(record.data());
}

void sbRiportaGiorniSuRecordCompagno(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    if (busta == nullptr || ctx->datiSBuste == nullptr) return;
    if (pds::lettera(busta, pds::buste::BU_GENERE) != 'B') return;
    if (pds::lettera(ctx->datiSupplementariDipendente, pds::dipa::DA_COPIA_GIORNI_SBUSTE) != 'S')
        return;
    // Only the image held by the context changes; no archive is written here.
    pds::setIntero(ctx->datiSBuste, pds::sbuste::SB_GIORNI_LAVORATI,
                   pds::intero(busta, pds::buste::BU_GIORNI));
}

}  // namespace kal::payslip
