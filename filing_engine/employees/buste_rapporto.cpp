/*
 * Works the payslips of marked months of 2011 again to write their CIG weeks. The entry function
 * first passes a chain of gates, from the run's year through the recalculation month to the
 * employee's own request, and a gate that does not hold ends it with 0 before the payslip archive
 * is opened. It then walks the base payslips month by month, loads the side records of each into
 * one BustaRicalcolo, settles which worker record the payslip belongs to and runs the month steps.
 * Those steps rely on the loaded records and on event tables prepared just before them.
 */
#include "filing_engine/employees/buste_rapporto.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/eventi_giornalieri.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/cig/adattatori_tabelle_cig.hpp"
#include "filing_engine/cig/segna_eventi_cig.hpp"
#include "filing_engine/employees/elabora_eventi_cig.hpp"
#include "filing_engine/employees/lavoro_domestico.hpp"
#include "filing_engine/employees/nuova_denuncia_lavoratore.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace lf = labor::files;

namespace dt = pds::ditte;
namespace st = pds::studio;
namespace da = pds::dipa;
namespace tr = pds::tele_r;

constexpr int LUNGHEZZA_RECORD = 2048;
// The field holds one character per month, so its width is also the number of months walked.
constexpr int MESI = dt::DT_MESI_RICALCOLO.lunghezza;
constexpr int ANNO_RICALCOLO = 2011;
constexpr char MESE_SEGNATO = 'X';
// Kept apart from 'X' so that a month added as a follower does not bring in a further one.
constexpr char MESE_SEGUENTE = 'Y';

using Buffer = std::vector<char>;

Buffer buffer(std::size_t n = LUNGHEZZA_RECORD, char c = ' ') {
    return Buffer(n, c);
}

// The month flags and the recalculation month: the company's, else the practice's. False when
// neither holds a month.
bool personalizzazione(const char* recordAzienda, char* mesi, int* mese) {
    *mese = pds::intero(recordAzienda, dt::DT_MESE_RICALCOLO);
    // Month and flags are taken from the same record: a company month of 0 leaves both to the
    // practice, and a set one keeps the practice out even when the company's flags are blank. The
    // flags are copied by width and have no terminator.
    if (*mese != 0) {
        std::memcpy(mesi, pds::posto(recordAzienda, dt::DT_MESI_RICALCOLO), MESI);
        return true;
    }
    Buffer studio = buffer();
    if (fnLeggiPersonalizzazioneStudio(studio.data()) != 0) return false;
    std::memcpy(mesi, pds::posto(studio.data(), st::ST_MESI_RICALCOLO), MESI);
    *mese = pds::intero(studio.data(), st::ST_MESE_RICALCOLO);
    return *mese != 0;
}

// Blank and binary zero both count as unset, so a field filled either way reads as empty.
bool segnato(char c) {
    return c != ' ' && c != '\0';
}

// Every set flag that is not a following month becomes a marked month; unless the company says
// otherwise, the blank month after a marked one is recalculated too.
void segnaMesi(char* mesi, bool meseSeguente) {
    // Remembers the months marked in the first pass, because the second pass writes into the same
    // array. With only flag 3 set, flag 4 becomes 'Y' and flag 5 stays blank, since 4 was never
    // marked. A 'Y' already stored is kept but gets no follower either.
    bool marcati[MESI] = {};
    for (int m = 0; m < MESI; ++m)
        if (segnato(mesi[m]) && mesi[m] != MESE_SEGUENTE) {
            mesi[m] = MESE_SEGNATO;
            marcati[m] = true;
        }
    if (!meseSeguente) return;
    // Ends one short of the array, so a mark on the last month has no follower.
    for (int m = 0; m + 1 < MESI; ++m)
        if (marcati[m] && !segnato(mesi[m + 1])) mesi[m + 1] = MESE_SEGUENTE;
}

// The records of one recalculated payslip.
struct BustaRicalcolo {
    Buffer altri = buffer(), causali = buffer(), nuovo = buffer(), posizione = buffer();
};

// The builder's tests of a payslip: its items, option tests, position and data readable.
bool bustaValida(const char* parametri, const char* dipendente, const char* b,
                 BustaRicalcolo& dati) {
    const int azienda = aziendaParametri(parametri);
    // The items are read first because the two option tests work on them. Success is not coded
    // alike: 0 for the record reads and option tests, 1 for the presence of a position, above 0
    // for reading it. The chain stops at the first test that does not pass, so after a false
    // result `dati` may be only partly filled and must not be used.
    return lf::fnLAVLeggiRecordCausaleW32(b, dati.causali.data(), lf::MODO_LEGGI, 0) == 0 &&
           fnVerificaCampiBustaOpzioneN(dipendente, dati.causali.data()) == 0 &&
           fnVerificaCampiBustaOpzioneS(dipendente, dati.causali.data()) == 0 &&
           fnHaPosizioneINPSBusta(b) == 1 && fnIsPosizioneINPSBustaDiversa(parametri, b) == 0 &&
           fnLeggiPosizioneINPS_Busta(azienda, b, dati.posizione.data()) > 0 &&
           lf::fnLAVAccessoAltriDatiBustaW32(b, dati.altri.data(), lf::MODO_LEGGI, 0) == 0 &&
           lf::fnLAVAccessoDatiNuovoConguaglioW32(b, dati.nuovo.data(), lf::MODO_LEGGI, 0) == 0;
}

