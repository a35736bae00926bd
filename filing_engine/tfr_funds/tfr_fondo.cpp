/*
 * Works out the TFR quotas a worker owes to the treasury fund, with the arrears and contributions
 * that go with them, and posts them as declaration codes. sbPostaCodiciFondoTFR handles the
 * payslip it is given, while sbPostaVociFondoTFRBusta recovers the eleven months before the run
 * for a worker whose choice dates from the previous month. Both collect amounts in an Accumulo,
 * write the quotas back to the payslips and then post. Amounts pass between functions as decimals
 * saved in fixed-length fields, and in an array of twelve such fields, slot k - 1 belongs to
 * calendar month k.
 */
#include "filing_engine/tfr_funds/tfr_fondo.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "filing_engine/posting/voci_singole.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/quote_tesoreria_mesi.hpp"
#include "filing_engine/tfr_funds/tesoreria_buste.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/istat.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

using campi::decimale;

namespace bu = pds::buste;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
// Also the step between two months in the twelve-month arrays, so a month's field starts at LD *
// (month - 1).
constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;

namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace fo = pds::fondo;
namespace cb = pds::cbuste;

// Fund table.
constexpr int CODICE_TABELLA_FONDI = 83;
// ISTAT table.
constexpr int CODICE_TABELLA_ISTAT = 53;
// Number of item slots scanned in a payslip's items record; the scan ends earlier at the first
// code 0.
constexpr int NUMERO_VOCI = 40;

// Both limits have the year * 100 + month form of periodo: the single payslip is handled from June
// 2007, the recovery of earlier months from July 2007.
constexpr int PRIMO_PERIODO_CODICI = 200706;
constexpr int PRIMO_PERIODO_QUOTE = 200707;

// fnPostaVociFondoTFR copies the amount for these codes alone; with any other code the item's
// amount stays zeroed, whatever the caller passes.
constexpr std::string_view CODICI_CON_IMPORTO[] = {"CF01", "CF02", "CF03", "CF11", "CF30", "RF01",
                                                   "PA10", "PA20", "PF10", "PF20", "PF30", "TF01",
                                                   "TF02", "TF12", "TF13", "TF14", "TF16"};

// The rounding service changes a saved field in place, so the value is written to a buffer,
// rounded there and loaded again.
Dec centesimi(Dec valore) {
    char campo[LD];
    valore.salva(campo, LD);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return Dec::carica(campo, LD);
}
// base x rate % x share %, rounded to the currency once.
Dec quotaPercentuale(Dec base, Dec aliquota, Dec quota) {
    // Each factor carries SCALA once, so the product carries it three times. Dividing by SCALA
    // twice leaves a normal scaled value, and the 10000 removes the two percentages. For example,
    // base 2000.00 at rate 0.28 and share 25 gives 2000 x 0.28 x 25 / 10000 = 1.40.
    const Dec::Grezzo n = base.scalato() * aliquota.scalato() * quota.scalato();
    return centesimi(Dec::daScalato(core::dividiArrotondando(n, Dec::SCALA * Dec::SCALA * 10000,
                                                             core::ModoArrotondamento::Vicino)));
}
// March 2024 becomes 202403. The values sort in time order across years, but their difference is
// not a number of months.
int periodo(int anno, int mese) {
    return anno * 100 + mese;
}
int periodoParametri(const char* parametri) {
    return periodo(annoParametri(parametri), meseParametri(parametri));
}
int periodoData(int32_t giorno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return periodo(d.anno, d.mese);
}
// The comparison is strict: a worker hired on 1 January 2007 itself does not count as hired
// before.
bool assuntoPrima2007(const char* dipendente) {
    return pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE) < core::numeroGiorno(2007, 1, 1);
}

