/*
 * Builds the four running totals of a worker's exemption (quotas, available, applied, recovered)
 * in the tele_r work record. The totals of the previous month are copied in first, then cleared
 * where a cycle ends; some kinds are settled against what was applied before that. The totals of
 * the worker's other records of the current month replace them, and the month's own amounts,
 * posted items, recoveries and the totals taken over from a previous employer are added on top.
 * Copies overwrite and additions accumulate, so the steps cannot be swapped. The numeric card is
 * marked last.
 */
#include "filing_engine/exemptions/esoneri_progressivi.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/anniversari_esonero.hpp"
#include "filing_engine/exemptions/esoneri_arretrati_mese.hpp"
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"
#include "filing_engine/exemptions/esoneri_ottobre_2023.hpp"
#include "filing_engine/exemptions/esoneri_quota.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace da = pds::dipa;
namespace mt = pds::mtele;
namespace rv = pds::tele_rv;
namespace tr = pds::tele_r;

constexpr int LD = 7;
// The tele_r work record: the archive's 2,048 bytes and the event groups 11 and 12 beyond them.
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
constexpr int NUMERO_GRUPPI = 12;

// Progressive totals of tele_r: quotas, available, applied and recovered.
constexpr const pds::Campo* TOTALI[] = {&tr::TR_PROGRESSIVO_1637, &tr::TR_PROGRESSIVO_1644,
                                        &tr::TR_PROGRESSIVO_1658, &tr::TR_PROGRESSIVO_1665};

// Event groups of the months of kind 23 (groups 1 to 10).
constexpr int MASCHERA_MESI_TIPO_23 = 1023;

// An event amount of the tele_r work record, at the offset the event groups give.
Dec importo(const char* record, int offset) {
    return Dec::carica(record + offset, LD);
}
Dec importo(const char* record, const pds::Campo& campo) {
    return pds::dec(record, campo);
}
void salva(char* record, const pds::Campo& campo, Dec valore) {
    pds::setDec(record, campo, valore);
}
void aggiungi(char* record, const pds::Campo& campo, Dec valore) {
    salva(record, campo, importo(record, campo) + valore);
}
bool tra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
// The field is read by its length, not up to a terminator, and the explicit 2 keeps the NUL in the
// set, so blanks and NULs both count as empty.
bool vuoto(const char* campo, int lunghezza) {
    return std::string_view(campo, static_cast<std::size_t>(lunghezza))
               .find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// The four totals are overwritten, not added to; the rest of the destination record stays as it
// is.
void copiaTotali(char* destinazione, const char* origine) {
    for (const pds::Campo* campo : TOTALI)
        pds::copia(destinazione, origine, *campo);
}

// Copies into `teleR` the totals of the worker's records of a month: every progressive of the
// worker's "DC" records (other than `escluso`) whose tele_r can be read and, with a positive
// `tipo`, holds that exemption kind (1692); the last one wins.
void totaliDelMese(int azienda, int anno, int mese, const char* lavoratore, int escluso,
                   char* teleR, int tipo = 0) {
    // With progressives 1 and 2 both readable, `teleR` ends with the totals of 2, not with their
    // sum. With no matching record it keeps the totals it had, which lets the previous month's
    // totals survive a second call for the current month.
    std::vector<char> mtele(mt::tracciato.lunghezza, '\0');
    std::vector<char> altro(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, p, mtele.data()) == 1;
         ++p) {
        // Progressives start at 1, so an `escluso` of 0 leaves no record out.
        if (p == escluso) continue;
        if (fnAccessoRecordTeleR(azienda, mtele.data(), altro.data(),
                                 pds::testo(mtele.data(), mt::MT_TIPO)[1], ACCESSO_LEGGI) != 0)
            continue;
        if (tipo > 0 && pds::intero(altro.data(), tr::TR_TIPO_ESONERO) != tipo) continue;
        copiaTotali(teleR, altro.data());
    }
}

