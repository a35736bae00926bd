/*
 * Works out the table reliefs, the items of payslips of kinds 'M' and 'N' and the yearly
 * contribution, and posts them as DM10 items through the local `posta`. A relief starts from the
 * company's row of the relief table and passes to the agricultural formula when the company class
 * is '2' and the employee has an agricultural rate. The yearly contribution is decided on the
 * employee's record of the year before and gets a second posting when the worker is suspended. The
 * only state carried from one call to the next is the caller's `flag` for the linked payslip.
 */
#include "filing_engine/posting/voci_sospensione_annuali.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_qualifica_inps.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace dp = pds::dip;
namespace tc = pds::tabco;
namespace te = pds::tabe;
namespace tq = pds::tabqu;
using core::Dec;

// Common size of the record buffers; it must cover the longest record read into them.
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr const char* PERCORSO_POSAGR = "/usr/pag/base/posagr";

constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int CODICE_TABELLA_SGRAVI = 49;
// Equal to the code above, but used on another archive, "tabe" instead of "tabco", so the two can
// change independently.
constexpr int CODICE_TABELLA_GENERALE = 49;

// The rate is a percentage, not a fraction: 1000 at 7.5 gives 75. No currency rounding is done
// here.
Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

Dec imponibileBusta(const char* busta) {
    char campo[LUNGHEZZA_DECIMALE];
    sbImponibileBusta(busta, campo);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

// The buffer is both key and result: contract and level must be in it before the read. This reader
// reports success with 1, while the labor::files calls further down report it with 0.
bool leggiTabco(const char* azienda, char* tabco) {
    std::memcpy(pds::posto(tabco, tc::TC_CONTRATTO), pds::posto(azienda, dt::DT_CONTRATTO_SGRAVI),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(tabco, tc::TC_LIVELLO), pds::posto(azienda, dt::DT_LIVELLO_SGRAVI),
                tc::TC_LIVELLO.lunghezza);
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_SGRAVI, "/usr/pag/base/tabco",
                                               tabco, 1) == 1;
}

bool ridottaTre(const char* qualifica) {
    return pds::inizia(qualifica, tq::TQ_TIPO_FONDO, "3") ||
           pds::inizia(qualifica, tq::TQ_TIPO_FONDO, "5");
}
// At 100 the reduction takes away the whole rate, so callers leave without posting instead of
// posting a zero item. The percentage counts only for the fund types accepted by `ridottaTre`.
bool ridottaPiena(const char* qualifica) {
    return ridottaTre(qualifica) &&
           pds::dec(qualifica, tq::TQ_PERCENTUALE_RIDUZIONE) == Dec::daIntero(100);
}

// `codice` must give four readable characters, padded with blanks where shorter, since exactly
// four are copied without looking for an end. A null `base` leaves the contribution base as
// initialised. The item keeps a pointer to `qualifica`, so that record must live until the posting
// returns.
void posta(const char* parametri, const char* mtele, const char* qualifica, const char* codice,
           const Dec* base, Dec importo, bool contaLavoratore = false) {
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    if (base != nullptr) base->salva(voce.Imponibile, LUNGHEZZA_DECIMALE);
    importo.salva(voce.Importo, LUNGHEZZA_DECIMALE);
    if (contaLavoratore) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
}

// Zero stands for no position, a failed read and a stored rate of zero alike; callers take it as
// "no agricultural relief".
Dec aliquotaAgricola(const char* azienda, const char* dipendente) {
    const int posizione = pds::intero(dipendente, dp::DIP_POSIZIONE_AGRICOLA);
    if (posizione == 0) return Dec();
    char aliquota[LUNGHEZZA_DECIMALE];
    if (fnLeggiPosizioneAgricolaPag(pds::intero(azienda, dt::DT_DITTA), posizione, aliquota) != 0)
        return Dec();
    return Dec::carica(aliquota, LUNGHEZZA_DECIMALE);
}

}  // namespace

