/*
 * Works out how much of a worker's contributions is taken back under the recovery plan and posts
 * it. fnRecuperoR668 is the entry: it checks the plan's window, carries the running total from
 * earlier declaration records into `teleR`, then runs the catch-up and the monthly share. Both get
 * their amount from sbImportoR668Busta, which walks the month's payslips through a callback and
 * combines the result with the tele_r record. The running total in `teleR` is the shared state: it
 * has to be carried over before either step, because each adds to it and the plan's maximum is
 * measured against it.
 */
#include "filing_engine/reliefs/recupero_r668.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/busta_conguaglio_periodo.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
using core::Dec;

namespace da = pds::dipa;
namespace tr = pds::tele_r;
namespace mt = pds::mtele;
namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;

// Size in bytes of a decimal as saved by Dec::salva; the buffers, and the steps between
// consecutive amounts, depend on it.
constexpr int LD = 7;
constexpr int LUNGHEZZA_MTELE = mt::tracciato.lunghezza;
constexpr int LUNGHEZZA_POSIZIONE_INPS = 2048;
// The worker's section indicator of the R668 recovery.
constexpr int INDICATORE_R668 = 47;
constexpr int TIPO_ESONERO_R668 = 6;

// Worker's tele_r record: the amounts of the last computation, in the order A, B, E, D, C.
constexpr const pds::Campo* TR_PARTI[] = {
    &tr::TR_CONTRIBUTI_CAPIENZA, &tr::TR_QUOTA_LAVORATORE_CAPIENZA, &tr::TR_PRIMA_PARTE_CAPIENZA,
    &tr::TR_SECONDA_PARTE_CAPIENZA, &tr::TR_TOTALE_TELE_S_CAPIENZA};

// Months as one ordinal, year x 12 + month, so that they compare as plain integers: November 2017
// is 24215, December 24216 and January 2018 24217.
constexpr int NOVEMBRE_2017 = 2017 * 12 + 11;
constexpr int DICEMBRE_2017 = 2017 * 12 + 12;
constexpr int GENNAIO_2018 = 2018 * 12 + 1;

// Multiplies before dividing and does not round; callers round where the amount needs it. A base
// of 200 at a rate of 10 gives 20.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}
// Kinds whose amounts come from the taxable pay and the leave items. The other kinds use the
// payslip's cessation amount instead.
bool baseAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool cessazione(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

// Periods as year x 12 + month.
int periodo(const char* r, const pds::Campo& mese, const pds::Campo& anno) {
    return pds::intero(r, anno) * 12 + pds::intero(r, mese);
}

// True just when the access returns 0. The second character of the record's type goes along as
// part of the request, so `mtele` must already hold a complete record.
bool leggiTeleR(int azienda, const char* mtele, char* teleR) {
    return fnAccessoRecordTeleR(azienda, mtele, teleR, pds::testo(mtele, pds::mtele::MT_TIPO)[1],
                                ACCESSO_LEGGI) == 0;
}

// The holiday and leave items and the balance of items 10527 and 10526 of a payslip.
Dec ferieESaldo(const char* parametri, const char* busta, Dec* ferie, Dec* saldo) {
    // Both results start as saved zeros, because raw bytes are not a decimal until salva has
    // written them. A payslip whose item record can't be read therefore gives 0 for both amounts
    // and for the returned sum.
    std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    char f[LD], s[LD];
    Dec{}.salva(f, LD);
    Dec{}.salva(s, LD);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) == 0) {
        fnSommaCausaliFeriePermessi(causali.data(), f);
        sbSaldoCausali10527_10526(parametri, busta, causali.data(), s);
    }
    *ferie = Dec::carica(f, LD);
    *saldo = Dec::carica(s, LD);
    return *ferie + *saldo;
}

// The walk of the worker's payslips of the month that gives the first part (E) and the second
// part (D) of the amount.
struct VisitaR668 {
    const char* parametri = nullptr;
    const char* recordAzienda = nullptr;
    const char* supplementari = nullptr;
    const char* mtele = nullptr;
    const char* riferimento = nullptr;  // the payslip in work, with the store flag
    // Both sums build up unrounded over the whole walk, apart from the pieces that the visit
    // rounds itself; sbImportoR668Busta rounds the totals once at the end.
    Dec primaParte, secondaParte;
    // Set when a later base payslip of the same relationship turns up. The caller reads this flag,
    // not the walk's return value, to leave the amount at zero.
    bool interrotta = false;
};