// The totals a previous employer accrued, taken over from the supplementary data once per period
// (the numeric card is marked with the period).
struct PresiInCarico {
    // In the order of TOTALI, which aggiungiPresi relies on when it pairs the two by index.
    Dec importi[4];
    // Set when at least one of the four amounts is not zero; otherwise the card stays unmarked.
    bool daSegnare = false;
    // True when the card bore no period yet, so that a recomputation does not repeat the notice
    // about the missing registration number.
    bool primaVolta = false;
    std::vector<char> scheda;
};

// Each early return gives zero amounts and nothing to mark, so the caller can add and mark the
// result without testing it.
PresiInCarico presaInCarico(const char* parametri, const char* datiSupplementari, int tipo) {
    PresiInCarico presi;
    if (tipo == 7 || tipo == 8 || tipo == 9 || datiSupplementari == nullptr) return presi;
    const int anno = pds::intero(datiSupplementari, da::DA_ANNO);
    const int numero = pds::intero(datiSupplementari, da::DA_NUMERO);
    using namespace labor::files;
    std::vector<char> scheda(pds::dip::tracciato.lunghezza, '\0');
    if (fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero, MODO_LEGGI, 1) != 0)
        return presi;
    const int mesePreso = pds::intero(scheda.data(), pds::dip::DIP_NUM_MESE_PRESA);
    const int annoPreso = pds::intero(scheda.data(), pds::dip::DIP_NUM_ANNO_PRESA);
    const bool primaVolta = mesePreso == 0 && annoPreso == 0;
    // A card marked with the period in work is accepted again, because a recomputation rebuilds
    // the totals and needs the same amounts: marked May 2019, it serves another run of May 2019
    // but gives nothing in June.
    if (!primaVolta &&
        !(mesePreso == meseParametri(parametri) && annoPreso == annoParametri(parametri)))
        return presi;
    // The amounts come from a fresh reading of the record; the caller's copy supplies just the
    // year and number that identify it.
    std::vector<char> dati(da::tracciato.lunghezza, '\0');
    if (fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), anno, numero, MODO_LEGGI, 1) != 0)
        return presi;
    for (int i = 0; i < 4; ++i) {
        presi.importi[i] = pds::dec(dati.data(), da::DA_PRESI_IN_CARICO, i);
        if (!presi.importi[i].zero()) presi.daSegnare = true;
    }
    presi.primaVolta = primaVolta;
    // The whole card is kept, since marking it later writes this same buffer back with the period
    // changed.
    presi.scheda = std::move(scheda);
    return presi;
}