// Returns 0 with the rate copied into `aliquota`, which needs room for the 7-byte decimal, and 1
// on failure with `aliquota` untouched, so the caller must test the result before loading it.
int fnLeggiPosizioneAgricolaPag(int azienda, int posizione, char* aliquota) {
    char riga[200];
    isam::ArchivioAperto posagr(PERCORSO_POSAGR, 'r', 'm');
    if (!posagr) {
        std::snprintf(riga, sizeof riga, "Errore <%d> in apertura archivio: %s", posagr.errore(),
                      PERCORSO_POSAGR);
        base::errdisp(99, riga);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(posagr.lunghezzaRecord()), 0);
    // The key fields are written straight into the buffer, so an archive with records shorter than
    // the layout is refused before the first write.
    if (r.size() < static_cast<std::size_t>(pds::posagr::tracciato.lunghezza)) return 1;
    pds::setTesto(r.data(), pds::posagr::PA_TIPO, "A");
    pds::setIntero(r.data(), pds::posagr::PA_DITTA, azienda);
    pds::setIntero(r.data(), pds::posagr::PA_POSIZIONE, posizione);
    const int rc = posagr.leggiEsatto(r);
    if (rc == 0) {
        std::memcpy(aliquota, pds::posto(r.data(), pds::posagr::PA_ALIQUOTA),
                    pds::posagr::PA_ALIQUOTA.lunghezza);
        return 0;
    }
    // A missing position gets its own message with company and number; other failures show the
    // archive error. Both return 1.
    if (rc == isam::ENOREC)
        std::snprintf(riga, sizeof riga, "Azienda: %d - Pos.Agricola <%d> non presente in archivio",
                      azienda, posizione);
    else
        std::snprintf(riga, sizeof riga, "Errore <%d> in lettura archivio: %s", rc,
                      PERCORSO_POSAGR);
    base::errdisp(99, riga);
    return 1;
}

void sbPostaSgraviTabco(const char* parametri, const char* mtele, const char* azienda,
                        const char* dipendente, const char* rapporto, const char* busta,
                        const char* qualifica, const char* aliquotaApplicata) {
    if (!pds::inizia(azienda, dt::DT_TABELLA_SGRAVI_CONTRATTO, "S") ||
        !pds::inizia(dipendente, dp::DIP_SGRAVI_TABCO, "S"))
        return;
    std::vector<char> tabco(LUNGHEZZA_RECORD, 0);
    if (!leggiTabco(azienda, tabco.data())) return;
    const char classeAzienda = *pds::posto(azienda, dt::DT_CLASSE_SGRAVIO);
    // The company's class decides here, not the employee's. When the agricultural rate is zero,
    // the ordinary table relief below is worked out instead.
    if (classeAzienda == '2' && !aliquotaAgricola(azienda, dipendente).zero()) {
        sbPostaSgravioAgricolo(parametri, mtele, azienda, dipendente, rapporto, busta, qualifica,
                               aliquotaApplicata, tabco.data());
        return;
    }
    const char classeDipendente = *pds::posto(dipendente, dp::DIP_CLASSE_SGRAVIO);
    // A class on the employee prevails over the company's; a blank one means the company's
    // applies. Company '1' with employee '3' gives '3', which uses the columns of the other
    // classes.
    const char classe = classeDipendente == classeAzienda || classeDipendente == ' '
                            ? classeAzienda
                            : classeDipendente;
    const bool classe1 = classe == '1';
    if (pds::inizia(qualifica, tq::TQ_TIPO_FONDO, "4") ||
        pds::inizia(qualifica, tq::TQ_TIPO_CONTRIBUZIONE, "A") || ridottaPiena(qualifica))
        return;
    const Dec base = imponibileBusta(busta);
    const Dec aliquotaD =
        pds::dec(tabco.data(), classe1 ? tc::TC_SGRAVIO_D_CLASSE_1 : tc::TC_SGRAVIO_D_ALTRE_CLASSI);
    Dec importo;
    int e;
    // Contribution type 'D' has its own rate, taken without the qualification's reduction. If the
    // table has zero there, the payslip falls back to the ordinary rate. `e` picks the matching
    // code in the row: 1 or 2 for class '1', 4 or 5 for the others, the higher of each pair for
    // the 'D' rate.
    if (pds::inizia(qualifica, tq::TQ_TIPO_CONTRIBUZIONE, "D") && !aliquotaD.zero()) {
        importo = percentuale(base, aliquotaD);
        e = classe1 ? 2 : 5;
    } else {
        Dec aliquota =
            pds::dec(tabco.data(), classe1 ? tc::TC_SGRAVIO_CLASSE_1 : tc::TC_SGRAVIO_ALTRE_CLASSI);
        // The reduction is a share of the rate, not points off it: rate 10 with reduction 30
        // becomes 7, and a base of 1000 gives 70.
        if (ridottaTre(qualifica))
            aliquota =
                aliquota - percentuale(aliquota, pds::dec(qualifica, tq::TQ_PERCENTUALE_RIDUZIONE));
        importo = percentuale(base, aliquota);
        e = classe1 ? 1 : 4;
    }
    posta(parametri, mtele, qualifica, pds::posto(tabco.data(), tc::TC_CODICE_SGRAVIO, e), nullptr,
          importo);
}