// Whether the visited payslip belongs to the declaration record of the walk (its new-adjustment
// data read into `conguaglio`).
bool stessoRapporto(const VisitaR668& v, const char* busta, const char* posizione,
                    char* conguaglio) {
    // The order of the two calls matters: the first fills `conguaglio`, which the second compares.
    // A payslip without new-adjustment data counts as not belonging to the relationship.
    return lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio, lf::MODO_LEGGI, 0) == 0 &&
           fnIsBustaAltroRapportoDenuncia(v.parametri, nullptr, v.mtele, busta, conguaglio,
                                          posizione) == 0;
}

// Callback for one payslip. It returns 1 after payslips it skips as well as those it adds, and 2
// once it has set `interrotta`. A payslip whose INPS position can't be read adds nothing to either
// part.
int fnVisitaBustaR668(char* busta, void* dati) {
    auto& v = *static_cast<VisitaR668*>(dati);
    const int azienda = aziendaParametri(v.parametri);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data()) <= 0) return 1;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    bool conConguaglio = false;
    // With a reference payslip the amount belongs to the last base payslip of the relationship.
    // This test compares kind and number, and kind B ranks after kind A whatever the numbers.
    if (v.riferimento != nullptr) {
        const char rif = *pds::posto(v.riferimento, bu::BU_GENERE);
        const int numero = pds::intero(busta, bu::BU_NUMERO);
        const int numeroRif = pds::intero(v.riferimento, bu::BU_NUMERO);
        // A later B payslip of the same relationship cancels the amount of the reference: with
        // reference B number 0, a visited B number 1 stops the walk. If it belongs to another
        // relationship it is merely left out of the sums.
        if (genere == 'B' && (rif == 'A' || (rif == 'B' && numero > numeroRif))) {
            if (stessoRapporto(v, busta, posizione.data(), conguaglio.data())) {
                v.interrotta = true;
                return 2;
            }
            return 1;
        }
        // Earlier payslips, an A before a B or a B with a lower number, are added to the reference
        // when they share its relationship. Their adjustment data is already in `conguaglio` after
        // this test, so it is not read again below.
        if ((genere == 'A' && rif == 'B') || (genere == 'B' && rif == 'B' && numero < numeroRif)) {
            if (!stessoRapporto(v, busta, posizione.data(), conguaglio.data())) return 1;
            conConguaglio = true;
        }
    }
    // Covers the A and B payslips that did not pass through the relationship test: the reference
    // itself, or every one of them when there is no reference. A failed read here does not drop
    // the payslip; it just leaves out its share of the first part.
    if (!conConguaglio && baseAB(genere))
        conConguaglio = lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(),
                                                               lf::MODO_LEGGI, 0) == 0;

    Dec ferie, saldo;
    if (baseAB(genere)) {
        // Read even without adjustment data, because the additional rate further down also applies
        // to these two amounts.
        ferieESaldo(v.parametri, busta, &ferie, &saldo);
        if (conConguaglio) {
            // Leave items and balance are rounded one by one before they are added, so the sum can
            // differ from rounding their total. The fund amount is taken as stored.
            const Dec aliquota = pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA);
            v.primaParte += arrotondatoValuta(percento(ferie, aliquota)) +
                            arrotondatoValuta(percento(saldo, aliquota)) +
                            pds::dec(conguaglio.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA);
        }
    } else if (cessazione(genere) && !pds::inizia(v.supplementari, da::DA_SENZA_FONDO, "S")) {
        // On a cessation payslip the first part is the cessation amount at the rate worked out for
        // the solidarity fund. Nothing is added when the fund record isn't found, or when the
        // employee's supplementary data marks the fund as excluded, which is tested before.
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        if (fnLeggiFondoSolidarieta(
                azienda, pds::intero(v.recordAzienda, pds::ditte::DT_FONDO_SOLIDARIETA),
                pds::intero(busta, bu::BU_NUMERO_POSIZIONE), fondo.data(), busta) == 1) {
            char aliquota[LD];
            Dec{}.salva(aliquota, LD);
            // The rate comes back through `aliquota`, which is set to a saved zero first so that
            // it is a valid decimal whatever the call does.
            sbCalcolaAliquoteContributive(busta, v.parametri, aliquota, nullptr, nullptr, nullptr,
                                          fondo.data());
            v.primaParte +=
                percento(pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE), Dec::carica(aliquota, LD));
        }
    }
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    if (fnPreparaDatiQualifica(busta, conConguaglio ? conguaglio.data() : nullptr,
                               qualifica.data()) == 1) {
        const Dec aliquota = pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_ADDIZIONALE);
        if (!aliquota.zero()) {
            // The additional rate applies to the contribution base of an A or B payslip, to which
            // leave and balance are added, or to the cessation amount otherwise. With a base of
            // 1000, leave and balance of 100 and a rate of 1, the second part grows by 11.
            v.secondaParte += percento(pds::dec(busta, baseAB(genere) ? bu::BU_IMPONIBILE_CONTRIBUTI
                                                                      : bu::BU_IMPORTO_CESSAZIONE),
                                       aliquota);
            if (baseAB(genere)) v.secondaParte += percento(ferie + saldo, aliquota);
        }
    }
    return 1;
}