// Returns false for a worker without fund codes, for a missing row and for a row marked 'F'. The
// buffer may be filled even in the last case, so the caller must go by the result.
bool leggiFondo(const char* dipendente, std::vector<char>& fondo) {
    const int codice = pds::intero(dipendente, dp::DIP_CODICE_FONDO);
    const int sottocodice = pds::intero(dipendente, dp::DIP_SOTTOCODICE_FONDO);
    if (codice == 0 && sottocodice == 0) return false;
    return labor::svc4::LeggiArchivioLire_Euro(sottocodice, codice, CODICE_TABELLA_FONDI,
                                               "/usr/pag/base/fondo", fondo.data(), 1) == 1 &&
           *pds::posto(fondo.data(), fo::FO_ESCLUSO) != 'F';
}
// The worker's own rate takes precedence, and zero there means that the fund's rate applies.
Dec aliquotaFondo(const char* dipendente, const std::vector<char>& fondo) {
    const Dec propria = pds::dec(dipendente, dp::DIP_ALIQUOTA_FONDO);
    return propria.zero() ? pds::dec(fondo.data(), fo::FO_ALIQUOTA) : propria;
}

// What one payslip adds to: the quotas (with the count of payslips that carry one), the fund
// arrears and the contributions on the quotas. A null destination is not asked for.
struct Accumulo {
    // Twelve saved decimals, one per calendar month. The counter below is used together with this
    // array and is left alone when the array is null.
    char* mesi = nullptr;
    int* contatore = nullptr;
    Dec* rf01 = nullptr;
    Dec* tf02 = nullptr;  // contribution on the fund quota
    Dec* tf14 = nullptr;  // its yearly additional part
    Dec* tf01 = nullptr;  // contribution on the treasury quota
    Dec* tf13 = nullptr;  // its yearly additional part
    // With the worker's record, the arrears and the contributions of a payslip of a month of Covid
    // suspension are also declared, as relieved, under the code of the payslip's position.
    const char* mtele = nullptr;
};

// 1 when the employee's month is covered by a Covid suspension.
bool meseSospeso(const char* parametri, const char* mtele, int anno, int mese, int dipendente) {
    // The position comes from the worker record and the month from the caller, so a payslip of an
    // earlier month is tested against its own month.
    return fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_COVID, anno, mese, dipendente,
                                            aziendaParametri(parametri),
                                            pds::posto(mtele, pds::mtele::MT_POSIZIONE)) == 1;
}

// Callers pass '-' for arrears and contributions and '+' for quotas and their revaluation. A zero
// amount posts nothing.
void postaCovid(const char* parametri, const char* mtele, Dec importo, int posizione, char segno) {
    if (importo.zero()) return;
    char campo[LD];
    importo.salva(campo, LD);
    fnPostaVoceCodicePosizione(parametri, mtele, nullptr, campo, posizione, segno);
}

// The arrears of the payslip taken back from the fund: its negative items of class "ARRFON".
Dec arretratiFondoBusta(int azienda, const char* busta) {
    // A payslip whose items cannot be read counts as having no arrears.
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, voci.data(), 1, azienda, 0) != 0)
        return Dec{};
    Dec totale;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        const Dec importo = pds::dec(voci.data(), cb::CB_IMPORTO, i);
        // The sign is tested first, so the cause is looked up just for negative items. Subtracting
        // turns them positive: items of -50.00 and -20.00 give arrears of 70.00.
        if (importo.segno() < 0 && fnLeggiCausa(codice, causa.data()) == 1 &&
            std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), "ARRFON", 6) == 0)
            totale -= importo;
    }
    return totale;
}