void sbPostaSgravioAgricolo(const char* parametri, const char* mtele, const char* azienda,
                            const char* dipendente, const char* /*rapporto*/, const char* busta,
                            const char* qualifica, const char* aliquotaApplicata,
                            const char* tabco) {
    // Read again although the caller above has already tested it, so the function also holds when
    // called by itself.
    const Dec agricola = aliquotaAgricola(azienda, dipendente);
    if (agricola.zero()) return;
    char primo[LUNGHEZZA_DECIMALE];
    sbImportiRiferimentoTFR(parametri, azienda, dipendente, busta, qualifica, primo, nullptr);
    // The relief covers what remains of the reference rate after the rate already applied and, for
    // kinds 'A' and 'B', after the payslip's own rate. Reference 30, applied 5 and payslip 3 leave
    // 22.
    Dec aliquota =
        Dec::carica(primo, LUNGHEZZA_DECIMALE) - Dec::carica(aliquotaApplicata, LUNGHEZZA_DECIMALE);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genere == 'A' || genere == 'B') aliquota = aliquota - pds::dec(busta, bu::BU_ALIQUOTA);
    if (ridottaPiena(qualifica)) return;
    if (ridottaTre(qualifica))
        aliquota =
            aliquota - percentuale(aliquota, pds::dec(qualifica, tq::TQ_PERCENTUALE_RIDUZIONE));
    // Two percentages in a row: base 1000 at 22 gives 220, and an agricultural rate of 75 brings
    // it to 165.
    const Dec importo = percentuale(percentuale(imponibileBusta(busta), aliquota), agricola);
    posta(parametri, mtele, qualifica, pds::posto(tabco, tc::TC_CODICE_SGRAVIO, 5), nullptr,
          importo);
}