// The qualification of the mtele record, in the version of the payslip's period.
bool qualificaRecord(const char* busta, const char* nuovoConguaglio, const char* mtele,
                     char* qualifica) {
    // Works on a copy, so the caller's payslip keeps its own qualification. Putting the record's
    // code into the copy makes the lookup use the payslip's period with the qualification of the
    // declaration record. The field to replace depends on the payslip's kind.
    std::vector<char> copia(busta, busta + lf::LUNGHEZZA_RECORD_BUSTA);
    const pds::Campo& qualificaBusta =
        baseAB(*pds::posto(busta, bu::BU_GENERE)) ? bu::BU_QUALIFICA : bu::BU_QUALIFICA_CIL;
    std::memcpy(pds::posto(copia.data(), qualificaBusta), pds::posto(mtele, mt::MT_QUALIFICA),
                qualificaBusta.lunghezza);
    return fnPreparaDatiQualifica(copia.data(), nuovoConguaglio, qualifica) == 1;
}

// Posts the code with the amount for the worker, with the payslip's days and qualification.
void postaVoce(const char* parametri, const char* mtele, const char* busta,
               const char* nuovoConguaglio, const char* codice, Dec importo) {
    // Declared before the item because the item keeps a pointer to this buffer; it must stay alive
    // until fnPostaVoceDM10 has returned.
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    auto v = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(v.get(), parametri, mtele);
    // Copies exactly four characters, so `codice` must have at least that many.
    std::memcpy(v->Codice, codice, 4);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1)
        v->RecordQualifica = qualifica.data();
    // Fills the item from the payslip; the amount is saved afterwards so that `importo` is what
    // stands in the item when it is posted.
    sbImpostaGiorniImportoVoce(v.get(), busta);
    importo.salva(v->Importo, LD);
    // The worker is counted when the registration returns 0; with another result the item goes out
    // without setting the head count here.
    if (fnRegistraCodicePostato(v->Codice) == 0) v->NumeroLavoratori = 1;
    fnPostaVoceDM10(v.get());
}

