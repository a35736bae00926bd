/*
 * Walks the month's payslips and visits the CIG event rows of each one twice: the first visit
 * counts the fund rows, the second values them. The count has to come first, because the second
 * visit recognises the last row by it and gives that row the remainder. Both visits share a
 * RigheFondo made anew for each payslip, into which the running total is put before the second
 * visit and from which it is taken back after it. With several rows, the days of all but the last
 * are weighed by the attendance sheet, compared with the timetable's hours.
 */
#include "filing_engine/calendar/importo_evento_fondo.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace eb = pds::evcigbs;
namespace pr = pds::pres;

// Decimals are saved with this length into the 7-byte fields residuo and importo of RigheFondo, so
// the two sizes must agree.
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
// Days a month's amount is shared over when the fund rate is not known.
constexpr int GIORNI_MESE_FONDO = 26;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int SLOT_PRESENZE = pr::PR_EVENTO.ripetizioni;

bool tipoFondo(int tipo) {
    return std::find(std::begin(TIPI_RIGA_FONDO), std::end(TIPI_RIGA_FONDO), tipo) !=
           std::end(TIPI_RIGA_FONDO);
}

// The rounding works on a stored field, not on a Dec, so the value is saved, rounded in place by
// the run's euro setting and loaded again.
Dec arrotondato(Dec valore) {
    char campo[LD];
    valore.salva(campo, LD);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return Dec::carica(campo, LD);
}

// 1 when the event definition names a pay item of a fund-CIG class or "SOLFIG".
bool eventoFondo(const char* evento) {
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    // The six pay items of the event definition: the one at 41 and five more.
    namespace ev = pds::eventi;
    // The bound is inclusive because index 0 stands for the single field and 1 onwards for the
    // repeated one, read at i - 1.
    for (int i = 0; i <= ev::EV_CAUSALI.ripetizioni; ++i) {
        const int codice = i == 0 ? pds::intero(evento, ev::EV_CAUSALE)
                                  : pds::intero(evento, ev::EV_CAUSALI, i - 1);
        if (codice == 0 ||
            labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) != 1)
            continue;
        // The class is taken as exactly six bytes. Three of the names are compared on the first
        // five, so their sixth character may be anything, while "SOLFIG" must match in full.
        const std::string_view classe(pds::posto(causa.data(), pds::causa::CA_CLASSE), 6);
        const std::string_view cinque = classe.substr(0, 5);
        if (cinque == "CIGFI" || cinque == "CGSFI" || cinque == "CGDFI" || classe == "SOLFIG")
            return true;
    }
    return false;
}

}  // namespace

int fnVisitaRigheEvCigBs(const char* percorso, const char* busta, VisitatoreRigaEvCigBs visitatore,
                         void* dati) {
    // Missing arguments answer -1 too, like an archive that does not open; a payslip without rows
    // answers 0.
    if (percorso == nullptr || busta == nullptr) return -1;
    isam::ArchivioAperto righe(percorso, 'r', 'm');
    if (!righe) return -1;
    std::vector<char> r(static_cast<std::size_t>(righe.lunghezzaRecord()), 0);
    *pds::posto(r.data(), eb::EB_TIPO) = 'A';
    // A row shares bytes 1 to 9 of its key with the payslip; byte 0 is the record type and
    // differs, so it is set apart. The rest of the key stays zero, which starts the reading at the
    // payslip's first row.
    std::memcpy(r.data() + 1, busta + 1, LUNGHEZZA_CHIAVE_BUSTA - 1);
    for (int rc = righe.leggiDaChiave(r); rc == 0; rc = righe.leggiSuccessivo(r)) {
        if (*pds::posto(r.data(), eb::EB_TIPO) != 'A' ||
            std::memcmp(r.data() + 1, busta + 1, LUNGHEZZA_CHIAVE_BUSTA - 1) != 0)
            break;
        if (visitatore != nullptr && visitatore(r.data(), dati) == 2) break;
    }
    return 0;
}

