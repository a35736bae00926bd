/*
 * Spreads the mobility instalments of one INPS position over its workers as DM10 items and,
 * separately, tells whether the July 2013 grant applies to an employee. For the contribution the
 * instalments are read, marked and totalled, the workers listed, the total split, and each share
 * posted. The marks are written before any posting, so a run that stops later leaves them on file;
 * they carry the declaration month, which lets a new run for that month take the same instalments
 * again. The parameter record is shared state, lent to each worker for his posting and then put
 * back.
 */
#include "filing_engine/posting/voci_singole.hpp"

#include <fmt/format.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/inpsmob.hpp"
#include "platform/descriptors/pag/inpsmobd.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int ANNO_INIZIO = 2013;
constexpr int MESE_INIZIO = 7;

namespace im = pds::inpsmob;
namespace par = pds::parametri;
namespace imd = pds::inpsmobd;

constexpr const char* CODICE_MOBILITA_SENZA_IMPORTO = "G800";
constexpr const char* PERCORSO_RATE = "/usr/pag/base/inpsmob";
// Room for one employee record; it must not be shorter than what the employee archive read writes
// into it.
constexpr int LUNGHEZZA_DIPENDENTE = 2048;

// Year and month become one number that sorts by time: March 2014 gives 201403, so periods compare
// correctly across a change of year.
int periodo(int anno, int mese) {
    return anno * 100 + mese;
}
int periodoCampi(const char* r, const pds::Campo& anno, const pds::Campo& mese) {
    return periodo(pds::intero(r, anno), pds::intero(r, mese));
}

// The instalments the declaration takes, totalled and marked; the code chosen in `codice`. -1 on
// an archive failure.
int rateDelMese(int ditta, int posizione, int anno, int mese, const char* tabe,
                const char* posizioneInps, core::Dec* totale, std::string* codice) {
    isam::ArchivioAperto archivio(PERCORSO_RATE, 'u', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                             PERCORSO_RATE);
        return -1;
    }
    const int denuncia = periodo(anno, mese);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setLettera(r, im::IM_TIPO, 'A');
    pds::setIntero(r.data(), im::IM_DITTA, ditta);
    pds::setIntero(r.data(), im::IM_POSIZIONE, posizione);
    // The key holds type, company and position with the rest zero, so reading starts at the
    // position's first instalment and ends at the first record of another group.
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r, im::IM_TIPO) != 'A' || pds::intero(r.data(), im::IM_DITTA) != ditta ||
            pds::intero(r.data(), im::IM_POSIZIONE) != posizione)
            break;
        const int dovuta = periodoCampi(r.data(), im::IM_ANNO, im::IM_MESE);
        // Stopping instead of skipping relies on the archive giving a position's instalments by
        // rising due month.
        if (dovuta > denuncia) break;
        // An earlier instalment already taken by another declaration is not taken twice; one
        // taken by this month's declaration is taken again when the month is computed again.
        if (dovuta < denuncia && pds::lettera(r, im::IM_USATO) == 'S' &&
            periodoCampi(r.data(), im::IM_ANNO_USO, im::IM_MESE_USO) != denuncia)
            continue;
        // The code belongs to the whole total, so each taken instalment may replace it. One alone,
        // due and referring to 201403, gets "G800" or the table's code by the position's amount;
        // if one due in 201402 was taken before it, the code is already filled and the arrears
        // code wins.
        if (!codice->empty() ||
            periodoCampi(r.data(), im::IM_ANNO_RIFERIMENTO, im::IM_MESE_RIFERIMENTO) != dovuta)
            codice->assign(pds::posto(tabe, pds::tabe::TE_CODICE_MOBILITA_ARRETRATI), 4);
        else if (pds::dec(posizioneInps, pds::inps::IN_IMPORTO_MOBILITA).segno() <= 0)
            codice->assign(CODICE_MOBILITA_SENZA_IMPORTO);
        else
            codice->assign(pds::posto(tabe, pds::tabe::TE_CODICE_MOBILITA), 4);
        pds::setLettera(r, im::IM_USATO, 'S');
        pds::setIntero(r.data(), im::IM_ANNO_USO, anno);
        pds::setIntero(r.data(), im::IM_MESE_USO, mese);
        // The amount counts only once the mark is on file. After a failure here the instalments
        // already rewritten stay marked with this month, which does not stop a new run for the
        // month from taking them.
        if (archivio.riscrivi(r) != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", archivio.errore(),
                                 PERCORSO_RATE);
            return -1;
        }
        *totale += pds::dec(r.data(), im::IM_IMPORTO);
    }
    return 0;
}

