/*
 * Turns one payslip into the items of the declaration, choosing the postings by payslip kind,
 * period, company options and worker type. The qualification record is prepared first and the
 * temporary archive of posted codes created next, since the later steps run between its creation
 * and its closing. Kinds 'A' and 'B' take the long path, 'C' and 'L' a short one, 'M' and 'N' the
 * agricultural items; all but the last two then share the fund and qualification items at the end.
 * The fund totals behind importiFondoBusta() are shared state, reset at the start of an 'A' or 'B'
 * payslip.
 */
#include "filing_engine/pay_records/mappatura_causali_busta.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/calendar/record_mtele_precedente.hpp"
#include "filing_engine/cig/integrazione_cig.hpp"
#include "filing_engine/cig/voce_cig_straordinaria.hpp"
#include "filing_engine/declarants/recupero_l701.hpp"
#include "filing_engine/employees/aspi_fine_rapporto.hpp"
#include "filing_engine/employees/causali_recupero_sprec.hpp"
#include "filing_engine/employees/sgravi.hpp"
#include "filing_engine/exemptions/incentivo_disabili.hpp"
#include "filing_engine/exemptions/incentivo_gargio_2016.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/cig_contributi.hpp"
#include "filing_engine/posting/codice_998.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/enti_bilaterali.hpp"
#include "filing_engine/posting/fondi_integrativi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sospensione_covid_busta.hpp"
#include "filing_engine/posting/tabelle_settore.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voce_sezione13_busta.hpp"
#include "filing_engine/posting/voci_categoria.hpp"
#include "filing_engine/posting/voci_periodo_buste.hpp"
#include "filing_engine/posting/voci_qualifica_inps.hpp"
#include "filing_engine/posting/voci_sospensione_annuali.hpp"
#include "filing_engine/reliefs/riduzione_aliquote_ageali.hpp"
#include "filing_engine/reliefs/sgravi_solidarieta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/recuperi_tfr.hpp"
#include "filing_engine/tfr_funds/tesoreria_buste.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace tq = pds::tabqu;

constexpr int LUNGHEZZA_RECORD = 2048;
// Size of the decimals passed as raw bytes; core::Dec::carica needs the same length to read them
// back.
constexpr int LUNGHEZZA_DECIMALE = 7;
// The worker's pay record as the previous-month builder fills it.
constexpr int LUNGHEZZA_TELE_R_LAVORO = 4096;

bool isGenereAB(char genere) {
    return genere == 'A' || genere == 'B';
}

// The February 2018 case of a payslip marked 'N' of a worker whose latest payslip of the current
// relationship ends it in its own month for reason "1Q" or "1U": the contribution of the month
// before is posted, and the worker's previous-month set is built and declared with this month.
// True when the case applied (the end-of-employment step then ends).
bool contributoAspiFebbraio2018(const char* parametri, const char* recordAzienda,
                                const char* dipendente, char* mtele) {
    // Tested first, so that in other months no archive is searched and the caller goes on to its
    // next alternative.
    if (annoParametri(parametri) != 2018 || meseParametri(parametri) != 2) return false;
    std::vector<char> ultima(LUNGHEZZA_RECORD, 0);
    if (fnCercaUltimaBustaRapportoCorrente(parametri, dipendente, 2018, ultima.data()) != 1)
        return false;
    // A date of zero or less means no end of employment, and is ruled out before its month is
    // taken. An end on 20 January passes on the payslip of month 1 but not on that of month 12.
    const int32_t fine = pds::data(ultima.data(), bu::BU_DATA_CESSAZIONE);
    const std::string_view motivo = pds::testo(ultima.data(), bu::BU_MOTIVO_CESSAZIONE);
    if (fine <= 0 || core::dataDaNumero(fine).mese != pds::intero(ultima.data(), bu::BU_MESE) ||
        (motivo != "1Q" && motivo != "1U"))
        return false;
    // From here on the contribution has been posted, so each later exit returns true; a false
    // would let the caller's next alternatives post it again.
    fnContributoAspiBustePrecedenti(parametri, mtele, dipendente, ultima.data());
    const int azienda = aziendaParametri(parametri);
    std::vector<char> teleR(LUNGHEZZA_TELE_R_LAVORO, 0), altri(LUNGHEZZA_RECORD, ' '),
        voci(LUNGHEZZA_RECORD, 0);
    // The current 'C' record is the starting content of the buffer that the previous-month builder
    // receives and that is written back below as 'P'.
    fnAccessoRecordTeleR(azienda, mtele, teleR.data(), 'C', ACCESSO_LEGGI);
    labor::files::fnLAVAccessoAltriDatiBustaW32(ultima.data(), altri.data(),
                                                labor::files::MODO_LEGGI, 0);
    labor::files::fnLAVLeggiRecordCausaleW32(ultima.data(), voci.data(), labor::files::MODO_LEGGI,
                                             0);
    const int fd = fnApriArchivioLavAzienda(azienda, "mtele", 'u', 'a');
    if (fd < 0) return true;
    // A result of 0 means there is no set to declare: the two section marks and the 'P' record are
    // left alone. The marks and the record go together, and the file is closed in both cases.
    if (fnCostruisciRecordMtele(parametri, recordAzienda, dipendente, ultima.data(), altri.data(),
                                voci.data(), fd, mtele, teleR.data(), 1, 2018, 0) != 0) {
        IndicatoriSezioniLavoratore[21] = 'S';
        IndicatoriSezioniLavoratore[22] = 'S';
        fnAccessoRecordTeleR(azienda, mtele, teleR.data(), 'P', ACCESSO_SCRIVI);
    }
    isam::isamcl(fd);
    return true;
}

}  // namespace