// Adds one payslip to whichever totals the caller asked for. The quota and the arrears come first
// because they need neither the divisor nor the qualification row, while the contributions need
// both.
void sbAccumulaQuotaTFRBusta(const char* parametri, const char* dipendente, const char* busta,
                             const char* qualifica, const Accumulo& a) {
    const int azienda = aziendaParametri(parametri);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Dec quotaBusta = pds::dec(busta, bu::BU_QUOTA_TFR_MESE);
    if (a.mesi != nullptr) fnTfrMeseCorrente(parametri, dipendente, busta, a.mesi, a.contatore);
    // Without a worker record there is no suspension test, and so nothing is declared as relieved.
    const bool sospeso = a.mtele != nullptr && meseSospeso(parametri, a.mtele, anno, mese,
                                                           pds::intero(busta, bu::BU_DIPENDENTE));
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    // Adds to a total, and for a suspended month declares the amount as relieved.
    auto aggiungi = [&](Dec* totale, Dec importo) {
        *totale += importo;
        // Declared payslip by payslip and not on the final total, because each payslip can have
        // its own position and suspension.
        if (sospeso) postaCovid(parametri, a.mtele, importo, posizione, '-');
    };
    if (a.rf01 != nullptr) aggiungi(a.rf01, arretratiFondoBusta(azienda, busta));

    // When the divisor is zero, the method ends below with the quota and arrears already added;
    // just the contributions are skipped. The same exit protects the divisions that follow.
    const Dec divisore = pds::dec(busta, bu::BU_DIVISORE_QUOTE);
    const Dec imponibile = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    const Dec aliquota = qualifica ? pds::dec(qualifica, pds::tabqu::TQ_ALIQUOTA_TFR) : Dec{};
    const bool annua =
        qualifica != nullptr && *pds::posto(qualifica, pds::tabqu::TQ_ALIQUOTA_ANNUA) == 'S';
    // A payslip without the divisor has no share to compute.
    if (divisore.zero()) return;
    if ((a.tf02 || a.tf14) && *pds::posto(dipendente, dp::DIP_TESORERIA) == 'S' &&
        !quotaBusta.zero()) {
        // Share of the month's quota in percent: a quota of 30.00 over a divisor of 120.00 gives
        // 25.
        const Dec quota = Dec::dividi(quotaBusta * Dec::daIntero(100), divisore);
        if (a.tf02 && !aliquota.zero())
            aggiungi(a.tf02, quotaPercentuale(imponibile, aliquota, quota));
        // The additional part depends on the annual flag and the year, and not on the
        // qualification's own rate, so it can be added even when that rate is zero.
        if (a.tf14 && annua && anno > 2007)
            aggiungi(a.tf14, quotaPercentuale(imponibile, sbAliquotaAnnuaFondoTFR(anno), quota));
    }
    // This share comes from the payslip's two treasury amounts and, unlike the one above, does not
    // depend on the employee's treasury flag.
    if (a.tf01 || a.tf13) {
        const Dec quota = Dec::dividi(
            (pds::dec(busta, bu::BU_TESORERIA_1) + pds::dec(busta, bu::BU_TESORERIA_2)) *
                Dec::daIntero(100),
            divisore);
        if (a.tf01 && !aliquota.zero())
            aggiungi(a.tf01, quotaPercentuale(imponibile, aliquota, quota));
        // No year test is needed: before 2008 the yearly rate is zero, so zero is added and
        // postaCovid ignores it.
        if (a.tf13 && annua)
            aggiungi(a.tf13, quotaPercentuale(imponibile, sbAliquotaAnnuaFondoTFR(anno), quota));
    }
}

// The employee's base and additional payslips from month `daMese` to month `aMese` of `anno` (a
// month of 0 or less is month 12 minus its absolute value of the year before): the quotas into
// the accumulation's array, the rest of each payslip's share with its qualification row, also
// for a payslip whose row is missing. The scan's answer.
int sbScandisciBusteFondo(const char* parametri, const char* mtele, const char* dipendente,
                          int anno, int daMese, int aMese, const Accumulo& accumulo) {
    // fnTfrMesiRapporto fills the months and the counter itself. Clearing them in the copy keeps
    // sbAccumulaQuotaTFRBusta from counting the same quotas a second time.
    Accumulo resto = accumulo;
    resto.mesi = nullptr;
    resto.contatore = nullptr;
    return fnTfrMesiRapporto(parametri, mtele, dipendente, anno, daMese, aMese, accumulo.mesi,
                             accumulo.contatore, RigaQualificaTfr::Facoltativa,
                             [&](const char* busta, const char* qualifica) {
                                 sbAccumulaQuotaTFRBusta(parametri, dipendente, busta, qualifica,
                                                         resto);
                             });
}

// The amount halved for a worker granted the July 2013 reduction.
Dec dimezzato(Dec importo, bool dimezza) {
    // Halving can leave a fraction of a cent, so the result is rounded again; without the
    // reduction the amount passes unchanged.
    return dimezza ? centesimi(Dec::dividi(importo, Dec::daIntero(2))) : importo;
}