void sbPostaVociAgricole(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica, int* flag) {
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genere != 'M' && genere != 'N') return;
    const char tipo = *pds::posto(busta, bu::BU_TIPO_EVENTO_M);
    if (tipo == '3' || pds::inizia(busta, bu::BU_AGRICOLO_SENZA_VOCI, "S")) return;
    Dec a = pds::dec(busta, bu::BU_IMPORTO_AGRICOLO_A);
    Dec b = pds::dec(busta, bu::BU_IMPORTO_AGRICOLO_B);
    if (tipo != '2') {
        // The linked payslip's "STRIND" amount is added once for all calls sharing `flag`. The
        // flag is set when both reads succeed, even if that amount is not found; after a failed
        // read it stays 0 and the next call tries again.
        if (*flag == 0 && tipo == '1') {
            std::vector<char> collegata(LUNGHEZZA_RECORD, 0);
            std::vector<char> voci(LUNGHEZZA_RECORD, 0);
            if (fnLeggiBustaCollegata(busta, collegata.data()) == 0 &&
                labor::files::fnLAVLeggiRecordCausaleW32(collegata.data(), voci.data(),
                                                         labor::files::MODO_LEGGI, 0) == 0) {
                char strind[LUNGHEZZA_DECIMALE];
                if (labor::files::fnLAVLeggiImportoCausaleW32(voci.data(), strind, "STRIND", 0) ==
                    0)
                    a += Dec::carica(strind, LUNGHEZZA_DECIMALE);
                // A negative linked amount can exceed `a`: 100 with -120 is posted as 0, not as
                // -20.
                if (a.segno() < 0) a = Dec();
                *flag = 1;
            }
        }
        posta(parametri, mtele, qualifica, "52  ", nullptr, a);
        return;
    }
    // For type '2', `a` is the whole and `b` the part that goes under the final code. With a
    // multiplier, a share of `a` is first taken out under "L063", and the other items shrink so
    // that the whole is not posted twice.
    const int moltiplicatore = pds::intero(busta, bu::BU_MOLTIPLICATORE_AGRICOLO);
    if (moltiplicatore != 0) {
        // A payslip without a divisor gives no share rather than a division by zero.
        char campo[LUNGHEZZA_DECIMALE];
        (Dec::dividi(a, Dec::daIntero(pds::intero(busta, bu::BU_DIVISORE_AGRICOLO))) *
         Dec::daIntero(moltiplicatore))
            .salva(campo, LUNGHEZZA_DECIMALE);
        // Rounded before it is posted and subtracted, so the remainders absorb the rounding
        // difference.
        labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
        Dec s = Dec::carica(campo, LUNGHEZZA_DECIMALE);
        posta(parametri, mtele, qualifica, "L063", nullptr, s);
        Dec resto = a - b;
        // The share uses up `a - b` first and only its excess reduces `b`. With a 100, b 60 and
        // divisor 10, multiplier 3 gives 30 under "L063", 10 under "53" and b stays 60; multiplier
        // 5 gives 50, nothing under "53" and b falls to 50. Both add up to 100.
        if (s > resto) {
            s = s - resto;
            resto = Dec();
            if (!b.zero()) b = b - s;
        } else {
            resto = resto - s;
        }
        if (!resto.zero()) posta(parametri, mtele, qualifica, "53  ", nullptr, resto);
    } else {
        posta(parametri, mtele, qualifica, "53  ", nullptr, a - b);
    }
    // `b` is posted here as reduced above, and only for subtypes '1' and '2'; for others it gets
    // no item.
    const char finale = *pds::posto(busta, bu::BU_SOTTOTIPO_ASSENZA);
    if (finale == '1')
        posta(parametri, mtele, qualifica, "M053", nullptr, b);
    else if (finale == '2')
        posta(parametri, mtele, qualifica, "L060", nullptr, b);
}

// Both results are set to zero before the month is tested, so they can be read whatever is
// returned. 0 means the run is not in the table's month; 1 means it is, even when the amounts are
// zero.
int fnImportoAnnualeTabe(const char* parametri, const char* azienda, const char* tabe,
                         int conteggio, char* imponibile, char* contributo) {
    Dec().salva(imponibile, LUNGHEZZA_DECIMALE);
    Dec().salva(contributo, LUNGHEZZA_DECIMALE);
    if (pds::intero(tabe, te::TE_MESE_ANNUALE) != meseParametri(parametri)) return 0;
    // The company's own yearly base replaces the table's when it is not zero. A base of 1000 for a
    // count of 3 at 2 percent gives 3000 and 60.
    Dec annuale = pds::dec(azienda, dt::DT_IMPONIBILE_ANNUALE);
    if (annuale.zero()) annuale = pds::dec(tabe, te::TE_IMPONIBILE_ANNUALE);
    const Dec base = annuale * Dec::daIntero(conteggio);
    base.salva(imponibile, LUNGHEZZA_DECIMALE);
    if (!base.zero())
        percentuale(base, pds::dec(tabe, te::TE_ALIQUOTA_ANNUALE))
            .salva(contributo, LUNGHEZZA_DECIMALE);
    return 1;
}

