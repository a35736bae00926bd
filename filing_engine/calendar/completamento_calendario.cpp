/*
 * Checks whether the month before the declaration month holds events to declare and, if so, writes
 * one daily-calendar record for each qualifying day. Event rows and working days are both looked
 * up by the day's index in the history window, and days outside that window are passed over. A
 * record already stored for the day is the starting point, so new events go in after those it
 * holds. The coverage of a day can depend on the employee's attendance archive, which is searched
 * for a pay item whose class begins with a given prefix.
 */
#include "filing_engine/calendar/completamento_calendario.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/calendar/classi_evento_giorno.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/calendar/regola_giorno_lavorato.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;
namespace pr = pds::pres;

constexpr int LUNGHEZZA_GIORNO = cg::LUNGHEZZA_RECORD;
constexpr int LUNGHEZZA_CODICE = 3;
constexpr int SLOT_PRESENZE = 5;
constexpr int TABELLA_CAUSALI = 32;

// The month counts when a row holds an event that is not CIG, or a CIG event to declare.
bool meseDaDichiarare(const RigaEvento* righe, const char* parametri, int mese, int anno) {
    for (int g = 1; g <= fnGiorniMese(mese, anno); ++g) {
        const int k = fnIndiceGiornoFinestra(parametri, core::numeroGiorno(anno, mese, g));
        // Rows are indexed from 1 to GIORNI_FINESTRA, so a day outside the window has to be
        // dropped before its row is touched.
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        const RigaEvento& r = righe[k];
        if (!haTipiEvento(r)) continue;
        // One day is enough. An event outside CIG counts whatever its qualifiers, so a month can
        // pass here and still have days that the writing loop skips.
        if (fnIsClasseEventoCIG(r.tipiBassi, r.tipiAlti) != 1) return true;
        if (qualificatore(r, 1) || qualificatore(r, 5)) return true;
    }
    return false;
}

// The CONOR leave kinds that alone make a previous-month day a partly covered one.
bool soloCongedoConor(const RigaEvento& r) {
    // Kinds from 32 up sit in tipiAlti at bit kind minus 32: kind 34 is the value 4, kind 48 is
    // 65536. The test is for equality, so a row with 34 and 35 together (12) does not match, nor
    // does a row with a low kind as well.
    if (r.tipiBassi != 0) return false;
    for (int bit : {34, 35, 41, 42, 43, 44, 45, 46, 48})
        if (r.tipiAlti == 1u << (bit - 32)) return true;
    return false;
}

}  // namespace

int fnPresenzaConPersonalizzazione(int dipendente, const char* prefisso, const char* data) {
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    // The null test has to come before the strlen of the prefix further down.
    if (!presenze || prefisso == nullptr) return 0;
    const core::DataCivile giorno = core::dataDaNumero(core::caricaInt32(data));
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r.data(), pr::PR_ANNO, giorno.anno);
    pds::setIntero(r.data(), pr::PR_MESE, giorno.mese);
    pds::setIntero(r.data(), pr::PR_GIORNO, giorno.giorno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
    if (presenze.leggiEsatto(r) != 0) return 0;
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    const int archivioEventi = eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI;
    const std::size_t lunghezza = std::strlen(prefisso);
    for (int s = 0; s < SLOT_PRESENZE; ++s) {
        char evento[LUNGHEZZA_EVENTO] = {};
        const int codice = pds::intero(r.data(), pr::PR_EVENTO, s);
        // A zero or unreadable code moves on to the next slot rather than ending the search, so
        // gaps between the slots do no harm.
        if (codice == 0 || fnLeggiEvento(codice, archivioEventi, evento) != 1) continue;
        const int causale = pds::intero(evento, pds::eventi::EV_CAUSALE);
        std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
        if (causale == 0 ||
            labor::svc4::LeggiArchivioLire_Euro(causale, 0, TABELLA_CAUSALI, "/usr/pag/base/causa",
                                                causa.data(), 0) != 1)
            continue;
        // The length test keeps memcmp inside the class field, and a prefix longer than the field
        // cannot match. An empty prefix matches at the first slot whose pay item can be read.
        if (lunghezza <= static_cast<std::size_t>(pds::causa::CA_CLASSE.lunghezza) &&
            std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), prefisso, lunghezza) == 0)
            return 1;
    }
    return 0;
}