void posta(const char* parametri, const char* mtele, const char* codice, Dec importo, int valore) {
    char campo[LD];
    importo.salva(campo, LD);
    fnPostaVociFondoTFR(parametri, mtele, codice, campo, valore);
}

}  // namespace

// The callers here declare the array without initial values, so this must run before any payslip
// is added to it.
void sbAzzeraDodiciMesi(char* mesi) {
    for (int k = 0; k < 12; ++k)
        Dec{}.salva(mesi + LD * k, LD);
}

// Adds month by month into the destination, which must already hold valid amounts; the source is
// left as it was.
void sbSommaDodiciMesi(const char* origine, char* destinazione) {
    for (int k = 0; k < 12; ++k)
        (decimale(destinazione, LD * k) + decimale(origine, LD * k))
            .salva(destinazione + LD * k, LD);
}

void sbTotaleDodiciMesi(const char* mesi, char* totale) {
    Dec somma;
    for (int k = 0; k < 12; ++k)
        somma += decimale(mesi, LD * k);
    somma.salva(totale, LD);
}

// Slots after the run's month hold amounts of the year before. A run for March adds April to
// December, and a run for December has no such month and gives zero.
void sbTotaleMesiSuccessivi(const char* parametri, const char* mesi, char* totale) {
    Dec somma;
    for (int k = meseParametri(parametri) + 1; k <= 12; ++k)
        somma += decimale(mesi, LD * (k - 1));
    somma.salva(totale, LD);
}

Dec sbAliquotaAnnuaFondoTFR(int anno) {
    static constexpr const char* aliquote[] = {"0.19", "0.21", "0.23", "0.25",
                                               "0.26", "0.27", "0.28"};
    if (anno < 2008) return Dec{};
    // The index stops at the last of the seven rates: 2010 takes index 2 and so 0.23, while 2014
    // and each later year take 0.28.
    const int indice = anno - 2008 < 6 ? anno - 2008 : 6;
    return *Dec::daTesto(aliquote[indice]);
}

// Simple interest on each month's quota, from its due date to the 16th of the month after the run.
// For a March run, a February quota of 1000.00 runs 31 days from 16 March to 16 April; at 5.00%
// that is 1000 x 5 x 31 / 36500 = 4.2466 before rounding.
int fnRivalutazioneQuoteTFR(const char* parametri, const char* mesi, char* importo) {
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    // The 16th of the month after the run's month; December runs to 16 January.
    const int32_t fine =
        mese == 12 ? core::numeroGiorno(anno + 1, 1, 16) : core::numeroGiorno(anno, mese + 1, 16);
    // The products are summed unrounded and divided once at the end, so rounding differences do
    // not build up over twelve months.
    Dec::Grezzo interessi = 0;  // quota x rate x days, scaled twice
    int esito = 0;
    std::vector<char> istat(LUNGHEZZA_RECORD, 0);
    for (int k = 1; k <= 12; ++k) {
        const Dec quota = decimale(mesi, LD * (k - 1));
        if (quota.zero()) continue;
        // The quota of month k falls due on the 16th of the month after it.
        const int annoQuota = k <= mese ? anno : anno - 1;
        const int32_t scadenza = k == 12 ? core::numeroGiorno(annoQuota + 1, 1, 16)
                                         : core::numeroGiorno(annoQuota, k + 1, 16);
        if (labor::svc4::LeggiArchivioLire_Euro(annoQuota, 0, CODICE_TABELLA_ISTAT,
                                                "/usr/pag/base/istat", istat.data(), 0) != 1) {
            // A missing rate row ends the loop with result 1, and the interest of the months
            // handled so far is still written to importo.
            esito = 1;
            break;
        }
        char aliquota[LD];
        // The truncation works in place, so it is done on a copy. It cuts and does not round: a
        // rate of 2.718 counts as 2.71.
        std::memcpy(aliquota, pds::posto(istat.data(), pds::istat::IS_ALIQUOTA), LD);
        labor::svc4::sbNewTroncaDecimaliW32(aliquota, 2);
        interessi += quota.scalato() * Dec::carica(aliquota, LD).scalato() * (fine - scadenza);
    }
    // The sum carries SCALA twice, and dividing by it once leaves a normal scaled value; 100
    // removes the percentage and 365 turns days into years.
    centesimi(Dec::daScalato(core::dividiArrotondando(interessi, Dec::SCALA * 100 * 365,
                                                      core::ModoArrotondamento::Vicino)))
        .salva(importo, LD);
    return esito;
}