int fnContaRigheFondo(const char* riga, void* dati) {
    auto& fondo = *static_cast<RigheFondo*>(dati);
    // Must apply the same type test as fnImportoRigaFondo, or contatore would not reach righe on
    // the last fund row.
    if (tipoFondo(pds::intero(riga, eb::EB_TIPO_CIG))) {
        ++fondo.righe;
        fondo.ultimoEvento = pds::intero(riga, eb::EB_EVENTO);
    }
    return 3;
}

int fnImportoRigaFondo(const char* riga, void* dati) {
    auto& fondo = *static_cast<RigheFondo*>(dati);
    if (!tipoFondo(pds::intero(riga, eb::EB_TIPO_CIG))) return 3;
    // Counted before any amount is worked out, and for rows of other events as well, since the
    // position among all the fund rows decides which one takes the remainder.
    ++fondo.contatore;
    const char* busta = fondo.busta;
    const int giorniFondo = pds::intero(busta, bu::BU_GIORNI_FONDO);
    if (giorniFondo == 0) return 3;
    const Dec mensile = pds::dec(busta, bu::BU_ANF_MENSILE);
    std::vector<char> sbuste(labor::files::LUNGHEZZA_RECORD_SBUSTE, 0);
    const bool daSbuste = labor::files::fnLAVAccessoDatiArchivioSBusteW32(
                              busta, sbuste.data(), labor::files::MODO_LEGGI_ESTESO, 0) == 0;
    // The extended payslip record gives the daily rate when it can be read; otherwise a monthly
    // amount of 1300 gives 1300 / 26 = 50 a day.
    const Dec tariffa = daSbuste ? pds::dec(sbuste.data(), pds::sbuste::SB_TARIFFA_FONDO)
                                 : Dec::dividi(mensile, Dec::daIntero(GIORNI_MESE_FONDO));
    Dec importo;
    if (fondo.righe == 1) {
        importo = arrotondato(tariffa * Dec::daIntero(giorniFondo));
        // A rate from the extended record is not derived from the monthly amount, so the product
        // can exceed it: 22 days at 50 make 1100, and a monthly amount of 1000 brings them down to
        // 1000.
        if (daSbuste) importo = std::min(importo, mensile);
    } else {
        // The first fund row loads the days to be shared; later rows find in the same field what
        // the earlier ones left.
        if (fondo.contatore == 1) Dec::daIntero(giorniFondo).salva(fondo.residuo, LD);
        Dec residuo = Dec::carica(fondo.residuo, LD);
        if (fondo.contatore < fondo.righe) {
            const int giorniRiga =
                fnGiorniFondoPresenze(fondo.dipendente, pds::posto(riga, eb::EB_DATA_INIZIO),
                                      pds::posto(riga, eb::EB_DATA_FINE));
            const int giorniPeriodo = pds::intero(busta, bu::BU_PERIODO_FINE) -
                                      pds::intero(busta, bu::BU_PERIODO_INIZIO) + 1;
            // For example, 10 fund days in a period of 30 days, with 12 full days on this row: 12
            // x 100 / 30 = 40 %, so the quota is 4 days. At a rate of 50 the row is worth 200 and
            // 6 days remain.
            const Dec percento =
                Dec::dividi(Dec::daIntero(100LL * giorniRiga), Dec::daIntero(giorniPeriodo));
            const Dec quota =
                Dec::dividi(Dec::daIntero(giorniFondo) * percento, Dec::daIntero(100));
            importo = arrotondato(tariffa * quota);
            residuo -= quota;
            residuo.salva(fondo.residuo, LD);
        } else {
            // The last row does not look at the attendance: with 6 days left at 50 it is worth
            // 300, so the quotas add up to the payslip's fund days.
            importo = arrotondato(tariffa * residuo);
        }
    }
    // The event is tested only here, after the remainder has been updated, because rows of other
    // events use up their share of the days too.
    if (pds::intero(riga, eb::EB_EVENTO) == fondo.evento && !importo.zero())
        (Dec::carica(fondo.importo, LD) + importo).salva(fondo.importo, LD);
    return 3;
}