// Posts the earlier months in one sum, and does so just in the declarations of November 2017,
// December 2017 and January 2018. Each later month first checks whether the sum already went out,
// so the worker gets it in the first of these declarations that produces an amount.
void sbRecuperoR668Arretrato(const char* parametri, const char* recordAzienda,
                             const char* supplementari, const char* busta,
                             const char* nuovoConguaglio, const char* mtele, char* teleR) {
    const int azienda = aziendaParametri(parametri);
    const int corrente = annoParametri(parametri) * 12 + meseParametri(parametri);
    if (corrente != NOVEMBRE_2017 && corrente != DICEMBRE_2017 && corrente != GENNAIO_2018) return;
    int esaminato = NOVEMBRE_2017;
    // January has two earlier months to check: November here and December in the common test
    // below. The November and December runs check November alone.
    if (corrente == GENNAIO_2018) {
        if (fnEsisteR668AltroProgressivo(parametri, mtele, 11, 2017) > 0) return;
        esaminato = DICEMBRE_2017;
    }
    // Turns the ordinal back into month and year. Taking 1 off first keeps December in its own
    // year: 24216 becomes 24215, which gives 2017 and month 12, while 24216 / 12 would give 2018.
    if (fnEsisteR668AltroProgressivo(parametri, mtele, (esaminato - 1) % 12 + 1,
                                     (esaminato - 1) / 12) > 0)
        return;
    {
        char percorso[64];
        std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/mtele", azienda);
        // Opened just to find out whether the archive is accessible, so that a failure is reported
        // once here rather than looking like a worker with no records. The searches below do not
        // use this handle, and its scope ends before they start.
        isam::ArchivioAperto archivio(percorso, 'r', 'm');
        if (!archivio) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                                 percorso);
            return;
        }
    }
    const int da =
        periodo(supplementari, da::DA_R668_ARRETRATO_DA_MESE, da::DA_R668_ARRETRATO_DA_ANNO);
    const int a =
        periodo(supplementari, da::DA_R668_ARRETRATO_A_MESE, da::DA_R668_ARRETRATO_A_ANNO);
    const std::string tipo(mtele, 2);
    const std::string lavoratore(pds::testo(mtele, mt::MT_LAVORATORE));
    Dec totale;
    // Goes through each month of the catch-up range, both ends included, and through the worker's
    // records from progressive 1 until a number isn't found. A start later than the end gives no
    // passes and nothing is posted.
    for (int p = da; p <= a; ++p) {
        const int anno = (p - 1) / 12, mese = (p - 1) % 12 + 1;
        std::vector<char> record(LUNGHEZZA_MTELE, '\0');
        for (int progressivo = 1;
             fnCercaRecordMtele(azienda, tipo.c_str(), anno, mese, nullptr, lavoratore.c_str(),
                                progressivo, record.data()) == 1;
             ++progressivo) {
            std::vector<char> teleRPeriodo(LUNGHEZZA_LAVORO_TELE_R, '\0');
            // A record without a readable tele_r has no base to compute from, so the loop moves on
            // to the next progressive.
            if (!leggiTeleR(azienda, record.data(), teleRPeriodo.data())) continue;
            std::vector<char> trovata(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
            std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
            // The current payslip and its adjustment data are the fallback. When an adjustment
            // payslip for the period is found, it replaces both together; if its adjustment data
            // can't be read, the record is skipped rather than mixed with data of another payslip.
            const char* b = busta;
            const char* nc = nuovoConguaglio;
            if (fnCercaBustaConguaglioPeriodo(parametri, azienda,
                                              pds::intero(busta, bu::BU_DIPENDENTE), record.data(),
                                              trovata.data()) == 1) {
                if (lf::fnLAVAccessoDatiNuovoConguaglioW32(trovata.data(), conguaglio.data(),
                                                           lf::MODO_LEGGI, 0) != 0)
                    continue;
                b = trovata.data();
                nc = conguaglio.data();
            }
            // The false flag keeps the computation free of side effects: no reference payslip, so
            // no later one can cancel the amount, and no parts stored in the period's record.
            totale += fnImportoR668Busta(parametri, recordAzienda, supplementari, b, nc,
                                         record.data(), teleRPeriodo.data(), false);
        }
    }
    if (totale.zero()) return;
    // The limit is applied to the whole sum of the catch-up, not month by month: months of 400,
    // 400 and 400 with a maximum of 1000 post 1000.
    totale = std::min(totale, pds::dec(supplementari, da::DA_R668_MASSIMO));
    postaVoce(parametri, mtele, busta, nuovoConguaglio, "R668", totale);
    pds::setDec(teleR, tr::TR_RECUPERATO_R668, pds::dec(teleR, tr::TR_RECUPERATO_R668) + totale);
}