// Postings go to the worker of `mtele`. The function returns nothing: a payslip that cannot be
// qualified is left out silently, one without the temporary archive is left out with a report
// message.
void sbMappaCausaliBusta(char* parametri, const char* recordAzienda, const char* dipendente,
                         const char* datiDipendente, const char* busta, const char* recordA,
                         const char* recordB, const char* vociBusta, int /*modo*/, char* mtele,
                         int* contatore, int /*opzione*/) {
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    // Done before any exit, so a payslip that is left out does not leave the totals of the one
    // before it in place. Other kinds keep whatever totals are there.
    if (isGenereAB(genere)) sbAzzeraImportiFondo(importiFondoBusta());

    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    // Returning here needs no clean-up, because the archive of posted codes does not exist yet.
    if (fnPreparaDatiQualifica(busta, recordB, qualifica.data()) != 1) return;
    // The worker type in the qualification is replaced by the one worked out from the adjustment
    // record and the employee data; this must come before any step that reads the qualification.
    pds::posto(qualifica.data(), tq::TQ_TIPO_LAVORATORE)[0] =
        fnCodiceTipoQualifica(recordB, datiDipendente, qualifica.data());

    if (fnCreaArchivioCodiciPostati() < 0) {
        sbCancellaArchivioCodiciPostati();
        // Without the list of the codes posted for the payslip the items cannot be counted per
        // worker: the payslip is left out, and the report says so.
        fnScriviMessaggioReport(
            aziendaParametri(parametri),
            fmt::format("Per il dip. {:04d} la busta del mese {:02d}/{:04d} non e' stata riportata "
                        "nella denuncia: archivio temporaneo dei codici DM10 non disponibile.",
                        pds::intero(busta, bu::BU_DIPENDENTE), pds::intero(busta, bu::BU_MESE),
                        pds::intero(busta, bu::BU_ANNO))
                .c_str());
        return;
    }

    const int azienda = aziendaParametri(parametri);
    const bool spettacolo = pds::inizia(mtele, pds::mtele::MT_OPZIONE_S, "S");
    const bool numeroZero = pds::intero(busta, bu::BU_NUMERO) == 0;
    // The first payslip of the month: kind 'A', or kind 'B' when the company has no 'A' one.
    const bool primaBusta =
        numeroZero &&
        (genere == 'A' || (genere == 'B' && fnEsisteBustaTipoAAzienda(busta, azienda) == 0));
    // All three conditions are needed: a payslip in state '2' with a contribution base of 0 stops
    // here, but with a base of 10 it is mapped in full.
    const bool senzaRetribuzione = isGenereAB(genere) &&
                                   (pds::inizia(busta, bu::BU_STATO_RAPPORTO, "2") ||
                                    pds::inizia(busta, bu::BU_STATO_RAPPORTO, "4")) &&
                                   pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI).zero();
    if (senzaRetribuzione) {
        // Even without pay the treasury fund is brought up to date, once for the month, on its
        // first payslip.
        if (primaBusta && !spettacolo)
            sbAggiornaFondoTesoreriaBuste(parametri, dipendente, nullptr, nullptr, nullptr, nullptr,
                                          TESORERIA_PRIMA_DEL_CALCOLO);
        sbChiudiArchivioCodiciPostati();
        return;
    }

    char sgravio[LUNGHEZZA_DECIMALE];
    // Worked out before any posting because the fund, ceiling, relief and 998 steps at the end all
    // take the same `sgravio`.
    sbCalcolaSgravi(parametri, recordAzienda, dipendente, datiDipendente, busta, qualifica.data(),
                    sgravio);
    // Points into `qualifica`, which must not be resized or replaced while the postings run.
    const char* q = qualifica.data();
    if (isGenereAB(genere)) {
        // Needed further down, where the code 'D' keeps a payslip out of the direct
        // end-of-employment contribution.
        const char codiceRapporto = fnCodificaTipoRapportoInd_Det(
            azienda, annoParametri(parametri), dipendente, datiDipendente, busta, recordB);
        if (!spettacolo) {
            // These items belong to the month, not to the single payslip: number 0 posts them and
            // number 1 does not, which avoids repeating them.
            if (primaBusta) {
                sbPostaVociFondoTFRBusta(parametri, mtele, recordAzienda, dipendente,
                                         datiDipendente, q);
                sbPostaContributoAnnuale(parametri, mtele, recordAzienda, dipendente, q, busta);
                sbElaboraRecuperiTFR(parametri, mtele, recordAzienda, dipendente, busta, contatore);
            }
            sbPostaCodiciFondoTFR(parametri, mtele, recordAzienda, dipendente, datiDipendente,
                                  busta, recordB, q);
        }
        // Runs for the 'S' option too, whose payslips get only this mapping and then leave.
        sbMappaVociBusta(parametri, mtele, recordAzienda, dipendente, datiDipendente, busta,
                         recordA, recordB, vociBusta, q);
        if (spettacolo) {
            sbChiudiArchivioCodiciPostati();
            return;
        }
        sbPostaEntiTabae(parametri, mtele, recordAzienda, dipendente, busta, vociBusta, q);
        sbPostaContributiFondo(parametri, mtele, busta, q);
        sbPostaContributiTcosol(parametri, mtele, busta, q);
        sbPostaEntiBilaterali(parametri, mtele, busta, vociBusta, q);
        sbPostaEnteBilateraleTcoass(parametri, mtele, busta, vociBusta, recordB, q);
        sbPostaCodiciAnnuali(parametri, mtele, busta, q);
        sbPostaCodiceAUTOTR(parametri, mtele, busta, q);
        sbPostaVoceSezione13Busta(parametri, mtele, recordAzienda, dipendente, busta, q);
        sbPostaVociPeriodoBuste(parametri, recordAzienda, mtele, dipendente, busta, q);
        // An 'A' payslip marked 'N' stands in for the base payslip only when there is none;
        // otherwise the integration would be posted from both.
        if (genere == 'B' || (genere == 'A' && pds::inizia(busta, bu::BU_BASE_N, "N") &&
                              fnEsisteBustaBaseAzienda(busta, azienda) == 0))
            sbPostaIntegrazioneCig(parametri, mtele, recordAzienda, busta, q, 0);
        if (genere == 'B') {
            sbPostaCodiciCDSR(parametri, mtele, recordAzienda, busta, q);
            // The solidarity-contract relief of December 2014, declared in February 2015.
            if (annoParametri(parametri) == 2015 && meseParametri(parametri) == 2)
                fnPostaSgravi(parametri, mtele, dipendente, busta, q, 2014);
        }
        sbPostaVoceCigStraordinaria(parametri, mtele, busta, recordA, vociBusta, q);
        sbPostaDatiInpsBusta(parametri, mtele, dipendente, busta, q);
        sbPostaSospensioneCovid(parametri, mtele, busta, q,
                                pds::intero(busta, bu::BU_POSIZIONE_INPS));
        // The mirror of the test before code 998 near the end: from 2015 these worker types take
        // the category items here instead of code 998.
        if (annoParametri(parametri) >= 2015 && fnIsTipoLavoratoreSportSpettacolo(mtele) == 1) {
            // The recovery items of the payslip lower the contributions of the three slots of
            // its other data; the reduced totals are what the category items and M950 declare.
            char totaleSprec[LUNGHEZZA_DECIMALE];
            char recuperoSprec[LUNGHEZZA_DECIMALE];
            fnCausaliRecuperoSprec(busta, vociBusta, totaleSprec, recuperoSprec);
            // Changes the shared fund totals, so it has to stay ahead of the category, adjustment
            // and M950 postings.
            sbRiduzioneAliquoteAgeali(importiFondoBusta(), dipendente, busta, recordA,
                                      recuperoSprec);
            sbPostaContributiCategoria(parametri, mtele, dipendente, busta, recordA, vociBusta, q);
            // Exactly one of the two is posted. A 'B' payslip of month 12 takes the adjustment,
            // and one of month 11 takes M950 unless it is marked as a termination adjustment; the
            // 'S' mark or a non-zero exclusion forces M950 in either month.
            if (genere == 'B' && !pds::inizia(busta, bu::BU_CONGUAGLIO_SPETTACOLO, "S") &&
                pds::intero(busta, bu::BU_CONGUAGLIO_ESCLUSO) == 0 &&
                (pds::intero(busta, bu::BU_MESE) == 12 ||
                 pds::inizia(busta, bu::BU_CONGUAGLIO_CESSAZIONE, "S")))
                sbPostaDatiInpsConguaglio(parametri, mtele, dipendente, busta, recordA, q);
            else
                sbPostaCodiceM950(parametri, mtele, dipendente, busta, recordA, q);
            sbPostaRecuperoL701(parametri, mtele, dipendente, busta, recordA, q);
        }
        // The end-of-employment ASpI/NASpI contribution of a base payslip that ends the
        // relationship: when the company posts it for every worker, or the end falls in another
        // month than the declaration's, and from April 2013.
        const int32_t fine = pds::data(busta, bu::BU_DATA_CESSAZIONE);
        // Company option 1 posts from the payslip itself, while option 2, tested below, posts for
        // the previous month.
        const bool opzione = pds::intero(recordAzienda, pds::ditte::DT_OPZIONE_ASPI) == 1 ||
                             statoCalcolo().fineRapportoTutti;
        // With a declaration of May 2013 and no option, an end on 30 April 2013 is posted, since
        // month 4 differs from 5 and the date is past 31 March; an end on 31 March 2013 is not.
        // When this branch is taken the alternatives below are skipped, so the contribution is not
        // posted twice.
        if (genere == 'B' && fine > 0 && codiceRapporto != 'D' &&
            (opzione || core::dataDaNumero(fine).mese != meseParametri(parametri)) &&
            fine > core::numeroGiorno(2013, 3, 31)) {
            sbContributoAspiDaBusta(parametri, mtele, dipendente, busta, recordB);
        } else if (genere == 'B' || (genere == 'A' && pds::inizia(busta, bu::BU_BASE_N, "N"))) {
            // Year and month as one number that sorts by time: April 2013 gives 2013 * 100 + 4 =
            // 201304.
            const int periodo = annoParametri(parametri) * 100 + meseParametri(parametri);
            const bool aziendaMesePrecedente =
                pds::intero(recordAzienda, pds::ditte::DT_OPZIONE_ASPI) == 2;
            if (genere == 'B') {
                // Strictly after April 2013, because this posting looks one month back: May is the
                // first month whose previous month is past the 31 March limit.
                if (aziendaMesePrecedente && periodo > 201304)
                    fnContributoAspiPeriodoPrecedente(parametri, recordAzienda, mtele, dipendente,
                                                      datiDipendente, busta);
            } else if (contributoAspiFebbraio2018(parametri, recordAzienda, dipendente, mtele)) {
                // The step ends with the previous month's set.
            } else if (opzione && pds::inizia(busta, bu::BU_ASPI_FINE_RAPPORTO, "S") &&
                       periodo >= 201304) {
                // April 2013 itself is included here, unlike in the previous-month postings,
                // because the contribution comes from this payslip.
                sbContributoAspiDaBusta(parametri, mtele, dipendente, busta, recordB);
            } else if (aziendaMesePrecedente && periodo > 201304 && numeroZero) {
                // Only payslip number 0 does this, so several 'A' payslips in a month do not
                // repeat the previous month's contribution.
                fnContributoAspiPeriodoPrecedente(parametri, recordAzienda, mtele, dipendente,
                                                  datiDipendente, busta);
            }
        }
    } else if (genere == 'C' || genere == 'L') {
        if (spettacolo) {
            sbChiudiArchivioCodiciPostati();
            return;
        }
        // With neither an 'A' nor a base payslip in the month, no first payslip posts the fund
        // items and recoveries, so the termination payslip does; with either present they would be
        // posted twice.
        if (fnEsisteBustaTipoAAzienda(busta, azienda) == 0 &&
            fnEsisteBustaBaseAzienda(busta, azienda) == 0) {
            sbPostaVociFondoTFRBusta(parametri, mtele, recordAzienda, dipendente, datiDipendente,
                                     q);
            sbElaboraRecuperiTFR(parametri, mtele, recordAzienda, dipendente, busta, contatore);
        }
    } else if (genere == 'M' || genere == 'N') {
        if (spettacolo) {
            sbChiudiArchivioCodiciPostati();
            return;
        }
        // The agricultural kinds end here: the block below does not admit them, so they get no
        // fund, 998 or INPS postings from this function.
        sbPostaVociAgricole(parametri, mtele, busta, q, contatore);
    }

    // Kind 'I' has no branch of its own above and is handled only here. It is also the only kind
    // for which the 'S' option test still matters, since the others have already returned.
    if (!spettacolo && (isGenereAB(genere) || genere == 'C' || genere == 'I' || genere == 'L')) {
        // The fund items of the qualification.
        char primo[LUNGHEZZA_DECIMALE] = {};
        char secondo[LUNGHEZZA_DECIMALE] = {};
        // Cleared because not every fund type fills all three, yet the ceiling contribution
        // receives them whatever branch was taken.
        char importo1[LUNGHEZZA_DECIMALE] = {};
        char importo2[LUNGHEZZA_DECIMALE] = {};
        char importo3[LUNGHEZZA_DECIMALE] = {};
        const char tipoFondo = pds::testo(q, tq::TQ_TIPO_FONDO)[0];
        if (tipoFondo == '3') {
            sbImportiRiferimentoTFR(parametri, recordAzienda, datiDipendente, busta, q, primo,
                                    secondo);
            // Codes are posted only when the first amount less the relief differs from the second.
            // With 500, a relief of 100 and 400, the net is 400 and nothing is posted; with 380 as
            // the second amount both postings are made.
            const core::Dec netto = core::Dec::carica(primo, LUNGHEZZA_DECIMALE) -
                                    core::Dec::carica(sgravio, LUNGHEZZA_DECIMALE);
            if (netto != core::Dec::carica(secondo, LUNGHEZZA_DECIMALE)) {
                sbPostaCodiciAggiuntiviQualifica(parametri, mtele, busta, q, importo1, importo2);
                sbPostaCodiceQualifica1483(parametri, mtele, busta, q, importo3);
            }
        } else if (tipoFondo == '4') {
            // Type '4' gets this posting alone, even with contribution type 'C', because the fund
            // type is tested first.
            sbPostaCodiceQualifica1483(parametri, mtele, busta, q, importo3);
        } else if (tipoFondo == '5' || pds::inizia(q, tq::TQ_TIPO_CONTRIBUZIONE, "C")) {
            sbPostaCodiciAggiuntiviQualifica(parametri, mtele, busta, q, importo1, importo2);
        }
        const int periodo = annoParametri(parametri) * 100 + meseParametri(parametri);
        // The ceiling contribution stops with 2015 and the incentives start in April 2016, so
        // January to March 2016 take neither branch.
        if (annoParametri(parametri) <= 2015)
            sbPostaContributoMassimale(parametri, mtele, recordAzienda, dipendente, datiDipendente,
                                       busta, q, importo1, importo2, importo3, sgravio);
        else if (periodo >= 201604 &&
                 ((genere == 'B' && numeroZero) ||
                  (genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0))) {
            // Posted from one payslip of the month: base payslip number 0, or an 'A' payslip when
            // there is no base one.
            sbPostaIncentivoDisabili(parametri, mtele, dipendente, datiDipendente, busta, q);
            if (periodo == 201606 || periodo == 201607)
                sbPostaIncentivoGargio2016(parametri, mtele, dipendente, datiDipendente, busta,
                                           vociBusta, q);
        }
        sbPostaSgraviTabco(parametri, mtele, recordAzienda, dipendente, datiDipendente, busta, q,
                           sgravio);
        // Skipped from 2015 for the worker types already given the category items; a payslip of
        // theirs declared in 2014 still gets code 998.
        if (annoParametri(parametri) < 2015 || fnIsTipoLavoratoreSportSpettacolo(mtele) != 1)
            sbPostaCodice998(parametri, mtele, dipendente, busta, q, sgravio, recordAzienda);
        sbPostaCodiciQualifica(parametri, mtele, recordAzienda, dipendente, busta, q);
        sbPostaDatiInps(parametri, mtele, recordAzienda, dipendente, datiDipendente, busta, recordB,
                        q, nullptr, nullptr, nullptr);
    }
    // Pairs with the creation at the start; each early return after a successful creation closes
    // the archive itself, and a new exit must do the same.
    sbChiudiArchivioCodiciPostati();
}

}  // namespace kal::filing