// A worker who takes a share: the number that finds his employee record and the code that
// completes his declaration key.
struct LavoratoreMobilita {
    int dipendente;
    std::string codice;
};

// The position's workers in mobility that carry an amount, in key order. -1 on an open failure.
int lavoratoriMobilita(int ditta, int posizione, std::vector<LavoratoreMobilita>* lavoratori) {
    // The workers' archive is kept per company, in a directory named by its number padded to four
    // digits: company 37 reads "/usr/pag/0037/inpsmobd".
    const std::string percorso = fmt::format("/usr/pag/{:04d}/inpsmobd", ditta);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setLettera(r, imd::IMD_TIPO, 'S');
    pds::setIntero(r.data(), imd::IMD_POSIZIONE, posizione);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r, imd::IMD_TIPO) != 'S' ||
            pds::intero(r.data(), imd::IMD_POSIZIONE) != posizione)
            break;
        // The amount only decides whether the worker takes part; the shares are equal whatever its
        // size.
        if (pds::dec(r.data(), imd::IMD_IMPORTO).zero()) continue;
        lavoratori->push_back({pds::intero(r.data(), imd::IMD_DIPENDENTE),
                               std::string(pds::posto(r.data(), imd::IMD_LAVORATORE),
                                           imd::IMD_LAVORATORE.lunghezza)});
    }
    return 0;
}

}  // namespace

int fnIsFlagAttivoDaLuglio2013(const char* parametri, const char* supplementare) {
    // The July 2013 grant: the supplementary data's flag at 304 and its last month.
    if (supplementare == nullptr ||
        pds::lettera(supplementare, pds::dipa::DA_RECUPERO_FONDO) != 'S')
        return 0;
    const int periodo = annoParametri(parametri) * 100 + meseParametri(parametri);
    if (periodo < ANNO_INIZIO * 100 + MESE_INIZIO) return 0;
    const int meseFine = pds::intero(supplementare, pds::dipa::DA_MESE_FINE_LUGLIO_2013);
    const int annoFine = pds::intero(supplementare, pds::dipa::DA_ANNO_FINE_LUGLIO_2013);
    if (meseFine == 0 && annoFine == 0) return 1;
    // The last month is included: an end of June 2015 is 201506, so the run of 201506 still gets 1
    // and that of 201507 gets 0.
    return periodo <= annoFine * 100 + meseFine ? 1 : 0;
}

std::vector<core::Dec> sbQuoteMobilita(core::Dec totale, int lavoratori) {
    std::vector<core::Dec> quote;
    // This also keeps a zero count out of the division below.
    if (lavoratori <= 0) return quote;
    if (totale.segno() < 0) totale = -totale;
    char campo[7];
    // The rounding works in place on a 7-byte field, so the quotient is saved there and loaded
    // back; the sum below then uses exactly the share handed out.
    core::Dec::dividi(totale, core::Dec::daIntero(lavoratori)).salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    const core::Dec quota = core::Dec::carica(campo, 7);
    core::Dec assegnato;
    for (int i = 0; i + 1 < lavoratori; ++i) {
        quote.push_back(quota);
        assegnato += quota;
    }
    // The last share takes the rounding difference, up or down: with rounding to cents, 100.00
    // among three gives 33.33, 33.33 and 33.34, and 200.00 gives 66.67, 66.67 and 66.66. A single
    // worker gets the total itself, without rounding.
    quote.push_back(totale - assegnato);
    return quote;
}