// The month steps of one payslip on the worker record `lavoratore`, over event tables of its
// own (the run's tables belong to the payslip being declared): the payslip's events and its
// domestic work in the first, the CIG events in the second, the fund events in the third; then
// the CIG weeks of the two CIG tables. -1 failure, 1 weeks written, 0 nothing.
int passiMese(char* parametri, const char* recordAzienda, const char* dipendente,
              const char* supplementari, char* b, BustaRicalcolo& dati, int fdMtele,
              const char* lavoratore) {
    const int anno = pds::intero(b, bu::BU_ANNO);
    const int mese = pds::intero(b, bu::BU_MESE);
    std::vector<RigaEvento> tabelle[3];
    for (auto& t : tabelle) {
        t.resize(RIGHE_FINESTRA);
        // The rows are cleared before the month's calendar is laid on them, and both come before
        // any step that marks events.
        sbAzzeraRigheEventi(t.data(), RIGHE_FINESTRA);
        sbPreparaCalendarioMese(t.data(), parametri, dipendente, b);
    }
    int flagClassi = 0;
    Buffer classi = buffer(LUNGHEZZA_CLASSI_GIORNO);
    // An employee of type 'D' with cooperative regime 'S' gets no daily events, so his first table
    // reaches the domestic step with just the prepared calendar.
    if (!(pds::inizia(dipendente, dp::DIP_TIPO_DIPENDENTE, "D") &&
          pds::inizia(dipendente, dp::DIP_REGIME_COOPERATIVA, "S")))
        sbEventiGiornalieriBusta(tabelle[0].data(), recordAzienda, parametri, dipendente, b,
                                 dati.altri.data(), dati.causali.data(), &flagClassi,
                                 classi.data());
    // Any non-zero result is a failure here, whereas the two CIG steps below fail only under zero
    // and a positive result from them lets the month go on.
    if (fnElaboraLavoroDomestico(tabelle[0].data(), parametri, recordAzienda, dipendente,
                                 supplementari, b, dati.altri.data(), lavoratore,
                                 dati.causali.data(), anno, mese) != 0)
        return -1;
    if (fnElaboraEventiCigBusta(tabelle[1].data(), parametri, b, recordAzienda, dipendente, anno,
                                mese, 0) < 0 ||
        fnSegnaEventiCigBuste(tabelle[2].data(), parametri, b, recordAzienda, dipendente, anno,
                              mese, 0) < 0)
        return -1;
    // Only the table differs between calls. The weeks are worked out for `lavoratore`, which can
    // be another record than the one the run was started for.
    auto settimane = [&](int tabella) {
        return fnSettimaneCigMese(tabelle[tabella].data(), parametri, fdMtele, lavoratore,
                                  recordAzienda, dipendente, supplementari, b, dati.altri.data(),
                                  dati.causali.data(), dati.nuovo.data());
    };
    const int prima = settimane(1);
    if (prima <= 0) return prima;
    // A 0 from the third table still gives 1, since the second has already written weeks by this
    // point.
    return settimane(2) < 0 ? -1 : 1;
}

}  // namespace