// Once the totals taken over are in the record, the card is marked with the period so that no
// later period takes them again, and the worker record gets the hiring code of the kind and the
// previous employer's registration number; without that number the worker is reported, the
// first time only.
void segnaPresaInCarico(const char* parametri, const char* recordAzienda, int fdMtele,
                        const char* recordLavoratore, const char* datiSupplementari, int tipo,
                        PresiInCarico* presi) {
    if (!presi->daSegnare) return;
    // Cleared at once, so a second call with the same object does nothing.
    presi->daSegnare = false;
    char* scheda = presi->scheda.data();
    const int anno = pds::intero(datiSupplementari, da::DA_ANNO);
    const int numero = pds::intero(datiSupplementari, da::DA_NUMERO);
    pds::setIntero(scheda, pds::dip::DIP_NUM_MESE_PRESA, meseParametri(parametri));
    pds::setIntero(scheda, pds::dip::DIP_NUM_ANNO_PRESA, annoParametri(parametri));
    labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, anno, numero, labor::files::MODO_SCRIVI,
                                                    1);
    const int azienda = aziendaParametri(parametri);
    // A negative `fdMtele` means that the caller has no open archive: it is then opened here and
    // closed at the end, while a descriptor passed in stays open for its owner.
    const int fd = fdMtele >= 0 ? fdMtele : fnApriArchivioLavAzienda(azienda, "mtele", 'u', 'a');
    if (fd < 0) return;
    std::vector<char> r(mt::tracciato.lunghezza, '\0');
    // The worker's key: kind, period, position, worker and progressive.
    for (const pds::Campo* campo : {&mt::MT_TIPO, &mt::MT_MESE, &mt::MT_ANNO, &mt::MT_POSIZIONE,
                                    &mt::MT_LAVORATORE, &mt::MT_PROGRESSIVO})
        pds::copia(r.data(), recordLavoratore, *campo);
    if (isam::isamrk(fd, r.data(), 0) == 0) {
        sbCodiceAssunzioneTrasferimento(tipo, pds::posto(r.data(), mt::MT_CODICE_ASSUNZIONE));
        // The number is copied as raw bytes for the length of the destination. Should the two
        // fields ever differ in length, compilation stops here instead of the copy reading or
        // leaving out bytes.
        static_assert(mt::MT_POSIZIONE_PRECEDENTE.lunghezza ==
                      pds::dip::DIP_NUM_MATRICOLA_PROVENIENZA.lunghezza);
        std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE_PRECEDENTE),
                    pds::posto(scheda, pds::dip::DIP_NUM_MATRICOLA_PROVENIENZA),
                    mt::MT_POSIZIONE_PRECEDENTE.lunghezza);
        const std::string nome =
            env::WKalChangePathNameArch(fmt::format("/usr/lav/{:04d}/mtele", azienda));
        // The notice needs a successful write, a card that was unmarked before this run and a
        // blank registration number. It comes after the write so that it shows the hiring code the
        // record now holds.
        if (fnScriviRecord(fd, r.data(), nome.c_str()) == 0 && presi->primaVolta &&
            vuoto(pds::posto(scheda, pds::dip::DIP_NUM_MATRICOLA_PROVENIENZA),
                  pds::dip::DIP_NUM_MATRICOLA_PROVENIENZA.lunghezza))
            sbAvvisoMatricolaINPSProvenienza(
                recordAzienda, numero, pds::posto(r.data(), mt::MT_COGNOME),
                pds::posto(r.data(), mt::MT_NOME), pds::posto(r.data(), mt::MT_CODICE_ASSUNZIONE));
    }
    if (fdMtele < 0) isam::isamcl(fd);
}

// After azzeraCiclo the amounts are zero and this changes nothing.
void aggiungiPresi(char* teleR, const PresiInCarico& presi) {
    for (int i = 0; i < 4; ++i)
        aggiungi(teleR, *TOTALI[i], presi.importi[i]);
}

// The worker's exemption items of the main incentive list in the month, both amounts.
Dec incentiviDelMese(int azienda, int anno, int mese, const char* recordLavoratore) {
    char totale[LD] = {};
    // One buffer is passed for both amounts, so it must hold a stored zero before the call.
    Dec{}.salva(totale, LD);
    fnTotaleIncentiviGruppoPrincipale(
        azienda, anno, mese, pds::posto(recordLavoratore, mt::MT_LAVORATORE),
        pds::intero(recordLavoratore, mt::MT_PROGRESSIVO), totale, totale);
    return Dec::carica(totale, LD);
}

// The worker's coded items "KC" of the month under the exemption code (the second code 1526 for
// the exemption type 33), whatever month they refer to.
Dec vociEsoneroDelMese(int azienda, int anno, int mese, const char* recordLavoratore,
                       const char* datiSupplementari) {
    // The type is taken from the supplementary data here, not from the kind the caller works with.
    const pds::Campo& campo = pds::intero(datiSupplementari, da::DA_TIPO_ESONERO) == 33
                                  ? da::DA_SECONDO_CODICE_ESONERO
                                  : da::DA_CODICE_ESONERO;
    const std::string codice(pds::testo(datiSupplementari, campo));
    char mese1[LD] = {}, altri[LD] = {};
    Dec{}.salva(mese1, LD);
    Dec{}.salva(altri, LD);
    fnLeggiVociEsoneroTeleRV(azienda, anno, mese, nullptr,
                             pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                             pds::intero(recordLavoratore, mt::MT_PROGRESSIVO), -1, codice.c_str(),
                             mese1, altri, nullptr);
    return Dec::carica(mese1, LD) + Dec::carica(altri, LD);
}

