/*
 * Computes the hours an intermittent worker did in the six months before the declaration month as
 * a percentage of the full-time hours of the months worked. For each month the payslips are read
 * in key order, filtered by qualification and contribution type, and their hours gathered in a
 * month total; a month with hours adds its total to the hours and one month of full-time hours to
 * the divisor. The result field doubles as a status: -1 for a worker the ratio does not concern, 0
 * when there is nothing to compute.
 */
#include "filing_engine/employees/percentuale_orario_semestre.hpp"

#include <fmt/format.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/ripresa_orario.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace tq = pds::tabqu;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int MESI_SEMESTRE = 6;
// The contribution type read from the payslip's new-adjustment data of the company's folder.
constexpr int TIPO_CONTRIBUZIONE_DITTA = 2;

// Just the first two characters are compared, so `codice` may point into a record and needs no
// terminator.
bool traCodici(const char* codice, std::initializer_list<const char*> codici) {
    for (const char* c : codici)
        if (std::memcmp(codice, c, 2) == 0) return true;
    return false;
}

bool intermittente(const char* tipo) {
    return traCodici(tipo, {"H0", "H1", "G0", "G1"});
}

// 1 when the base payslip's hours count in the ratio.
bool bustaConteggiata(const char* busta, int azienda) {
    std::vector<char> qualifica(LUNGHEZZA_RECORD, ' ');
    // A payslip whose qualification cannot be read is left out, as is one whose contribution type
    // cannot be read below.
    if (fnLeggiQualificaPeriodo(busta, nullptr, qualifica.data()) <= 0) return false;
    char tipo[2] = {' ', ' '};
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, TIPO_CONTRIBUZIONE_DITTA, tipo, azienda, 0,
                                                 0) != 1)
        return false;
    if (pds::inizia(qualifica.data(), tq::TQ_70, "C1") ||
        pds::inizia(qualifica.data(), tq::TQ_70, "C2"))
        return false;
    const char tipoLavoratore = pds::lettera(qualifica.data(), tq::TQ_TIPO_LAVORATORE);
    if (tipoLavoratore == 'Z') return false;
    // From 2016 worker type '5' counts whatever its contribution type, so this test must come
    // before the list. The exclusions above still win over it.
    if (tipoLavoratore == '5' && pds::intero(busta, bu::BU_ANNO) >= 2016) return true;
    // The list names the types that do not count: a payslip of type "A0" is dropped, one of type
    // "H0" is kept.
    return !traCodici(tipo, {"A0", "B1", "B2", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2",
                             "D3", "D4", "E1", "E2", "E3", "E4", "F1", "F2", "F3", "F4"});
}

// The hours of one payslip: the resumption's when the company takes them from there (they
// replace what the month has so far), else the payslip's other data, added.
void oreBusta(const char* busta, const char* recordAzienda, int azienda, int dipendente,
              Dec& oreMese) {
    // With 'S' the resumption is the only source: a month without one adds nothing, and the
    // payslip's other data are not used in its place.
    if (pds::lettera(recordAzienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S') {
        std::vector<char> ripresa(static_cast<std::size_t>(pds::ripres::tracciato.lunghezza), '\0');
        fnLeggiRipres(dipendente, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                      ripresa.data());
        // The hours are assigned, not added, because the resumption is read by employee and month.
        // Two payslips of the same month read the same 80 hours, and the month must stay at 80,
        // not reach 160.
        if (pds::lettera(ripresa.data(), pds::ripres::RP_TIPO) == 'R')
            oreMese = pds::dec(ripresa.data(), pds::ripres::RP_ORE_LAVORATE);
        return;
    }
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(
            busta, altri.data(), labor::files::MODO_LEGGI, azienda, 0) == 0)
        oreMese += pds::dec(altri.data(), pds::abuste::AB_ORE_MESE);
}

}  // namespace

void sbPercentualeOrarioSemestre(const char* parametri, const char* recordAzienda,
                                 const char* dipendente, char* recordLavoratore) {
    pds::setDec(recordLavoratore, mt::MT_IMPORTO_TIPI_GH, Dec::daIntero(-1));
    if (!intermittente(pds::posto(recordLavoratore, mt::MT_TIPO_CONTRIBUZIONE))) return;
    // The field becomes 0 before the archive is opened, so an early return leaves an intermittent
    // worker at 0 and never at -1.
    pds::setDec(recordLavoratore, mt::MT_IMPORTO_TIPI_GH, Dec{});

    const int azienda = aziendaParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const Dec orePieno = pds::dec(dipendente, pds::dip::DIP_ORE_TEMPO_PIENO);
    // The window opens six months back. For March 2024, 3 - 6 = -3 becomes month 9 of 2023, so
    // September to February are read; for July 2024 the result is 1, and January to June need no
    // change of year.
    int anno = annoParametri(parametri), mese = meseParametri(parametri) - MESI_SEMESTRE;
    if (mese < 1) {
        mese += 12;
        --anno;
    }
    Dec ore, divisore;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    for (int i = 0; i < MESI_SEMESTRE; ++i) {
        Dec oreMese;
        // The key is rebuilt for each month because the reads leave the last payslip in the same
        // buffer. The blank and the 0 at its end make the read start at the month's first payslip.
        impostaChiaveBusta(r.data(), anno, numero, mese, ' ', 0);
        for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
            // Payslips come in key order, so the first one of another type, year, employee or
            // month ends this month's group.
            if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
                pds::intero(r.data(), bu::BU_ANNO) != anno ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != numero ||
                pds::intero(r.data(), bu::BU_MESE) != mese)
                break;
            // Payslips of other kinds may lie between the base ones, so they are passed over
            // without ending the month.
            if (pds::lettera(r.data(), bu::BU_GENERE) != 'B') continue;
            if (!bustaConteggiata(r.data(), azienda)) continue;
            oreBusta(r.data(), recordAzienda, azienda, numero, oreMese);
        }
        // A month without counted hours stays out of the divisor too; otherwise idle months would
        // lower the ratio.
        if (!oreMese.zero()) {
            ore += oreMese;
            divisore += orePieno;
        }
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
    // An employee without full-time hours has no ratio to give: it stays 0.
    if (ore.zero() || divisore.zero()) return;
    // The quotient is rounded before the multiplication, so the result is a whole percentage. Four
    // worked months at 160 full-time hours give a divisor of 640; 300 hours over 640 is 0.46875,
    // rounded to 0.47 and stored as 47.
    pds::setDec(recordLavoratore, mt::MT_IMPORTO_TIPI_GH,
                Dec::dividi(ore, divisore).arrotondato(2) * Dec::daIntero(100));
}

int fnImpostaImportoTipiGH(const char* parametri, const char* recordAzienda, const char* dipendente,
                           char* recordLavoratore) {
    // The ratio's routine sets -1 itself, and 0 before the computation for the four types.
    sbPercentualeOrarioSemestre(parametri, recordAzienda, dipendente, recordLavoratore);
    return 0;
}

}  // namespace kal::filing