// Takes the month's share off the contribution due and posts it. The share is computed with the
// store flag on, so the parts are kept in `teleR` before the contribution is lowered, and they
// show the amount due as it was.
void sbRecuperoR668Mensile(const char* parametri, const char* recordAzienda,
                           const char* supplementari, const char* busta,
                           const char* nuovoConguaglio, const char* mtele, char* teleR) {
    if (!pds::inizia(supplementari, da::DA_PIANO_R668, "S")) return;
    const int azienda = aziendaParametri(parametri);
    Dec quota = fnImportoR668Busta(parametri, recordAzienda, supplementari, busta, nuovoConguaglio,
                                   mtele, teleR, true);
    if (quota.zero()) return;
    pds::setIntero(teleR, tr::TR_TIPO_ESONERO, TIPO_ESONERO_R668);
    const Dec massimo = pds::dec(supplementari, da::DA_R668_MASSIMO);
    const Dec giaRecuperato = pds::dec(teleR, tr::TR_RECUPERATO_R668);
    Dec recuperato = giaRecuperato + quota;
    // Cuts the last share to what the plan still allows. With a maximum of 1000, 950 already
    // recovered and a share of 80, the share becomes 50 and the total exactly 1000.
    if (recuperato > massimo) {
        quota = massimo - giaRecuperato;
        recuperato = massimo;
    }
    pds::setDec(teleR, tr::TR_RECUPERATO_R668, recuperato);
    const Dec dovuto = pds::dec(teleR, tr::TR_CONTRIBUTO);
    // The contribution never drops below 0. The change handed on is the new value less the old
    // one, so it is negative or zero: 300 due with a share of 50 leaves 250 and a change of -50.
    const Dec residuo = std::max(dovuto - quota, Dec{});
    pds::setDec(teleR, tr::TR_CONTRIBUTO, residuo);
    char riduzione[LD];
    (residuo - dovuto).salva(riduzione, LD);
    fnAggiornaRilSal(parametri, "10  ", riduzione, mtele);
    // Stored before the posting because the record is read back after it. In the other order the
    // reread would replace the new total, parts and reduced contribution with the old ones; as it
    // stands, the caller's buffer ends up matching the archive.
    fnAccessoRecordTeleR(azienda, mtele, teleR, pds::testo(mtele, pds::mtele::MT_TIPO)[1],
                         ACCESSO_SCRIVI);
    postaVoce(parametri, mtele, busta, nuovoConguaglio, "*E06", quota);
    leggiTeleR(azienda, mtele, teleR);
}

}  // namespace

void sbRiportaRecuperatoR668(int azienda, const char* mtele, char* destinazione) {
    const int anno = pds::intero(mtele, mt::MT_ANNO), mese = pds::intero(mtele, mt::MT_MESE);
    // Ordinal of the month before. For January 2018 it is 24216, which the conversion below turns
    // into December 2017.
    const int precedente = anno * 12 + mese - 1;
    const std::string lavoratore(pds::testo(mtele, mt::MT_LAVORATORE));
    std::vector<char> record(LUNGHEZZA_MTELE, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    // The scan ends at the first progressive that isn't found or whose tele_r can't be read.
    // Values are overwritten, not added, because each record already holds the running total up to
    // itself.
    for (int progressivo = 1;
         fnCercaRecordMteleDC(azienda, (precedente - 1) / 12, (precedente - 1) % 12 + 1, nullptr,
                              lavoratore.c_str(), progressivo, record.data()) == 1 &&
         leggiTeleR(azienda, record.data(), teleR.data());
         ++progressivo)
        std::memcpy(destinazione, pds::posto(teleR.data(), tr::TR_RECUPERATO_R668),
                    tr::TR_RECUPERATO_R668.lunghezza);
    // Runs second so that an earlier record of the current month wins over the previous month. The
    // worker's own record is excluded, otherwise its stored total would be counted again when the
    // declaration is rebuilt.
    const int proprio = pds::intero(mtele, mt::MT_PROGRESSIVO);
    for (int progressivo = 1; progressivo < proprio &&
                              fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore.c_str(),
                                                   progressivo, record.data()) == 1 &&
                              leggiTeleR(azienda, record.data(), teleR.data());
         ++progressivo)
        std::memcpy(destinazione, pds::posto(teleR.data(), tr::TR_RECUPERATO_R668),
                    tr::TR_RECUPERATO_R668.lunghezza);
}