int fnPostaVociFondoTFR(const char* parametri, const char* mtele, const char* codice,
                        const char* importo, int valore) {
    VoceDM10 voce;
    // The item is cleared and initialised from the parameters before the code is set. The code is
    // copied as exactly four characters, so codice must hold at least that many.
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    std::memcpy(voce.Codice, codice, 4);
    const std::string_view testo(codice, 4);
    if (testo == "CF03") {
        // For CF03, valore is a year: 2010 is posted as 2010 and month 12, while from 2012 on the
        // worker record's year and month are used instead.
        if (valore >= 2012) {
            voce.Valore1 = pds::intero(mtele, pds::mtele::MT_ANNO);
            voce.Valore2 = pds::intero(mtele, pds::mtele::MT_MESE);
        } else {
            voce.Valore1 = valore;
            voce.Valore2 = 12;
        }
    }
    for (std::string_view c : CODICI_CON_IMPORTO)
        if (c == testo && importo != nullptr) std::memcpy(voce.Importo, importo, LD);
    return fnPostaVoceDM10(&voce);
}

// Returns 1 if a base or additional payslip between the two months ends the current employment, 0
// if none does and -1, after a message, if the archive cannot be opened.
int fnEsisteBustaRapportoCorrente(const char* dipendente, int anno, int mese, int meseFine) {
    isam::ArchivioAperto archivio("buste", 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "buste");
        return -1;
    }
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    // The rest of the key stays at zero, so the read starts at the first payslip of the first
    // month.
    std::string busta(LUNGHEZZA_RECORD, '\0');
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setIntero(busta.data(), bu::BU_ANNO, anno);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, numero);
    pds::setIntero(busta.data(), bu::BU_MESE, mese);
    for (int rc = archivio.leggiDaChiave(busta); rc == 0; rc = archivio.leggiSuccessivo(busta)) {
        // Records come in key order, so the first one of another type, year or employee, or past
        // the last month, ends the search.
        if (busta[0] != 'B' || pds::intero(busta.data(), bu::BU_ANNO) != anno ||
            pds::intero(busta.data(), bu::BU_DIPENDENTE) != numero ||
            pds::intero(busta.data(), bu::BU_MESE) > meseFine)
            break;
        const char genere = pds::lettera(busta, bu::BU_GENERE);
        if ((genere == 'A' || genere == 'B') &&
            labor::svc5::fnLicenziamentoRapportoCorrenteW32(dipendente, busta.data()) == 1)
            return 1;
    }
    return 0;
}

int fnEsisteVoceFondoPeriodo(const VoceDM10* voce, int mese, int anno, const char* codice) {
    // The period, code and section are set on a copy, so the caller's item is not changed by the
    // search.
    VoceDM10 v = *voce;
    std::memcpy(v.Codice, codice, 4);
    v.Mese = mese;
    v.Anno = anno;
    if (fnLeggiTabellaCodiceDM10(&v, v.RecordCodice) != 1) return 0;
    // The code's table row gives the section, which decides both the archive path and the layout
    // of the search record, so it must be set before the two calls below.
    v.Sezione = pds::intero(v.RecordCodice, pds::codm10::CDM_SEZIONE);
    v.Passo = 1;
    fnPathArchivioSezione(&v);
    if (v.PathArchivio[0] == '\0' || fnImpostaRecordSezione(&v) == 0) return 0;
    isam::ArchivioAperto archivio(v.PathArchivio, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                             v.PathArchivio);
        return 0;
    }
    const int lunghezza = archivio.lunghezzaRecord();
    // The buffer below is copied from RecordArchivio using the archive's own record length, so a
    // longer record would read past the end of that field.
    if (lunghezza <= 0 || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE) return 0;
    std::vector<char> letto(v.RecordArchivio, v.RecordArchivio + lunghezza);
    const bool cf01 = std::string_view(codice, 4) == "CF01";
    for (int rc = archivio.leggiDaChiave(letto); rc == 0; rc = archivio.leggiSuccessivo(letto)) {
        // 1 is a match, 2 means the scan has gone past the records of interest, and any other
        // answer moves on to the next record.
        const int confronto = fnConfrontaRecordSezione(&v, letto.data(), 0);
        if (confronto == 2) break;
        // For CF01 a match counts only if its compensation amount is not zero; otherwise the scan
        // goes on. The length is checked first because a shorter record does not contain that
        // field.
        if (confronto == 1 &&
            (!cf01 || (lunghezza >= pds::tele_p::TP_COMPENSAZIONE_1.fine() &&
                       !pds::dec(letto.data(), pds::tele_p::TP_COMPENSAZIONE_1).zero())))
            return 1;
    }
    return 0;
}