int fnElaboraBusteRapporto(char* parametri, const char* recordAzienda, const char* dipendente,
                           const char* supplementari, const char* /*busta*/, int fdMtele,
                           char* recordChiave, char* /*teleP*/, int moduli) {
    // Only the runs of 2011 and of early 2012 can be the recalculation's: the others do not read
    // the personalisation.
    const int annoRun = annoParametri(parametri);
    if (annoRun != ANNO_RICALCOLO && annoRun != ANNO_RICALCOLO + 1) return 0;
    char mesi[MESI];
    int meseRicalcolo = 0;
    if (!personalizzazione(recordAzienda, mesi, &meseRicalcolo)) return 0;
    // A recalculation month of 2 stands for February 2012 and one of 11 for November 2011, so a
    // run of February 2011 does not match.
    const int annoRiferimento =
        meseRicalcolo >= 1 && meseRicalcolo <= 3 ? ANNO_RICALCOLO + 1 : ANNO_RICALCOLO;
    // The test for progressive 1 keeps a worker with several records from going through the same
    // payslips once for each of them.
    if (annoParametri(parametri) != annoRiferimento || meseParametri(parametri) != meseRicalcolo ||
        pds::intero(recordChiave, mt::MT_PROGRESSIVO) != 1 ||
        std::none_of(mesi, mesi + MESI, segnato))
        return 0;
    // The employee's records of 2011.
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    // Works on copies because a run of 2012 overwrites both with the records of 2011, while the
    // caller's images must stay as they are.
    Buffer dip(dipendente, dipendente + dp::tracciato.lunghezza), sup = buffer();
    if (supplementari != nullptr) std::copy_n(supplementari, da::tracciato.lunghezza, sup.begin());
    if (pds::intero(dipendente, dp::DIP_ANNO) != ANNO_RICALCOLO &&
        (lf::fnLAVAccessoAnagraficaDipendentiW32(dip.data(), ANNO_RICALCOLO, numero, lf::MODO_LEGGI,
                                                 0) != 0 ||
         lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(sup.data(), ANNO_RICALCOLO, numero,
                                                              lf::MODO_LEGGI, 0) != 0))
        return 0;
    // If the employee record was already of 2011 and no supplementary data were handed in, the
    // copy is still blank and the function ends here.
    if (!pds::inizia(sup.data(), da::DA_RICALCOLO, "S")) return 0;
    const int azienda = aziendaParametri(parametri);
    // The month the worker's 'P' record refers to keeps its payslips.
    Buffer p = buffer(LUNGHEZZA_RECORD, '\0');
    // Both stay 0 when the 'P' record cannot be read; months count from 1, so nothing is excluded
    // then.
    int annoEscluso = 0, meseEscluso = 0;
    if (fnAccessoRecordTeleR(azienda, recordChiave, p.data(), 'P', ACCESSO_LEGGI) == 0) {
        annoEscluso = pds::intero(p.data(), tr::TR_ANNO_RIFERIMENTO);
        meseEscluso = pds::intero(p.data(), tr::TR_MESE_RIFERIMENTO);
    }
    // Companies with 'S' at 424 do not carry the recalculation into the following month.
    segnaMesi(mesi, !pds::inizia(recordAzienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S"));

    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return -1;
    }
    const int anno = pds::intero(dip.data(), dp::DIP_ANNO);
    int esito = 0;
    for (int m = 1; m <= MESI; ++m) {
        if (mesi[m - 1] != MESE_SEGNATO && mesi[m - 1] != MESE_SEGUENTE) continue;
        // A 'P' record that refers to 5/2011 leaves out month 5; one that refers to a month of
        // 2012 leaves out nothing, as `anno` is the 2011 of the employee record.
        if (anno == annoEscluso && m == meseEscluso) continue;
        // The start key is built in a fresh zeroed record for each month. The loop leaves at the
        // first record in which type, year, employee, month or kind differs, which limits the walk
        // to that month's base payslips.
        Buffer b = buffer(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        *pds::posto(b.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, m);
        *pds::posto(b.data(), bu::BU_GENERE) = 'B';
        for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
            const char* q = b.data();
            if (*pds::posto(q, bu::BU_TIPO) != 'B' || pds::intero(q, bu::BU_ANNO) != anno ||
                pds::intero(q, bu::BU_DIPENDENTE) != numero || pds::intero(q, bu::BU_MESE) != m ||
                *pds::posto(q, bu::BU_GENERE) != 'B')
                break;
            BustaRicalcolo dati;
            // A payslip that does not pass is skipped, unlike a failed month step, which ends the
            // whole recalculation.
            if (!bustaValida(parametri, dip.data(), q, dati)) continue;
            // A payslip of another declaration record of the worker goes to that record, made
            // when the month does not hold it yet.
            Buffer altro = buffer(LUNGHEZZA_RECORD, '\0'), teleAltro = buffer(LUNGHEZZA_RECORD);
            // `altro` is declared outside the test below because this pointer may be set into it
            // and must still be valid when passiMese uses it.
            const char* lavoratore = recordChiave;
            if (fnIsBustaAltroRapportoDenuncia(parametri, nullptr, recordChiave, q,
                                               dati.nuovo.data(), dati.posizione.data()) == 1) {
                if (fnPreparaRecordMteleDC(parametri, altro.data(), dip.data(), q) != 0) continue;
                const int trovato = fnCercaRecordMteleLavoratore(
                    altro.data(), parametri, fdMtele, q, dati.nuovo.data(), dip.data(), sup.data());
                // A negative result skips the payslip, 0 leads to the creation of the record, and
                // a positive one means it was found. A failed creation also skips only this
                // payslip.
                if (trovato < 0) continue;
                if (trovato == 0 && fnCreaNuovaDenunciaLavoratore(
                                        parametri, recordAzienda, dip.data(), sup.data(), q,
                                        dati.altri.data(), dati.nuovo.data(), dati.causali.data(),
                                        fdMtele, altro.data(), teleAltro.data(), moduli) != 0)
                    continue;
                lavoratore = altro.data();
            }
            const int passi = passiMese(parametri, recordAzienda, dip.data(), sup.data(), b.data(),
                                        dati, fdMtele, lavoratore);
            // Weeks written for earlier payslips are not undone here, and the -1 replaces the 1
            // they had set.
            if (passi < 0) return -1;
            if (passi > 0) esito = 1;
        }
    }
    return esito;
}

}  // namespace kal::filing