int fnImportoEventoFondoBuste(const char* dipendente, int aziendaRighe, int anno, int mese,
                              int codiceDipendente, const char* evento, char* importo,
                              int soloConteggio) {
    // Cleared before the first exit, so every early return leaves a valid zero.
    Dec{}.salva(importo, LD);
    char percorso[300];
    if (fnPathArchivioEvCigBs(aziendaRighe, percorso, sizeof percorso) <= 0) return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    *pds::posto(r.data(), bu::BU_TIPO) = 'B';
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, codiceDipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    *pds::posto(r.data(), bu::BU_GENERE) = 'B';
    Dec totale;
    int righe = 0;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (*pds::posto(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != codiceDipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese)
            break;
        // Passed over rather than ending the loop, as the month is still the same and another
        // payslip of kind 'B' may follow.
        if (*pds::posto(r.data(), bu::BU_GENERE) != 'B') continue;
        RigheFondo fondo;
        fondo.dipendente = dipendente;
        fondo.busta = r.data();
        fondo.evento = pds::intero(evento, pds::evcig::EC_EVENTO);
        // The visits open the row archive through a handle of their own, so the position in
        // "buste" is not moved.
        if (fnVisitaRigheEvCigBs(percorso, r.data(), fnContaRigheFondo, &fondo) != 0) continue;
        righe += fondo.righe;
        if (fondo.righe == 0 || soloConteggio) continue;
        // Carries the total of the earlier payslips into this payslip's fresh RigheFondo; the
        // visit adds to it.
        totale.salva(fondo.importo, LD);
        fnVisitaRigheEvCigBs(percorso, r.data(), fnImportoRigaFondo, &fondo);
        totale = Dec::carica(fondo.importo, LD);
    }
    if (!soloConteggio) totale.salva(importo, LD);
    return righe;
}

// The timetable and the loop use the year and month of the first date, and the second date gives
// just its day number, so both must lie in one month.
int fnGiorniFondoPresenze(const char* dipendente, const char* primo, const char* ultimo) {
    const core::DataCivile dal = core::dataDaNumero(core::caricaInt32(primo));
    const core::DataCivile al = core::dataDaNumero(core::caricaInt32(ultimo));
    if (dal.anno == 0) return 0;
    std::vector<char> orario(LUNGHEZZA_ORARIO, 0);
    if (fnLeggiOrario(fnCodiceOrarioMese(dipendente, dal.anno, dal.mese), orario.data()) != 0)
        return 0;
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return 0;
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    // Opened once for the whole loop and passed on by handle; without it the count still goes on,
    // with NESSUN_ARCHIVIO_EVENTI.
    const int archivioEventi = eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI;
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    int giorni = 0;
    for (int g = dal.giorno; g <= al.giorno; ++g) {
        const int32_t giorno = core::numeroGiorno(dal.anno, dal.mese, g);
        if (giorno == 0) continue;
        // The buffer still holds the record of the day before, so it is cleared before the next
        // key is built.
        std::fill(r.begin(), r.end(), 0);
        *pds::posto(r.data(), pr::PR_TIPO) = 'A';
        pds::setIntero(r.data(), pr::PR_ANNO, dal.anno);
        pds::setIntero(r.data(), pr::PR_MESE, dal.mese);
        pds::setIntero(r.data(), pr::PR_GIORNO, g);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, numero);
        if (presenze.leggiEsatto(r) != 0) continue;
        // giornoSettimana counts from 1 and the timetable's slots from 0.
        const Dec oreOrario =
            pds::dec(orario.data(), pds::orari::OR_ORE_GIORNO, core::giornoSettimana(giorno) - 1);
        for (int s = 0; s < SLOT_PRESENZE; ++s) {
            char evento[LUNGHEZZA_EVENTO] = {};
            if (fnLeggiEvento(pds::intero(r.data(), pr::PR_EVENTO, s), archivioEventi, evento) != 1)
                continue;
            // The hours must be equal, not just present: 4 fund hours on an 8-hour day do not make
            // a full day.
            if (pds::dec(r.data(), pr::PR_ORE_EVENTO, s) != oreOrario || !eventoFondo(evento))
                continue;
            ++giorni;
            // One matching slot settles the day; going on could count it twice.
            break;
        }
    }
    return giorni;
}

}  // namespace kal::filing