// Kind 23 over November 2020 to January 2021: the first record of a worker with event amounts
// restarts its quota and available totals from the worker's records of the months since November
// 2020.
void ripresaTipo23(const char* parametri, const char* recordLavoratore, char* teleR, int tipo) {
    // Later progressives of the same worker are left alone: they take their totals from the other
    // records of the month, and restarting them would lose what those hold.
    if (tipo != 23 || pds::intero(recordLavoratore, mt::MT_PROGRESSIVO) != 1 ||
        fnIsPeriodoNov2020Gen2021(parametri, tipo) == 0 ||
        fnHaImportiEventi(teleR, MASCHERA_MESI_TIPO_23, 0) == 0)
        return;
    // Just the quota and available totals restart; the applied and recovered ones keep the values
    // already copied in.
    salva(teleR, tr::TR_PROGRESSIVO_1637, Dec{});
    salva(teleR, tr::TR_PROGRESSIVO_1644, Dec{});
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    std::vector<std::pair<int, int>> mesi;
    // December 2020 goes back to November, January 2021 to November and December. In November the
    // list stays empty and the two totals restart from zero. The month in work is left out because
    // its amounts are added right after this step and would otherwise count twice.
    if (anno == 2020 && mese == 12) mesi = {{2020, 11}};
    if (anno == 2021 && mese == 1) mesi = {{2020, 11}, {2020, 12}};
    std::vector<char> mtele(mt::tracciato.lunghezza, '\0');
    std::vector<char> altro(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (const auto& [a, m] : mesi)
        for (int p = 1; fnCercaRecordMteleDC(azienda, a, m, nullptr,
                                             pds::posto(recordLavoratore, mt::MT_LAVORATORE), p,
                                             mtele.data()) == 1;
             ++p) {
            if (fnAccessoRecordTeleR(azienda, mtele.data(), altro.data(),
                                     pds::testo(mtele.data(), mt::MT_TIPO)[1], ACCESSO_LEGGI) != 0)
                continue;
            aggiungi(teleR, tr::TR_PROGRESSIVO_1637, importo(altro.data(), tr::TR_QUOTA_ESONERO));
            aggiungi(teleR, tr::TR_PROGRESSIVO_1644,
                     importo(altro.data(), tr::TR_DISPONIBILE_ESONERO));
        }
}

Dec recuperiDelMese(int azienda, int anno, int mese, const char* recordLavoratore) {
    char totale[LD] = {};
    sbTotaleRecuperiEsonero(azienda, anno, mese, pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                            pds::intero(recordLavoratore, mt::MT_PROGRESSIVO), totale);
    return Dec::carica(totale, LD);
}

// An end date of the second or third part falling on a day other than its month's last counts
// as the end of the previous month.
int32_t fineEffettiva(int32_t data) {
    // An end on 15 March 2021 becomes 28 February 2021, one on 31 March 2021 stays, and 10 January
    // 2022 goes back to 31 December 2021. A date whose year is 0 is returned unchanged.
    const core::DataCivile d = core::dataDaNumero(data);
    if (d.anno == 0 || d.giorno == fnGiorniMese(d.mese, d.anno)) return data;
    return core::numeroGiorno(d.anno, d.mese, 1) - 1;
}

bool nelMese(int32_t data, int anno, int mese) {
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno == anno && d.mese == mese;
}

// The amounts taken over are cleared along with the totals, or aggiungiPresi would carry them into
// the new cycle. `daSegnare` is not touched, so the card is still marked and no later period takes
// them.
void azzeraCiclo(char* teleR, PresiInCarico* presi) {
    for (const pds::Campo* campo : TOTALI)
        salva(teleR, *campo, Dec{});
    for (Dec& d : presi->importi)
        d = Dec{};
}

// The final settlement of the kinds of the first years.
void conguaglioFinale(const char* parametri, const char* recordAzienda,
                      const char* recordLavoratore, char* teleR, const char* datiSupplementari,
                      const char* busta, const char* nuovoConguaglio, int tipo,
                      const PresiInCarico& presi) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const char* lavoratore = pds::posto(recordLavoratore, mt::MT_LAVORATORE);
    // The settlement needs the totals as they will stand after this month, but the caller adds the
    // month to `teleR` itself later. They are therefore worked out on a copy, and `teleR` receives
    // nothing here except the section flags and the termination data.
    std::vector<char> copia(teleR, teleR + LUNGHEZZA_LAVORO_TELE_R);
    totaliDelMese(azienda, anno, mese, lavoratore,
                  pds::intero(recordLavoratore, mt::MT_PROGRESSIVO), copia.data());
    // The month's amounts are read from `teleR` and added to the totals of the copy, after the
    // other records of the month have replaced those.
    sbAggiungiImportiMeseEsonero(copia.data(), teleR);
    aggiungi(copia.data(), tr::TR_PROGRESSIVO_1658,
             incentiviDelMese(azienda, anno, mese, recordLavoratore));
    aggiungi(copia.data(), tr::TR_PROGRESSIVO_1665,
             recuperiDelMese(azienda, anno, mese, recordLavoratore));
    aggiungiPresi(copia.data(), presi);

    if (busta == nullptr || datiSupplementari == nullptr) return;
    const int32_t cessazione = pds::data(busta, pds::buste::BU_DATA_CESSAZIONE);
    // The ends of the second and third part are moved back to a full month, while the end of the
    // exemption is taken as it stands. With a second part ending on 15 March, the settlement falls
    // in February.
    const int32_t fini[] = {fineEffettiva(pds::data(datiSupplementari, da::DA_FINE_SECONDA_PARTE)),
                            fineEffettiva(pds::data(datiSupplementari, da::DA_FINE_TERZA_PARTE)),
                            pds::data(datiSupplementari, da::DA_FINE_ESONERO)};
    bool termina = cessazione > 0;
    for (int32_t fine : fini)
        if (fine > 0 && nelMese(fine, anno, mese)) termina = true;
    // A termination date or an end in this month is required, and a nonzero answer about an
    // earlier base payslip leaves the settlement out, together with the termination data below.
    if (!termina || fnEsisteBustaBasePrecedente(parametri, busta, azienda, nullptr) != 0) return;

    char annuo[LD] = {};
    sbImportoAnnuoEsoneroBusta(tipo, recordAzienda, datiSupplementari, busta, annuo);
    char differenza[LD] = {};
    sbDifferenzaConguaglioEsonero(tipo, copia.data(), annuo, differenza);
    // A difference of either sign is posted; a zero one posts nothing and sets no flags, yet the
    // termination data are still written below.
    if (!Dec::carica(differenza, LD).zero()) {
        sbPostaRecuperoEsonero(parametri, recordLavoratore, datiSupplementari, busta,
                               nuovoConguaglio, tipo, differenza, 1);
        // A posted recovery flags section 124 in both sets.
        pds::setTesto(teleR, tr::TR_INDICATORE_SEZIONE_124, "S");
        pds::setTesto(teleR, tr::TR_INDICATORE_SEZIONE_124_2, "S");
    }
    if (cessazione > 0) {
        // Ended relationship: 'L' and the termination date.
        pds::setTesto(teleR, tr::TR_LETTERA_CESSAZIONE, "L");
        pds::setData(teleR, tr::TR_DATA_CESSAZIONE, cessazione);
    }
}

}  // namespace