int fnEsisteCausaleClasseBuste(const char* /*parametri*/, int azienda, int anno, int mese,
                               int dipendente, const char* classe) {
    // The lambda captures nothing so that it can serve as a plain callback; the search and its
    // outcome travel through the untyped pointer.
    struct Ricerca {
        int azienda;
        const char* classe;
        bool trovata = false;
    } ricerca{azienda, classe};
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    const int letti = lf::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), anno, mese, dipendente, "AB", 0, mese, ' ', 0, 0,
        [](char* busta, void* dati) {
            auto* r = static_cast<Ricerca*>(dati);
            // The callback answers 2 once the class is found and 1 to go on. A payslip whose items
            // cannot be read is passed over.
            std::vector<char> voci(LUNGHEZZA_RECORD, 0);
            if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, voci.data(), 1, r->azienda, 0) ==
                    0 &&
                fnVociBustaConClasse(voci.data(), r->classe) == 1) {
                r->trovata = true;
                return 2;
            }
            return 1;
        },
        &ricerca);
    if (letti < 0) {
        const std::string testo = fmt::format(
            "Azienda: {} - Errore <{}> in apertura archivio: buste", azienda, isam::get_iserrno());
        base::errdisp(99, testo.c_str());
        return -1;
    }
    return ricerca.trovata ? 1 : 0;
}

