/*
 * Works out the CF03 recovery of a worker's year from the payslips and posts it to the tele_p
 * record and the supplementary data. The summary is the shared state: the payroll's payslip reader
 * hands it to the visitors as an untyped pointer. A first pass looks for a recovery in a window of
 * months, a second adds up the pay items, and a third computes rates and recoveries. The last two
 * cannot be merged, since the cap scales each payslip by the total of the whole year. The
 * calculation adds to the summary it is given, so callers begin each worker with a cleared one.
 */
#include "filing_engine/tfr_funds/tesoreria_cf03.hpp"

#include <cstring>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/tesoreria_cf03_finestra.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_DECIMALE = 7;
namespace da = pds::dipa;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace ab = pds::abuste;
constexpr int LUNGHEZZA_CHIAVE_TELE_P = 34;

const Dec CENTO = Dec::daIntero(100);

// The rounding service works in place on a stored 7-byte decimal, hence the way out to a buffer
// and back. The result depends on the euro setting of the run's shared state.
Dec arrotondaValuta(Dec importo) {
    char campo[LUNGHEZZA_DECIMALE];
    importo.salva(campo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

// Turns months 1 to 12 into indexes 0 to 11 of the summary's arrays. Any other month, such as 13,
// gives -1, and the visitors skip the payslip rather than write outside the arrays.
int meseIndice(const char* busta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    return mese >= 1 && mese <= 12 ? mese - 1 : -1;
}

// The pay items of the payslip that bear the recovery: kind 'A' and the others apart.
struct VociSelezionate {
    Dec tipoA;
    Dec altre;
};

// Goes through the payslip's item slots up to the first code below 1, so items behind an empty
// slot are not seen. An item counts when its definition is found, is of kind 'A' or 'T' and is not
// marked '0'. Items of 100 in kind 'A' and 50 in kind 'T' give 100 and 50. A failed read of the
// item record leaves both sums at zero.
VociSelezionate vociSelezionate(const char* busta) {
    VociSelezionate v;
    std::vector<char> causali(LUNGHEZZA_RECORD, 0), causa(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0) return v;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice < 1) break;
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        const char genere = *pds::posto(causa.data(), ca::CA_GENERE_ASSOGGETTAMENTO);
        if ((genere != 'A' && genere != 'T') ||
            *pds::posto(causa.data(), ca::CA_ASSOGGETTATA) == '0')
            continue;
        const Dec importo = pds::dec(causali.data(), cb::CB_IMPORTO, i);
        (genere == 'A' ? v.tipoA : v.altre) += importo;
    }
    return v;
}

// One payslip with either recovery field non-zero is enough: the flag is set and the answer is 2
// instead of the usual 1, as no further payslip can change the outcome.
int visitaFinestra(char* busta, void* dati) {
    std::vector<char> altri(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    if (pds::dec(altri.data(), ab::AB_RECUPERO_CF03_1).zero() &&
        pds::dec(altri.data(), ab::AB_RECUPERO_CF03_2).zero())
        return 1;
    *static_cast<bool*>(dati) = true;
    return 2;
}

int visitaVoci(char* busta, void* dati) {
    auto* r = static_cast<RiepilogoCF03*>(dati);
    const int m = meseIndice(busta);
    if (m < 0) return 1;
    const VociSelezionate v = vociSelezionate(busta);
    r->importiTipoA[m] += v.tipoA;
    r->importiAltri[m] += v.altre;
    r->totaleVoci += v.tipoA + v.altre;
    return 1;
}

// Needs the sums of visitaVoci for the whole year. The first test looks at the month, not the
// payslip: two payslips with items of 100 and -100 cancel out, and both are left out.
int visitaRecupero(char* busta, void* dati) {
    auto* r = static_cast<RiepilogoCF03*>(dati);
    const int m = meseIndice(busta);
    if (m < 0 || (r->importiTipoA[m] + r->importiAltri[m]).zero()) return 1;
    const Dec contributo = pds::dec(busta, bu::BU_CONTRIBUTO_FONDO);
    if (contributo.zero()) return 1;
    const VociSelezionate v = vociSelezionate(busta);
    Dec x = v.tipoA + v.altre;
    if (x.zero()) return 1;
    // The rate is a percentage rebuilt from the payslip itself: a contribution of 5 on a base of
    // 1,000 gives 0.5. It is rounded before use, so the recovery follows from the same rate that
    // enters the average.
    const Dec aliquota = arrotondaValuta(
        Dec::dividi(contributo, pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI)) * CENTO);
    r->aliquote[m] += aliquota;
    ++r->numeroBuste[m];
    const Dec massimale = pds::dec(r->dipendente.data(), dp::DIP_MASSIMALE_CF03);
    // Above the yearly cap each payslip is reduced in proportion. With year items of 1,500 and a
    // cap of 1,200 the factor is 100 * 1,200 / 1,500 = 80, so a payslip's 300 becomes 240, and at
    // a rate of 0.5 its recovery is 1.20. A total equal to the cap is not scaled.
    if (r->totaleVoci > massimale)
        x = Dec::dividi(x * Dec::dividi(CENTO * massimale, r->totaleVoci), CENTO);
    x = arrotondaValuta(x);
    const Dec recupero = arrotondaValuta(Dec::dividi(x * aliquota, CENTO));
    r->importiRiproporzionati[m] += x;
    r->importiDaRecuperare[m] += recupero;
    r->totaleDaRecuperare += recupero;
    return 1;
}