void sbImportoR668Busta(const char* parametri, const char* recordAzienda, const char* supplementari,
                        const char* busta, const char* nuovoConguaglio, const char* mtele,
                        char* teleR, char* importi, bool memorizza) {
    Dec parti[IMPORTI_R668];
    const auto salvaImporti = [&] {
        for (int k = 0; k < IMPORTI_R668; ++k)
            parti[k].salva(importi + LD * k, LD);
    };
    // The zeros are written out before the walk, so the early return for a later base payslip
    // leaves six valid zero amounts.
    salvaImporti();
    VisitaR668 v;
    v.parametri = parametri;
    v.recordAzienda = recordAzienda;
    v.supplementari = supplementari;
    v.mtele = mtele;
    // The reference switches the relationship rules of the visit on. Without it, every payslip of
    // the month that the walk delivers is considered.
    v.riferimento = memorizza ? busta : nullptr;
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(mtele, mt::MT_ANNO), pds::intero(mtele, mt::MT_MESE),
        pds::intero(busta, bu::BU_DIPENDENTE), "ABCIL", 0, pds::intero(mtele, mt::MT_MESE), ' ', 0,
        0, fnVisitaBustaR668, &v);
    // Tested ahead of both ways of computing, so the fixed percentage also gives nothing when a
    // later base payslip exists.
    if (v.interrotta) return;
    const Dec imponibile = pds::dec(teleR, tr::TR_IMPONIBILE);
    const Dec percentuale = pds::dec(supplementari, da::DA_R668_PERCENTUALE);
    Dec& risultato = parti[R668_RISULTATO];
    if (!percentuale.zero()) {
        // The result stays unrounded until the 80 % step, while the due amount is rounded at once.
        // A taxable pay of 1500 at 10 % gives 150, and a result of 120.
        risultato = percento(imponibile, percentuale);
        parti[R668_DOVUTO] = arrotondatoValuta(risultato);
    } else {
        std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        // The rate comes from the qualification of the declaration record, which need not be the
        // one on the payslip.
        qualificaRecord(busta, nuovoConguaglio, mtele, qualifica.data());
        const Dec dovuto = pds::dec(teleR, tr::TR_CONTRIBUTO);
        const Dec partiAliquota = arrotondatoValuta(
            percento(imponibile, pds::dec(qualifica.data(), tq::TQ_RIFERIMENTO_SECONDO)));
        char sezione[LD];
        Dec{}.salva(sezione, LD);
        const int32_t offsetTeleS[] = {pds::tele_s::TS_IMPORTO_G.offset};
        // Totals one amount field of tele_s, given by its offset, over the section items that
        // carry this record's period, position, worker and progressive.
        fnTotaleVociArchivioSezione(
            "tele_s", 1, "G  ", offsetTeleS, aziendaParametri(parametri),
            pds::testo(mtele, pds::mtele::MT_TIPO)[1], pds::intero(mtele, mt::MT_ANNO),
            pds::intero(mtele, mt::MT_MESE), pds::posto(mtele, mt::MT_POSIZIONE),
            pds::posto(mtele, mt::MT_LAVORATORE), pds::intero(mtele, mt::MT_PROGRESSIVO), -1,
            sezione, 0, 1);
        const Dec vociSezione = Dec::carica(sezione, LD);
        const Dec prima = arrotondatoValuta(v.primaParte);
        const Dec seconda = arrotondatoValuta(v.secondaParte);
        parti[R668_DOVUTO] = dovuto;
        parti[R668_PARTE_ALIQUOTA] = partiAliquota;
        parti[R668_VOCI_SEZIONE] = vociSezione;
        parti[R668_SECONDA_PARTE] = seconda;
        parti[R668_PRIMA_PARTE] = prima;
        if (memorizza) {
            // The order must match TR_PARTI, which differs from the order of the six amounts in
            // `importi`; swapping two entries would store an amount in the wrong field without any
            // error.
            const Dec tenute[] = {dovuto, partiAliquota, prima, seconda, vociSezione};
            for (int k = 0; k < 5; ++k)
                pds::setDec(teleR, *TR_PARTI[k], tenute[k]);
        }
        // With 300 due, a rate part of 40, first and second parts of 20 and 10 and section items
        // of 30, 200 remains and the 80 % step makes it 160. If the deductions exceed what is due,
        // the result is 0.
        risultato = std::max(dovuto - partiAliquota - prima - seconda - vociSezione, Dec{});
    }
    if (!risultato.zero()) risultato = arrotondatoValuta(percento(risultato, Dec::daIntero(80)));
    salvaImporti();
}

Dec fnImportoR668Busta(const char* parametri, const char* recordAzienda, const char* supplementari,
                       const char* busta, const char* nuovoConguaglio, const char* mtele,
                       char* teleR, bool memorizza) {
    char importi[IMPORTI_R668 * LD];
    sbImportoR668Busta(parametri, recordAzienda, supplementari, busta, nuovoConguaglio, mtele,
                       teleR, importi, memorizza);
    return Dec::carica(importi + LD * R668_RISULTATO, LD);
}