// Recovers the months before a choice made last month. It goes on only if the company uses the
// treasury fund, the worker is in it, the choice is not '2' and no payslip of the month ends the
// employment.
void sbPostaVociFondoTFRBusta(const char* parametri, const char* mtele, const char* azienda,
                              const char* dipendente, const char* datiDipendente,
                              const char* /*qualifica*/) {
    if (periodoParametri(parametri) < PRIMO_PERIODO_QUOTE ||
        *pds::posto(azienda, dt::DT_FONDO_TESORERIA) != 'S')
        return;
    std::vector<char> fondo(LUNGHEZZA_RECORD, 0);
    if (assuntoPrima2007(dipendente) && leggiFondo(dipendente, fondo)) {
        const Dec aliquota = aliquotaFondo(dipendente, fondo);
        // A worker hired before 2007 stops here when the fund row and rate pair up as kind '1'
        // with 7.41 or kind '2' with 100. Any other rate goes on.
        if ((*pds::posto(fondo.data(), fo::FO_TIPO_FONDO) == '1' &&
             aliquota == *Dec::daTesto("7.41")) ||
            (*pds::posto(fondo.data(), fo::FO_TIPO_FONDO) == '2' && aliquota == Dec::daIntero(100)))
            return;
    }
    // Runs before the worker's treasury flag is tested, so it is also called for workers who leave
    // on the next line.
    sbAggiornaFondoTesoreriaBuste(parametri, dipendente, nullptr, nullptr, nullptr, nullptr,
                                  TESORERIA_PRIMA_DEL_CALCOLO);
    if (*pds::posto(dipendente, dp::DIP_TESORERIA) != 'S') return;

    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    int32_t scelta = pds::data(dipendente, dp::DIP_DATA_SCELTA);
    const int32_t seconda = pds::data(dipendente, dp::DIP_DATA_SCELTA_2);
    // The second choice date replaces the first only when a payslip of the month has an item of
    // class "COTFRM"; if the search fails, the first date stays.
    if (seconda > 0 && fnEsisteCausaleClasseBuste(parametri, aziendaParametri(parametri), anno,
                                                  mese, numero, "COTFRM") == 1)
        scelta = seconda;
    // A run for March 2024 requires a choice dated in 202402, and a January run looks at December
    // of the year before.
    const int precedente = mese == 1 ? periodo(anno - 1, 12) : periodo(anno, mese - 1);
    if (scelta <= 0 || periodoData(scelta) != precedente ||
        *pds::posto(dipendente, dp::DIP_SCELTA_TFR) == '2')
        return;
    if (fnEsisteBustaRapportoCorrente(dipendente, anno, mese, mese) == 1) return;

    // The scan below goes from mese - 11 to mese - 1. For March that is -8 to 2, April of the year
    // before to February, so the slot of the run's own month stays zero.
    char mesi[LUNGHEZZA_DODICI_MESI];
    sbAzzeraDodiciMesi(mesi);
    int contatore = 0;
    Dec rf01, tf12, tf16;
    Accumulo a;
    a.mesi = mesi;
    a.contatore = &contatore;
    a.rf01 = &rf01;
    a.mtele = mtele;
    if (*pds::posto(azienda, dt::DT_QUOTE_TFR) == 'S') {
        // The same accumulation serves both entry points. Here its fund contributions concern
        // earlier months, so they are gathered apart and posted as TF12 and TF16 in place of TF02
        // and TF14.
        a.tf02 = &tf12;
        a.tf14 = &tf16;
    }
    // Payslips that cannot be read give no quotas to write back or declare (the error is shown).
    if (sbScandisciBusteFondo(parametri, mtele, dipendente, anno, mese - 11, mese - 1, a) < 0)
        return;
    char totale[LD], successivi[LD], arretrati[LD], rivalutazione[LD];
    sbTotaleDodiciMesi(mesi, totale);
    // This tests the run's month. The scan has already handled suspension of the single earlier
    // months for arrears and contributions.
    if (meseSospeso(parametri, mtele, anno, mese, numero)) {
        fnRivalutazioneQuoteTFR(parametri, mesi, rivalutazione);
        const int posizione = pds::intero(dipendente, dp::DIP_POSIZIONE_INPS);
        postaCovid(parametri, mtele, Dec::carica(rivalutazione, LD), posizione, '+');
        postaCovid(parametri, mtele, Dec::carica(totale, LD), posizione, '+');
    }
    // The part belonging to the year before is passed separately, next to the overall total, when
    // the payslips are updated.
    sbTotaleMesiSuccessivi(parametri, mesi, successivi);
    rf01.salva(arretrati, LD);
    sbAggiornaFondoTesoreriaBuste(parametri, dipendente, totale, successivi, nullptr, arretrati,
                                  TESORERIA_SCRIVI);
    // The counter tells whether any payslip had a quota; without one, neither the revaluation nor
    // the total is posted.
    if (contatore != 0) {
        fnRivalutazioneQuoteTFR(parametri, mesi, rivalutazione);
        fnPostaVociFondoTFR(parametri, mtele, "CF11", rivalutazione, contatore);
        fnPostaVociFondoTFR(parametri, mtele, "CF02", totale, contatore);
    }
    // The reduction halves the contributions TF12 and TF16; the arrears RF01 are posted in full.
    const bool dimezza = fnIsFlagAttivoDaLuglio2013(parametri, datiDipendente) == 1;
    if (!tf12.zero()) posta(parametri, mtele, "TF12", dimezzato(tf12, dimezza), 0);
    if (!rf01.zero()) posta(parametri, mtele, "RF01", rf01, 0);
    if (!tf16.zero()) posta(parametri, mtele, "TF16", dimezzato(tf16, dimezza), 0);
}