int fnCostruisciGiorniMesePrecedente(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                     const char* parametri, const char* mtele,
                                     const char* datiRetributivi, const char* azienda,
                                     const char* dipendente, const char* supplementare,
                                     const char* busta, int mese, int anno) {
    const bool spettacolo =
        fnIsTipoLavoratoreSportSpettacolo(mtele) == 1 && annoParametri(parametri) > 2014;
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_cg");
    isam::ArchivioAperto arc(percorso, 'u', 'a');
    // The archive is opened before the month is tested, so a failed open gives 1 even for a month
    // with nothing to declare.
    if (!arc) return 1;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 0);
    const bool conFondo =
        fnLeggiFondoSolidarieta(pds::intero(azienda, pds::ditte::DT_DITTA),
                                pds::intero(azienda, pds::ditte::DT_FONDO_SOLIDARIETA),
                                pds::intero(busta, pds::buste::BU_POSIZIONE_INPS), fondo.data(),
                                busta) == 1;
    if (!meseDaDichiarare(righe, parametri, mese, anno)) return 0;
    PeriodiCalendario p;
    sbPeriodiCalendario(parametri, azienda, busta, &p);
    const int numeroDipendente = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> giorno(LUNGHEZZA_GIORNO, 0);
    std::vector<char> registrato(LUNGHEZZA_GIORNO, 0);
    int settimana = 0;
    for (int gm = 1; gm <= fnGiorniMese(mese, anno); ++gm) {
        const int32_t g = core::numeroGiorno(anno, mese, gm);
        const int k = fnIndiceGiornoFinestra(parametri, g);
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        // The week changes on Mondays only and is carried to the following days. This has to stay
        // above the event filters: a Monday without events still sets the week for the days after
        // it.
        if (core::giornoSettimana(g) == 1)
            settimana = fnSettimanaConGiornoLavorabile(righe, tabella, parametri, p, g);
        const RigaEvento& r = righe[k];
        if (r.stato == GIORNO_NON_IN_FORZA || !haTipiEvento(r) || r.oreEvento.zero()) continue;
        if (!qualificatore(r, 1) && !qualificatore(r, 5) && !qualificatore(r, 7)) continue;
        std::fill(giorno.begin(), giorno.end(), '\0');
        if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(giorno.data(), LUNGHEZZA_GIORNO,
                                                       cg::tracciato.numeroLayout) != 0)
            continue;
        pds::setTesto(giorno.data(), cg::TCGTR_PER, "AP");
        // The key bytes of the pay-data element, from the month to the pay-data number.
        std::memcpy(pds::posto(giorno.data(), cg::TCGMESE),
                    pds::posto(datiRetributivi, cg::TCGMESE),
                    cg::TCGGIORNO.offset - cg::TCGMESE.offset);
        // The bytes copied above stop just before the day, which is set here. The copy relies on
        // both records keeping these fields at the same offsets, and the key has to be complete
        // before the exact read below.
        pds::setIntero(giorno.data(), cg::TCGGIORNO, gm);
        pds::setIntero(giorno.data(), cg::TCGANNORIF, anno);
        pds::setIntero(giorno.data(), cg::TCGMESERIF, mese);
        char data[4];
        // The date obtained here in its stored form is needed again for the attendance lookup of
        // the coverage.
        fnNomeGiornoSettimana(anno, mese, gm, data, pds::posto(giorno.data(), cg::TCGNOMEGIORNO),
                              cg::TCGNOMEGIORNO.lunghezza);
        // The read works on a copy, so when the day is not stored yet the freshly prepared record
        // stays as it is.
        registrato = giorno;
        if (arc.leggiEsatto(registrato) == 0) giorno = registrato;
        *pds::posto(giorno.data(), cg::TCGLAV) =
            fnGiornoLavorato(tabella[k], r, settimana,
                             *pds::posto(supplementare, pds::dipa::DA_LAVORATO_SENZA_ORE), -1);
        // A stored day with two or more filled slots keeps its events and coverage; only its
        // worked-day mark is renewed before it is written back.
        if (fnSlotPieniGiorno(giorno.data()) < 2) {
            for (int classe : ORDINE_CLASSI_CALENDARIO) {
                if (fnSlotPieniGiorno(giorno.data()) >= cg::NUMERO_EVENTI) break;
                // Qualifier 14 belongs to the row, not to the class, so such a day gets no event
                // code on any pass. Only a sports or entertainment worker from 2015 gets coverage
                // "0" for it.
                if (qualificatore(r, 14)) {
                    if (spettacolo) pds::setTesto(giorno.data(), cg::TCGTIPCOP, "0");
                    continue;
                }
                if (!tipoEvento(r, classe)) continue;
                if (!qualificatore(r, 1) && !qualificatore(r, 5) && !qualificatore(r, 7) &&
                    !qualificatore(r, 8))
                    continue;
                char codice[LUNGHEZZA_CODICE];
                // The code lookup takes the two halves of the type mask with a single bit set:
                // class 27 gives bassi 1 << 27 and alti 0, class 33 gives bassi 0 and alti 2.
                const uint32_t bassi = classe < 32 ? 1u << classe : 0;
                const uint32_t alti = classe < 32 ? 0 : 1u << (classe - 32);
                if (fnCodiceEventoGiornaliero(bassi, alti, codice) != 1) continue;
                // These codes replace the one just looked up, so a class without a daily code has
                // already been skipped and cannot get one here.
                if (classe == 27 && qualificatore(r, 8) && fnIsPeriodoDaMarzo2017(parametri) == 1)
                    std::memcpy(codice, "CSR", LUNGHEZZA_CODICE);
                else if (classe == 26 && qualificatore(r, 22))
                    std::memcpy(codice, "FDR", LUNGHEZZA_CODICE);
                if (conFondo && (classe == 32 || classe == 33)) {
                    const bool q23 = qualificatore(r, 23);
                    namespace fs = pds::fonsol;
                    // With a solidarity fund, classes 32 and 33 take their code from the fund's
                    // record instead, and qualifier 23 selects the MASSIMALE variant.
                    const pds::Campo& campo =
                        classe == 32 ? (q23 ? fs::FS_CODICE_AOR_MASSIMALE : fs::FS_CODICE_AOR)
                                     : (q23 ? fs::FS_CODICE_ASR_MASSIMALE : fs::FS_CODICE_ASR);
                    std::memcpy(codice, pds::posto(fondo.data(), campo), LUNGHEZZA_CODICE);
                }
                const int n = fnPrimoSlotLiberoGiorno(giorno.data());
                char* gg = giorno.data();
                std::memcpy(pds::posto(gg, cg::TCGEVECOD, n), codice, LUNGHEZZA_CODICE);
                // Hours are stored in hundredths: 7.5 hours go in as 750.
                pds::setDec(gg, cg::TCGEVEORE, r.oreEvento * core::Dec::daIntero(100), n);
                *pds::posto(gg, cg::TCGEVETIP, n) = r.tipoIdentificativo;
                std::memcpy(pds::posto(gg, cg::TCGEVEID, n), r.identificativo,
                            LUNGHEZZA_IDENTIFICATIVO);
                *pds::posto(gg, cg::TCGEVEPAGDIR, n) = r.flagIdentificativo;
                pds::setDec(gg, cg::TCGEVEIMP, r.importoOrario, n);
                if (qualificatore(r, 5) || qualificatore(r, 7)) {
                    // Types 28 and 30 give partial coverage at once. The attendance archive is
                    // opened only for a row with a single CONOR leave kind, because the tests stop
                    // at the first one that decides. A row with only qualifier 1 does not come
                    // here and keeps the coverage already in the record.
                    const bool parziale =
                        tipoEvento(r, 28) || tipoEvento(r, 30) ||
                        (soloCongedoConor(r) &&
                         fnPresenzaConPersonalizzazione(numeroDipendente, "CONOR", data) == 1);
                    pds::setTesto(giorno.data(), cg::TCGTIPCOP, parziale ? "1" : "2");
                }
            }
        }
        // The first failed write ends the pass with 1; days written before it are not taken back.
        if (fnScriviRecord(arc.handle(), giorno.data(), percorso.c_str()) != 0) return 1;
    }
    return 0;
}

}  // namespace kal::filing