int fnEsisteR668AltroProgressivo(const char* parametri, const char* mtele, int mese, int anno) {
    const int azienda = aziendaParametri(parametri);
    // When the month asked for is the declaration's own, just the records before the worker's
    // current one count; the current one and those after it are not looked at. In any other month
    // all progressives found are checked.
    const bool stessoPeriodo = anno == annoParametri(parametri) && mese == meseParametri(parametri);
    const int proprio = pds::intero(mtele, mt::MT_PROGRESSIVO);
    const std::string lavoratore(pds::testo(mtele, mt::MT_LAVORATORE));
    std::vector<char> record(LUNGHEZZA_MTELE, '\0');
    for (int progressivo = 1; fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore.c_str(),
                                                   progressivo, record.data()) == 1;
         ++progressivo) {
        if (stessoPeriodo && progressivo >= proprio) break;
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), parametri, record.data());
        std::memcpy(v->Codice, "R668", 4);
        // The item was initialised from the current parameters, so year and month are set to the
        // examined ones before the archive is read.
        v->Anno = anno;
        v->Mese = mese;
        if (fnLeggiVoceDM10Archivio(v.get()) == 1) return 1;
    }
    return 0;
}

// Returns 0 without touching `teleR` when a required pointer is null, the plan is off or the month
// is outside its window. `nuovoConguaglio` is not among the tested pointers.
int fnRecuperoR668(const char* parametri, const char* recordAzienda, const char* supplementari,
                   const char* busta, const char* nuovoConguaglio, const char* mtele, char* teleR) {
    if (parametri == nullptr || recordAzienda == nullptr || supplementari == nullptr ||
        busta == nullptr || mtele == nullptr || teleR == nullptr)
        return 0;
    if (!pds::inizia(supplementari, da::DA_PIANO_R668, "S")) return 0;
    const int corrente = annoParametri(parametri) * 12 + meseParametri(parametri);
    const int da = periodo(supplementari, da::DA_R668_DA_MESE, da::DA_R668_DA_ANNO);
    const int a = periodo(supplementari, da::DA_R668_A_MESE, da::DA_R668_A_ANNO);
    if (corrente < da || corrente > a) return 0;
    const int azienda = aziendaParametri(parametri);
    sbRiportaRecuperatoR668(azienda, mtele, pds::posto(teleR, tr::TR_RECUPERATO_R668));

    // When no catch-up range is entered, year and month of 0 give an end of 0, so the monthly
    // share can start with the first month of the plan.
    const int fineArretrato =
        periodo(supplementari, da::DA_R668_ARRETRATO_A_MESE, da::DA_R668_ARRETRATO_A_ANNO);
    const bool conArretrato = pds::intero(supplementari, da::DA_R668_ARRETRATO_DA_MESE) != 0 &&
                              pds::intero(supplementari, da::DA_R668_ARRETRATO_DA_ANNO) != 0 &&
                              pds::intero(supplementari, da::DA_R668_ARRETRATO_A_MESE) != 0 &&
                              pds::intero(supplementari, da::DA_R668_ARRETRATO_A_ANNO) != 0;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    // Ties the catch-up to one payslip: the B with number 0, or the A with number 0 when no base
    // payslip of the company is found for it.
    const bool principale =
        pds::intero(busta, bu::BU_NUMERO) == 0 &&
        (genere == 'B' || (genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0));
    if (conArretrato && principale)
        sbRecuperoR668Arretrato(parametri, recordAzienda, supplementari, busta, nuovoConguaglio,
                                mtele, teleR);
    // The catch-up may just have raised the total, so it is read again here; once it has reached
    // the maximum no share is computed.
    if (corrente > fineArretrato && corrente <= a &&
        pds::dec(teleR, tr::TR_RECUPERATO_R668) < pds::dec(supplementari, da::DA_R668_MASSIMO))
        sbRecuperoR668Mensile(parametri, recordAzienda, supplementari, busta, nuovoConguaglio,
                              mtele, teleR);
    if (pds::dec(teleR, tr::TR_RECUPERATO_R668).zero()) return 0;
    // Set from the running total, so a worker with an earlier recovery is marked even in a month
    // that adds nothing.
    IndicatoriSezioniLavoratore[INDICATORE_R668] = 'S';
    return 1;
}

}  // namespace kal::filing