int fnContributoMobilita(char* parametri, const char* lavoratore, const char* azienda) {
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    // Read before the posting loop, which overwrites this same field with each worker's own
    // position.
    const int posizione = pds::intero(parametri, par::PAR_LAVORO_3);
    std::vector<char> posizioneInps(pds::inps::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(posizione, ditta, 'A', "/usr/pag/base/inps",
                                            posizioneInps.data(), 1) < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(),
                             "/usr/pag/base/inps");
        return -1;
    }
    std::vector<char> tabe(pds::tabe::tracciato.lunghezza, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, pds::tabe::TIPO_OPZIONI_GENERALI,
                                            "/usr/pag/base/tabe", tabe.data(), 1) < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(),
                             "/usr/pag/base/tabe");
        return -1;
    }
    core::Dec totale;
    std::string codice;
    if (rateDelMese(ditta, posizione, annoParametri(parametri), meseParametri(parametri),
                    tabe.data(), posizioneInps.data(), &totale, &codice) != 0)
        return -1;
    // A total other than zero means at least one instalment was taken, so `codice` is filled when
    // it is copied into the items below.
    if (totale.zero()) return 0;
    std::vector<LavoratoreMobilita> lavoratori;
    if (lavoratoriMobilita(ditta, posizione, &lavoratori) != 0) return -1;
    // One share per worker in the same order, so one index serves both lists in the loop.
    const std::vector<core::Dec> quote =
        sbQuoteMobilita(totale, static_cast<int>(lavoratori.size()));

    // The worker key is built in a copy, so the caller's declaration record keeps its own worker
    // field.
    std::vector<char> chiave(lavoratore, lavoratore + pds::mtele::tracciato.lunghezza);
    // The parameter fields lent to each worker. Another field changed in the loop must be added
    // here, or its value would pass to the next worker and to the caller.
    const pds::Campo* const lavoro[] = {&par::PAR_DIPENDENTE, &par::PAR_LAVORO_1,
                                        &par::PAR_LAVORO_2, &par::PAR_LAVORO_3};
    int precedenti[std::size(lavoro)];
    for (std::size_t k = 0; k < std::size(lavoro); ++k)
        precedenti[k] = pds::intero(parametri, *lavoro[k]);
    std::vector<char> dipendente(LUNGHEZZA_DIPENDENTE, '\0');
    auto voce = std::make_unique<VoceDM10>();
    int postate = 0;
    for (std::size_t i = 0; i < lavoratori.size(); ++i) {
        std::memcpy(pds::posto(chiave.data(), pds::mtele::MT_LAVORATORE),
                    lavoratori[i].codice.data(), pds::mtele::MT_LAVORATORE.lunghezza);
        // Set even when the employee record cannot be read; the other three fields then keep the
        // run's values for this worker.
        pds::setIntero(parametri, par::PAR_DIPENDENTE, lavoratori[i].dipendente);
        // The reconciliation of the share goes to the worker's own key when his employee record
        // of the year is at hand.
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                dipendente.data(), annoParametri(parametri), lavoratori[i].dipendente,
                labor::files::MODO_LEGGI, 0) == 0) {
            // The employee record's values that the posting takes into the work integers.
            std::memcpy(pds::posto(parametri, par::PAR_LAVORO_1),
                        pds::posto(dipendente.data(), pds::dip::DIP_CENTRO_COSTO),
                        par::PAR_LAVORO_1.lunghezza);
            std::memcpy(pds::posto(parametri, par::PAR_LAVORO_2),
                        pds::posto(dipendente.data(), pds::dip::DIP_SEDE_LAVORO),
                        par::PAR_LAVORO_2.lunghezza);
            std::memcpy(pds::posto(parametri, par::PAR_LAVORO_3),
                        pds::posto(dipendente.data(), pds::dip::DIP_POSIZIONE_INPS),
                        par::PAR_LAVORO_3.lunghezza);
        }
        // The same item is reused, so it is initialised for each worker, and only after the key
        // and the parameters hold his values, because both are passed in.
        sbInizializzaVoceDM10(voce.get(), parametri, chiave.data());
        std::memcpy(voce->Codice, codice.data(), sizeof voce->Codice);
        quote[i].salva(voce->Importo, LUNGHEZZA_DECIMALE_VOCE);
        // Only a result of 1 counts as a posting, so the number returned can be lower than the
        // number of workers.
        if (fnPostaVoceDM10(voce.get()) == 1) ++postate;
        // Restored inside the loop, not after it: a worker whose employee record is not read would
        // otherwise be posted with the previous worker's values.
        for (std::size_t k = 0; k < std::size(lavoro); ++k)
            pds::setIntero(parametri, *lavoro[k], precedenti[k]);
    }
    return postate;
}

}  // namespace kal::filing