// Keeps `totale` in field `campo` of the employee's supplementary data (read, then rewritten).
void salvaTotaleSupplementari(const char* dipendente, const pds::Campo& campo, Dec totale) {
    // The record is read first so that its other fields survive the rewrite; if the read fails,
    // nothing is written.
    std::vector<char> dati(LUNGHEZZA_RECORD, 0);
    const int anno = pds::intero(dipendente, dp::DIP_ANNO);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), anno, numero, lf::MODO_LEGGI,
                                                       0) != 0)
        return;
    pds::setDec(dati.data(), campo, totale);
    lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), anno, numero, lf::MODO_SCRIVI, 0);
}

// Posts the recoveries of the years with the tele_p record written before and read back after,
// the caller's tele_p handle closed around it.
int postaRecuperi(const char* parametri, const RiepilogoCF03* const* riepiloghi, const int* anni,
                  int numero, char* teleP, int* handleTeleP, char* record) {
    const int azienda = aziendaParametri(parametri);
    int esito = 0;
    for (int k = 0; k < numero; ++k) {
        const RiepilogoCF03& r = *riepiloghi[k];
        if (!r.recuperoAttivo || r.totaleDaRecuperare.zero()) continue;
        // The handle is closed because the posting works on tele_p by itself. It is opened again
        // even if the write failed, so callers must take the number from the pointer afterwards
        // and not keep a copy.
        if (handleTeleP != nullptr && *handleTeleP >= 0) {
            isam::isamcl(*handleTeleP);
            *handleTeleP = -1;
        }
        char importo[LUNGHEZZA_DECIMALE];
        r.totaleDaRecuperare.salva(importo, LUNGHEZZA_DECIMALE);
        esito = 0;
        if (fnAccessoRecordTeleP(azienda, record, teleP, pds::testo(record, pds::mtele::MT_TIPO)[1],
                                 ACCESSO_SCRIVI) == 0) {
            // The posting changes the archive, not `record`; the read that follows brings the
            // posted amounts back to the caller.
            fnPostaVociFondoTFR(parametri, record, "CF03", importo, anni[k]);
            esito =
                fnAccessoRecordTeleP(azienda, record, teleP,
                                     pds::testo(record, pds::mtele::MT_TIPO)[1], ACCESSO_LEGGI) == 0
                    ? 1
                    : 0;
        }
        if (handleTeleP != nullptr)
            *handleTeleP = isam::isamoo(percorsoArchivioLav(azienda, "tele_p").c_str(), 'u', 'm');
    }
    return esito;
}

}  // namespace

void sbAzzeraRiepilogoCF03(RiepilogoCF03* riepilogo) {
    *riepilogo = RiepilogoCF03{};
}