void sbPostaCodiciFondoTFR(const char* parametri, const char* mtele, const char* azienda,
                           const char* dipendente, const char* datiDipendente, const char* busta,
                           const char* /*recordB*/, const char* qualifica) {
    if (periodoParametri(parametri) < PRIMO_PERIODO_CODICI) return;
    const int32_t scelta = pds::data(dipendente, dp::DIP_DATA_SCELTA);
    // Without a choice date, a worker hired before 2007 or one with choice '1' has nothing to
    // declare. A worker hired later without a date goes on.
    if (scelta <= 0 &&
        (assuntoPrima2007(dipendente) || *pds::posto(dipendente, dp::DIP_SCELTA_TFR) == '1'))
        return;

    Dec tf01, tf13, tf02, tf14, rf01;
    if (*pds::posto(azienda, dt::DT_QUOTE_TFR) == 'S') {
        // Contributions on the treasury amounts are gathered in a pass of their own because they
        // do not require the treasury conditions tested further down. Months and arrears stay null
        // here, so the second pass on the same payslip does not count them twice.
        Accumulo a;
        a.tf01 = &tf01;
        a.tf13 = &tf13;
        a.mtele = mtele;
        sbAccumulaQuotaTFRBusta(parametri, dipendente, busta, qualifica, a);
    }
    int contatore = 0;
    char totale[LD];
    Dec{}.salva(totale, LD);
    const int32_t inizioMese =
        core::numeroGiorno(annoParametri(parametri), meseParametri(parametri), 1);
    // The choice must be '2', undated or dated before the first of the month. In a March run 29
    // February qualifies and 1 March does not; such a choice, unless '2', is what
    // sbPostaVociFondoTFRBusta looks for in the April run.
    if (*pds::posto(azienda, dt::DT_FONDO_TESORERIA) == 'S' &&
        *pds::posto(dipendente, dp::DIP_TESORERIA) == 'S' &&
        (*pds::posto(dipendente, dp::DIP_SCELTA_TFR) == '2' || scelta <= 0 ||
         scelta < inizioMese)) {
        char mesi[LUNGHEZZA_DODICI_MESI];
        sbAzzeraDodiciMesi(mesi);
        Accumulo a;
        a.mesi = mesi;
        a.contatore = &contatore;
        a.rf01 = &rf01;
        a.mtele = mtele;
        if (*pds::posto(azienda, dt::DT_QUOTE_TFR) == 'S') {
            a.tf02 = &tf02;
            a.tf14 = &tf14;
        }
        // One payslip is added, so the total taken from the twelve slots is the quota of that
        // payslip.
        sbAccumulaQuotaTFRBusta(parametri, dipendente, busta, qualifica, a);
        sbTotaleDodiciMesi(mesi, totale);
        if (meseSospeso(parametri, mtele, pds::intero(busta, bu::BU_ANNO),
                        pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE)))
            postaCovid(parametri, mtele, Dec::carica(totale, LD),
                       pds::intero(busta, bu::BU_POSIZIONE_INPS), '+');
        char arretrati[LD];
        rf01.salva(arretrati, LD);
        // The quota is written back only if the payslip has a TFR base for the month, whereas the
        // arrears are passed in either case.
        const bool ulteriore = !pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE).zero();
        sbAggiornaFondoTesoreriaBuste(parametri, dipendente, nullptr, nullptr,
                                      ulteriore ? totale : nullptr, arretrati, TESORERIA_SCRIVI);
    }
    // Without a TFR base, CF01, TF02 and TF14 are dropped by clearing their values. TF01, TF13 and
    // RF01 do not depend on it and are still posted.
    if (pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE).zero()) {
        contatore = 0;
        tf02 = Dec{};
        tf14 = Dec{};
    }
    if (contatore != 0) fnPostaVociFondoTFR(parametri, mtele, "CF01", totale, contatore);
    // As in the recovery of earlier months, the reduction touches the TF codes alone; CF01 and
    // RF01 keep their full amounts.
    const bool dimezza = fnIsFlagAttivoDaLuglio2013(parametri, datiDipendente) == 1;
    if (!tf02.zero()) posta(parametri, mtele, "TF02", dimezzato(tf02, dimezza), 0);
    if (!tf01.zero()) posta(parametri, mtele, "TF01", dimezzato(tf01, dimezza), 0);
    if (!rf01.zero()) posta(parametri, mtele, "RF01", rf01, 0);
    if (!tf14.zero()) posta(parametri, mtele, "TF14", dimezzato(tf14, dimezza), 0);
    if (!tf13.zero()) posta(parametri, mtele, "TF13", dimezzato(tf13, dimezza), 0);
}

}  // namespace kal::filing