void sbPostaContributoAnnuale(const char* parametri, const char* mtele, const char* azienda,
                              const char* dipendente, const char* qualifica, const char* busta) {
    if (!pds::inizia(azienda, dt::DT_CONTRIBUTO_ANNUALE, "N")) return;
    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_GENERALE, "/usr/pag/base/tabe",
                                            tabe.data(), 1) != 1)
        return;
    const int anno = annoParametri(parametri);
    // Entitlement is read from last year's employee record, so a worker without one gets no
    // contribution.
    std::vector<char> precedente(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(precedente.data(), anno - 1,
                                                          pds::intero(dipendente, dp::DIP_NUMERO),
                                                          labor::files::MODO_LEGGI, 0) != 0)
        return;
    // Hired before this year and either still employed or leaving during it: for a run of 2014 a
    // hiring in 2014 or a leaving date in 2013 ends here, while one in 2014 goes on.
    if (core::dataDaNumero(pds::data(precedente.data(), dp::DIP_DATA_ASSUNZIONE)).anno >= anno)
        return;
    const int32_t cessazione = pds::data(precedente.data(), dp::DIP_DATA_CESSAZIONE);
    if (cessazione != 0 && core::dataDaNumero(cessazione).anno != anno) return;
    if (!pds::inizia(precedente.data(), dp::DIP_CONTRIBUTO_ANNUALE, "S")) return;
    char imponibile[LUNGHEZZA_DECIMALE], contributo[LUNGHEZZA_DECIMALE];
    if (fnImportoAnnualeTabe(parametri, azienda, tabe.data(), 1, imponibile, contributo) == 0)
        return;
    const Dec base = Dec::carica(imponibile, LUNGHEZZA_DECIMALE);
    // Posted for one worker, who is also counted on the item. The steps below can only add a
    // second posting; their early return does not undo this one.
    posta(parametri, mtele, qualifica, pds::posto(tabe.data(), te::TE_CODICE_ANNUALE), &base,
          Dec::carica(contributo, LUNGHEZZA_DECIMALE), true);

    // A suspended worker's contribution also goes under the code of the INPS position: the
    // payslip's period and position, or without a payslip the run's period and the position of
    // the employee's qualification.
    int annoSospensione = anno, meseSospensione = meseParametri(parametri);
    int posizione = 0;
    if (busta != nullptr) {
        annoSospensione = pds::intero(busta, bu::BU_ANNO);
        meseSospensione = pds::intero(busta, bu::BU_MESE);
        posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    } else {
        // Without a payslip the position number comes from the employee record, but only if his
        // qualification is found in the table; otherwise the suspension posting is skipped.
        std::vector<char> qualificaDipendente(LUNGHEZZA_RECORD, 0);
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, dp::DIP_QUALIFICA), 1,
                                                CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                                qualificaDipendente.data(), 1) != 1)
            return;
        posizione = pds::intero(dipendente, dp::DIP_POSIZIONE_INPS);
    }
    // The same contribution is posted a second time, under the position's code, only when the test
    // answers exactly 1 for that period and worker.
    if (fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_COVID, annoSospensione, meseSospensione,
                                         pds::intero(dipendente, dp::DIP_NUMERO),
                                         aziendaParametri(parametri),
                                         pds::posto(mtele, pds::mtele::MT_POSIZIONE)) == 1)
        fnPostaVoceCodicePosizione(parametri, mtele, qualifica, contributo, posizione, '+');
}

}  // namespace kal::filing