// Returns with the sums untouched when the reference year's employee record is not found, its cap
// is zero or no recovery lies in the window. The window's months and the year summed come from `f`
// and may differ from `anno`.
void sbCalcolaRiepilogoCF03(const char* /*parametri*/, const char* recordAzienda,
                            const char* dipendente, int anno, RiepilogoCF03* riepilogo) {
    const FinestraCF03 f = fnFinestraCF03(anno, riepilogo->mese);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    std::vector<char> riferimento(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(riferimento.data(), f.annoSomme, numero,
                                                lf::MODO_LEGGI, 0) != 0 ||
        pds::dec(riferimento.data(), dp::DIP_MASSIMALE_CF03).zero())
        return;
    riepilogo->dipendente = riferimento;
    bool recuperoDovuto = false;
    lf::fnLAVFunzioneStandardLetturaBusteW32(f.anno, f.daMese, numero, nullptr, 0, f.aMese, ' ', 0,
                                             0, visitaFinestra, &recuperoDovuto);
    if (!recuperoDovuto) return;
    lf::fnLAVFunzioneStandardLetturaBusteW32(f.annoSomme, 1, numero, nullptr, 0, 12, ' ', 0, 0,
                                             visitaVoci, riepilogo);
    lf::fnLAVFunzioneStandardLetturaBusteW32(f.annoSomme, 1, numero, nullptr, 0, 12, ' ', 0, 0,
                                             visitaRecupero, riepilogo);
    // Does not hold back the sums: they are printed and kept in the supplementary data either way,
    // and only the posting asks for this flag. Both the company and the employee's reference
    // record must carry 'S'.
    riepilogo->recuperoAttivo = *pds::posto(recordAzienda, pds::ditte::DT_FONDO_TESORERIA) == 'S' &&
                                *pds::posto(riferimento.data(), dp::DIP_TESORERIA) == 'S';
}

int fnPostaCF03Anni2010_2011(const char* parametri, const char* recordAzienda,
                             const char* dipendente, char* teleP, int* handleTeleP, char* record) {
    RiepilogoCF03 r2010, r2011;
    sbCalcolaRiepilogoCF03(parametri, recordAzienda, dipendente, 2010, &r2010);
    sbCalcolaRiepilogoCF03(parametri, recordAzienda, dipendente, 2011, &r2011);
    // Stored even when the total is zero, which replaces a figure left by an earlier run.
    salvaTotaleSupplementari(dipendente, da::DA_TOTALE_CF03_2010_2011,
                             r2010.totaleDaRecuperare + r2011.totaleDaRecuperare);
    const RiepilogoCF03* riepiloghi[] = {&r2010, &r2011};
    const int anni[] = {2010, 2011};
    return postaRecuperi(parametri, riepiloghi, anni, 2, teleP, handleTeleP, record);
}

int fnPostaCF03AnnoPrecedente(const char* parametri, const char* recordAzienda,
                              const char* dipendente, const char* busta, char* teleP,
                              int* handleTeleP, char* record) {
    // The year is the one before the payslip's: a payslip of 2015 looks at 2014.
    const int anno = pds::intero(busta, bu::BU_ANNO) - 1;
    RiepilogoCF03 r;
    sbCalcolaRiepilogoCF03(parametri, recordAzienda, dipendente, anno, &r);
    salvaTotaleSupplementari(dipendente, da::DA_TOTALE_CF03_ANNO_PRECEDENTE, r.totaleDaRecuperare);
    if (!r.recuperoAttivo || r.totaleDaRecuperare.zero()) return 0;
    // Gives `record` the key of the current tele_p record, which postaRecuperi needs because it
    // takes the type letter from there. It comes after the zero test, so without a recovery the
    // caller's `record` stays as it was.
    std::memcpy(record, teleP, LUNGHEZZA_CHIAVE_TELE_P);
    const RiepilogoCF03* riepiloghi[] = {&r};
    const int anni[] = {anno};
    return postaRecuperi(parametri, riepiloghi, anni, 1, teleP, handleTeleP, record);
}

}  // namespace kal::filing