// Adds the month to the quota and available totals: the month's own fields plus both amounts of
// the event groups. `teleR` must be the long work record, since groups 11 and 12 lie beyond the
// archive's 2,048 bytes. Both sums are complete before a total is written, so the two arguments
// may be the same record.
void sbAggiungiImportiMeseEsonero(char* totali, const char* teleR) {
    if (totali == nullptr || teleR == nullptr) return;
    Dec primi = importo(teleR, tr::TR_QUOTA_ESONERO);
    Dec secondi = importo(teleR, tr::TR_DISPONIBILE_ESONERO);
    for (int g = 1; g <= NUMERO_GRUPPI; ++g) {
        primi += importo(teleR, fnOffsetImportoEvento1(g));
        secondi += importo(teleR, fnOffsetImportoEvento2(g));
    }
    aggiungi(totali, tr::TR_PROGRESSIVO_1637, primi);
    aggiungi(totali, tr::TR_PROGRESSIVO_1644, secondi);
}

// The amount due is the smaller of quotas and available, capped by the annual amount, less what
// was applied and recovered. For kind 5 with quotas 3,500, available 3,400, applied 3,000 and
// recovered 100, the 3,400 is capped at 3,250 and the difference is 150; with 3,300 applied and
// nothing recovered it is -50.
void sbDifferenzaConguaglioEsonero(int tipo, const char* totali, const char* annuo,
                                   char* differenza) {
    if (differenza == nullptr) return;
    // Without totals the result is a stored zero, which the settlement takes as nothing to post.
    if (totali == nullptr) {
        Dec{}.salva(differenza, LD);
        return;
    }
    Dec dovuto = std::min(importo(totali, tr::TR_PROGRESSIVO_1637),
                          importo(totali, tr::TR_PROGRESSIVO_1644));
    // A kind without an annual amount (none in the tables) is not capped: a zero cap would
    // return the whole exemption applied.
    const Dec limite =
        tipo == 5 ? Dec::daIntero(3250) : (annuo != nullptr ? Dec::carica(annuo, LD) : Dec{});
    if (!limite.zero() && dovuto > limite) dovuto = limite;
    (dovuto - importo(totali, tr::TR_PROGRESSIVO_1658) - importo(totali, tr::TR_PROGRESSIVO_1665))
        .salva(differenza, LD);
}

// On entry `teleR` must already hold the month's quota, available, applied and event amounts,
// because they are read from it here. The four totals are rebuilt in place from the archives, but
// they are not cleared first: where no earlier record is found, the values they came with are the
// starting point.
void sbProgressiviEsonero(const char* parametri, const char* recordAzienda, int fdMtele,
                          const char* recordLavoratore, char* teleR, const char* dipendente,
                          const char* datiSupplementari, const char* busta,
                          const char* nuovoConguaglio, int tipo) {
    if (parametri == nullptr || recordLavoratore == nullptr || teleR == nullptr ||
        datiSupplementari == nullptr)
        return;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const char* lavoratore = pds::posto(recordLavoratore, mt::MT_LAVORATORE);
    const int proprio = pds::intero(recordLavoratore, mt::MT_PROGRESSIVO);
    // Kinds outside these ranges, such as 5, 17 and 24, are the ones that go through the final
    // settlement and whose carried totals are dropped once the exemption has ended.
    const bool tipoDelPeriodo = tra(tipo, 7, 16) || tra(tipo, 18, 23) || tra(tipo, 25, 41);

    // The kinds of 2021-2023 count only the records of the same kind.
    const int soloTipo = tra(tipo, 28, 35) || tra(tipo, 37, 41) ? tipo : 0;
    // For these kinds the quota total is no running sum, as it is replaced at the end: a quota of
    // 250 with nothing applied leaves 0, and with 100 applied it leaves 250.
    const bool annuale = tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39;
    // These restart when the exemption itself ends in the month, not at the end of each of its
    // years.
    const bool pluriennale = tipo == 31 || tipo == 32 || tipo == 40 || tipo == 41;

    // Read before the totals are touched, because a cycle that ends below must be able to clear
    // these amounts before they are added.
    PresiInCarico presi = presaInCarico(parametri, datiSupplementari, tipo);
    // The totals of the previous month, unless the exemption ended there.
    if (!(fnFineEsoneroNelPeriodo(parametri, datiSupplementari, &da::DA_FINE_ESONERO) != 0 &&
          !tipoDelPeriodo)) {
        int mp = 0, ap = 0;
        sbMeseAnnoPrecedente(mese, anno, &mp, &ap);
        totaliDelMese(azienda, ap, mp, lavoratore, 0, teleR, soloTipo);
    }
    // Must follow the copy of the previous month, which would overwrite its result. It replaces
    // the available and applied totals when it applies; quotas and recoveries stay as copied.
    fnEsonero30Ottobre2023(parametri, dipendente, datiSupplementari, tipo,
                           pds::posto(teleR, tr::TR_PROGRESSIVO_1644),
                           pds::posto(teleR, tr::TR_PROGRESSIVO_1658));
    if (annuale) {
        // A new year of the exemption starts a new cycle.
        if (fnArretratiTipo38_39NonDichiarati(parametri, lavoratore, datiSupplementari, tipo) !=
                0 ||
            fnFineAnnoEsoneroNelMese(parametri, datiSupplementari, tipo) != 0)
            azzeraCiclo(teleR, &presi);
    } else if (pluriennale) {
        // Either answer starts a new cycle: arrears of these kinds found undeclared, or the end of
        // the exemption in this month.
        if (fnArretratiTipo40_41NonDichiarati(parametri, lavoratore, datiSupplementari, tipo) !=
                0 ||
            fnFineEsoneroNelMese(parametri, datiSupplementari, tipo) != 0)
            azzeraCiclo(teleR, &presi);
    } else if (!tipoDelPeriodo) {
        // Comes before the clearing below, which would wipe the totals it settles, and before the
        // month is added to `teleR`, since it adds the month to its own copy.
        conguaglioFinale(parametri, recordAzienda, recordLavoratore, teleR, datiSupplementari,
                         busta, nuovoConguaglio, tipo, presi);
        if (fnFineEsoneroNelPeriodo(parametri, datiSupplementari, nullptr) != 0)
            azzeraCiclo(teleR, &presi);
    }
    // Another record of this month already includes the earlier months, so its totals replace the
    // carried ones: with 500 carried and 600 reached by the first record, the second continues
    // from 600. The worker's own progressive is left out, or a recomputation would start from its
    // own earlier result.
    totaliDelMese(azienda, anno, mese, lavoratore, proprio, teleR, soloTipo);
    ripresaTipo23(parametri, recordLavoratore, teleR, tipo);
    // The record is source and destination at once. This must follow the last copy of totals,
    // which would discard the sums.
    sbAggiungiImportiMeseEsonero(teleR, teleR);
    // Kinds 27 to 41 are declared as coded items, so their applied amount is read from tele_rv;
    // for the other kinds it comes from the incentive list.
    aggiungi(teleR, tr::TR_PROGRESSIVO_1658,
             tra(tipo, 27, 41)
                 ? vociEsoneroDelMese(azienda, anno, mese, recordLavoratore, datiSupplementari)
                 : incentiviDelMese(azienda, anno, mese, recordLavoratore));
    aggiungi(teleR, tr::TR_PROGRESSIVO_1665,
             recuperiDelMese(azienda, anno, mese, recordLavoratore));
    // Added after the copies, which would overwrite the amounts taken over, and still before the
    // card is marked.
    aggiungiPresi(teleR, presi);
    // The yearly kinds carry the quota of the month only once it was applied.
    if (annuale)
        salva(teleR, tr::TR_PROGRESSIVO_1637,
              importo(teleR, tr::TR_APPLICATO_ESONERO).zero()
                  ? Dec{}
                  : importo(teleR, tr::TR_QUOTA_ESONERO));
    // The card is marked even when a new cycle has cleared the amounts, so they are not taken up
    // again in a later month.
    segnaPresaInCarico(parametri, recordAzienda, fdMtele, recordLavoratore, datiSupplementari, tipo,
                       &presi);
}

}  // namespace kal::filing
