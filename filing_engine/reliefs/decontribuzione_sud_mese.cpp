#include "filing_engine/reliefs/decontribuzione_sud_mese.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/employees/periodo_recupero_2021.hpp"
#include "filing_engine/employees/tredicesima_busta.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_m7xx_pendenti.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/reliefs/contributi_aliquota_record.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_archivi_temp.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_netto.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace lf = labor::files;

namespace dt = pds::ditte;
namespace dc = pds::dipc;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;
namespace tr = pds::tele_r;
namespace r2 = pds::tele_r2;
namespace tp = pds::tele_p;
namespace cb = pds::cbuste;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
// The parts the relief does not cover (tele_r2 at 295 and, for the thirteenth month, at 456), in
// this order: the worker's share, the new adjustment, the qualification, the tele_s items.
constexpr int PARTE_LAVORATORE = 0;
constexpr int PARTE_CONGUAGLIO = 1;
constexpr int PARTE_QUALIFICA = 2;
constexpr int PARTE_TELE_S = 3;
// The employer contributions of the worker's tele_p record.
constexpr const pds::Campo* TP_CONTRIBUTI[] = {&tp::TP_CONTRIBUTO, &tp::TP_CONTRIBUTO_2,
                                               &tp::TP_CONTRIBUTO_3, &tp::TP_CONTRIBUTO_4};
constexpr int LUNGHEZZA_TELE_P = tp::tracciato.lunghezza;
// Pay-item definitions.
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int CODICE_LAYOUT_TABE = 49;

Dec importo(const char* campo) {
    return Dec::carica(campo, LD);
}
void aggiungi(char* campo, Dec valore) {
    (importo(campo) + valore).salva(campo, LD);
}
// x % of `base`, unrounded.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}
// x % of `base` as the payroll rounds a percentage.
Dec percentuale(Dec base, Dec aliquota) {
    char b[LD], a[LD], r[LD];
    base.salva(b, LD);
    aliquota.salva(a, LD);
    sbPercentualeArrotondataImporto(b, a, r);
    return Dec::carica(r, LD);
}
// `valore` x `parte` / `intero`; zero without a whole.
Dec inProporzione(Dec valore, Dec parte, Dec tutto) {
    return tutto.zero() ? Dec{} : Dec::dividi(valore * parte, tutto);
}

Dec totaleClasse(const char* voci, const char* classe) {
    Dec totale;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice < 1) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) <= 0)
            continue;
        if (!pds::inizia(causa.data(), pds::causa::CA_CLASSE,
                         std::string_view(classe, pds::causa::CA_CLASSE.lunghezza)))
            continue;
        totale += pds::dec(voci, cb::CB_IMPORTO, i);
    }
    return totale;
}

bool itmtdtTassati() {
    std::vector<char> tabe(LUNGHEZZA_RECORD, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_LAYOUT_TABE, "/usr/pag/base/tabe",
                                               tabe.data(), 1) > 0 &&
           pds::inizia(tabe.data(), pds::tabe::TE_TASSAZIONE_ITMTDT, "S");
}

// The payslip's period, or its calendar month for a company that pays whole months when no
// reference payslip is given; then whether it meets the relief period.
bool nelPeriodo(const DecontribuzioneSudBuste& c, const char* busta) {
    int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if ((c.recordAzienda != nullptr && pds::inizia(c.recordAzienda, dt::DT_ORARIO_CALCOLATO, "S") &&
         c.busta == nullptr) ||
        inizio == 0 || fine == 0) {
        const int anno = pds::intero(busta, bu::BU_ANNO);
        const int mese = pds::intero(busta, bu::BU_MESE);
        inizio = core::numeroGiorno(anno, mese, 1);
        fine = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    }
    return inizio <= c.finePeriodo && fine >= c.inizioPeriodo;
}

// The renewal items of the worker: pending in the run, already declared in a recomputation.
Dec vociRinnovo(const char* parametri, const char* recordLavoratore, const char* teleR,
                int ricalcolo) {
    char totale[LD];
    Dec{}.salva(totale, LD);
    if (ricalcolo)
        fnTotaleVociTeleRV_NC(
            aziendaParametri(parametri), annoParametri(parametri), meseParametri(parametri),
            pds::posto(recordLavoratore, mt::MT_POSIZIONE),
            pds::posto(recordLavoratore, mt::MT_LAVORATORE), pds::intero(teleR, tr::TR_PROGRESSIVO),
            pds::intero(teleR, tr::TR_PROGRESSIVO_2), totale);
    else
        fnSommaVociM7XXPendenti(parametri, pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                                pds::intero(teleR, tr::TR_PROGRESSIVO),
                                pds::intero(teleR, tr::TR_PROGRESSIVO_2), totale);
    return importo(totale);
}

}  // namespace

int fnDecontribuzioneSud_Busta(char* busta, void* dati) {
    auto& c = *static_cast<DecontribuzioneSudBuste*>(dati);
    const int azienda = aziendaParametri(c.parametri);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data()) <= 0) return 3;

    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    const bool conConguaglio =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    const bool stessoRecord = conConguaglio && fnIsBustaAltroRapportoDenuncia(
                                                   c.parametri, nullptr, c.recordLavoratore, busta,
                                                   conguaglio.data(), posizione.data()) == 0;
    if (c.busta != nullptr) {
        const char genereRif = pds::lettera(c.busta, bu::BU_GENERE);
        const int numeroRif = pds::intero(c.busta, bu::BU_NUMERO);
        // A payslip 'B' of the same worker record before the reference takes the whole month.
        if ((genere == 'B' && genereRif == 'A') ||
            (genere == 'B' && genereRif == 'B' && numero < numeroRif)) {
            if (stessoRecord) {
                c.interrompi = 1;
                return 2;
            }
            return 3;
        }
        if (genereRif == 'B' && (genere == 'A' || (genere == 'B' && numero > numeroRif)) &&
            !stessoRecord)
            return 3;
    }

    const bool baseAB = genere == 'A' || genere == 'B';
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    const bool conQualifica =
        fnPreparaDatiQualifica(busta, baseAB && conConguaglio ? conguaglio.data() : nullptr,
                               qualifica.data()) == 1;
    const Dec aliquotaQualifica =
        conQualifica ? pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_ADDIZIONALE) : Dec{};

    if (baseAB) {
        if (!nelPeriodo(c, busta)) return 1;
        Dec ferie, saldo;
        std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
        const bool conVoci =
            lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) == 0;
        if (conVoci) {
            char campo[LD] = {};
            fnSommaCausaliFeriePermessi(voci.data(), campo);
            ferie = importo(campo);
            sbSaldoCausali10527_10526(c.parametri, busta, voci.data(), campo);
            saldo = importo(campo);
        }
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0) {
            aggiungi(c.altriDati, pds::dec(altri.data(), ab::AB_CONTRIBUTI_LAVORATORE));
            char aliquotaSpettacolo[LD];
            if (c.dipendente != nullptr &&
                fnAliquotaTabae(c.dipendente, busta, altri.data(), aliquotaSpettacolo) == 1)
                aggiungi(c.altriDati, percentuale(ferie, importo(aliquotaSpettacolo)));
        }
        if (conConguaglio) {
            const Dec aliquota = pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA_FERIE);
            aggiungi(c.conguaglio, percentuale(ferie, aliquota) + percentuale(saldo, aliquota) +
                                       pds::dec(conguaglio.data(), ab::AB_NC_1640));
        }
        if (genere == 'B' && conVoci && itmtdtTassati())
            aggiungi(c.tassato, totaleClasse(voci.data(), "ITMTDT"));
        if (conQualifica)
            aggiungi(c.qualifica,
                     percentuale(pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI), aliquotaQualifica) +
                         percentuale(ferie, aliquotaQualifica) +
                         percentuale(saldo, aliquotaQualifica));
        return 1;
    }

    // Adjustment payslips: their solidarity-fund share and their qualification's additional rate.
    const Dec base = pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
    if (c.supplementari != nullptr &&
        !pds::inizia(c.supplementari, pds::dipa::DA_SENZA_FONDO, "S") &&
        c.recordAzienda != nullptr) {
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        if (fnLeggiFondoSolidarieta(azienda, pds::intero(c.recordAzienda, dt::DT_FONDO_SOLIDARIETA),
                                    pds::intero(busta, bu::BU_NUMERO_POSIZIONE), fondo.data(),
                                    busta) == 1) {
            char aliquota[LD];
            Dec{}.salva(aliquota, LD);
            sbCalcolaAliquoteContributive(busta, c.parametri, aliquota, nullptr, nullptr, nullptr,
                                          fondo.data());
            aggiungi(c.conguaglio, percentuale(base, importo(aliquota)));
        }
    }
    if (conQualifica) aggiungi(c.qualifica, percentuale(base, aliquotaQualifica));
    return 1;
}

void sbDecontribuzioneSudMese(char* parametri, const char* recordAzienda, const char* dipendente,
                              const char* supplementari, const char* busta, const char* altriDati,
                              const char* causali, const char* nuovoConguaglio,
                              const char* qualifica, const char* recordLavoratore,
                              const char* teleR, char* teleR2, int ricalcolo) {
    if (parametri == nullptr || recordAzienda == nullptr || busta == nullptr ||
        recordLavoratore == nullptr || teleR == nullptr || teleR2 == nullptr)
        return;
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    if (!pds::inizia(recordAzienda, dt::DT_DECONTRIBUZIONE, "S")) return;
    if (!ricalcolo && fnPeriodoDopoMeseAzienda(mese, anno, recordAzienda) == 0) return;
    const int numeroDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> dipc(lf::LUNGHEZZA_RECORD_DIPC, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), anno, numeroDipendente,
                                                           lf::MODO_LEGGI, 0) != 0 ||
        pds::inizia(dipc.data(), dc::DC_ESCLUSO_DECONTRIBUZIONE, "S") ||
        pds::data(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE) == 0 ||
        pds::data(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE) == 0)
        return;
    if (!ricalcolo && anno == 2021 && mese == 1 &&
        pds::intero(dipc.data(), dc::DC_GENNAIO_2021) == 0)
        return;
    if (fnMeseNelPeriodo(mese, anno, pds::posto(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE),
                         pds::posto(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE)) != 1)
        return;

    // The month's payslips.
    DecontribuzioneSudBuste c;
    c.parametri = parametri;
    c.recordAzienda = recordAzienda;
    c.dipendente = dipendente;
    c.supplementari = supplementari;
    c.recordLavoratore = recordLavoratore;
    c.busta = busta;
    c.inizioPeriodo = pds::data(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE);
    c.finePeriodo = pds::data(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), meseBusta,
                                             numeroDipendente, "ABCIL", 0, meseBusta, ' ', 0, 0,
                                             fnDecontribuzioneSud_Busta, &c);
    if (c.interrompi) return;

    // The thirteenth month of December 2020 (or of the recomputed month).
    bool regolaTredicesima = false;
    if (((anno == 2020 && mese == 12) || ricalcolo) && pds::intero(busta, bu::BU_NUMERO) == 0 &&
        !pds::inizia(recordAzienda, dt::DT_SENZA_TREDICESIMA, "X")) {
        regolaTredicesima = true;
        std::vector<char> bustaTredicesima(LUNGHEZZA_RECORD, '\0');
        char tredicesima[LD];
        fnImportoTredicesima(parametri, recordLavoratore, busta, causali, bustaTredicesima.data(),
                             tredicesima);
        pds::setDec(teleR2, r2::TR2_TREDICESIMA,
                    pds::dec(teleR2, r2::TR2_TREDICESIMA) + importo(tredicesima));
        std::vector<char> conguaglioTredicesima(LUNGHEZZA_RECORD, '\0');
        if (bustaTredicesima[0] != '\0' &&
            lf::fnLAVAccessoDatiNuovoConguaglioW32(
                bustaTredicesima.data(), conguaglioTredicesima.data(), lf::MODO_LEGGI, 0) == 0) {
            char anticipo[LD];
            fnAnticipoTredicesimaOttDic(dipendente, busta, bustaTredicesima.data(), anticipo);
            pds::setDec(teleR2, r2::TR2_ANTICIPO_TREDICESIMA,
                        pds::dec(teleR2, r2::TR2_ANTICIPO_TREDICESIMA) + importo(anticipo));
        }
    }

    // Base and rate of the relief.
    const Dec t = pds::dec(teleR, tr::TR_IMPONIBILE);
    Dec resto = t - pds::dec(teleR2, r2::TR2_TREDICESIMA);
    if (resto.segno() < 0) resto = Dec{};
    const Dec anticipo = pds::dec(teleR2, r2::TR2_ANTICIPO_TREDICESIMA);
    pds::setDec(teleR2, r2::TR2_BASE_SGRAVIO, resto + anticipo);
    pds::setDec(teleR2, r2::TR2_BASE_TREDICESIMA, anticipo);
    const bool aliquoteLavoratore =
        fnTestFlagSS(ricalcolo, *pds::posto(recordAzienda, dt::DT_MODO_ALIQUOTE),
                     *pds::posto(busta, bu::BU_MEZZO_SGRAVIO)) == 1;
    Dec aliquota = pds::dec(teleR, tr::TR_ALIQUOTA);
    if (aliquoteLavoratore && qualifica != nullptr)
        aliquota =
            pds::dec(qualifica, tq::TQ_RIFERIMENTO_PRIMO) +
            (nuovoConguaglio != nullptr ? pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) : Dec{});
    pds::setDec(teleR2, r2::TR2_ALIQUOTA_SGRAVIO, aliquota);

    const Dec base = pds::dec(teleR2, r2::TR2_BASE_SGRAVIO);
    const Dec baseTredicesima = pds::dec(teleR2, r2::TR2_BASE_TREDICESIMA);
    const bool proporzionato = !baseTredicesima.zero() || base != t;
    const Dec ncAliquota =
        nuovoConguaglio != nullptr ? pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) : Dec{};
    const Dec ncLavoratore = nuovoConguaglio != nullptr
                                 ? pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE)
                                 : Dec{};
    const Dec aliquotaAggiuntiva =
        qualifica != nullptr ? pds::dec(qualifica, tq::TQ_ALIQUOTA_ADDIZIONALE) : Dec{};
    char campo[LD];

    // Employer contributions of the month.
    Dec contributi;
    if (proporzionato || !base.zero()) {
        if (aliquoteLavoratore) {
            sbContributiAliquotaRecord(parametri, recordLavoratore, teleR, teleR2, nuovoConguaglio,
                                       campo);
            contributi = importo(campo);
        } else {
            contributi = pds::dec(teleR, tr::TR_CONTRIBUTO);
            if (!proporzionato) {
                std::vector<char> teleP(LUNGHEZZA_TELE_P, '\0');
                if (fnEsisteRecordTeleP(aziendaParametri(parametri), recordLavoratore,
                                        teleP.data()) == 1)
                    for (const pds::Campo* importoTeleP : TP_CONTRIBUTI)
                        contributi += pds::dec(teleP.data(), *importoTeleP);
            }
            contributi += vociRinnovo(parametri, recordLavoratore, teleR, ricalcolo);
        }
        if (proporzionato) {
            contributi = arrotondatoValuta(inProporzione(contributi, resto, t));
            if (regolaTredicesima) {
                Dec tredicesima =
                    percento(baseTredicesima, aliquota) +
                    percento(baseTredicesima, pds::dec(teleR, tr::TR_ALIQUOTA_ENTE_SPETTACOLO));
                if (nuovoConguaglio != nullptr) {
                    if (!pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_1).zero())
                        tredicesima += percento(baseTredicesima, *Dec::daTesto("1.40"));
                    if (!pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_2).zero())
                        tredicesima += percento(
                            baseTredicesima,
                            *Dec::daTesto("0.50") * Dec::daIntero(pds::intero(
                                                        nuovoConguaglio, ab::AB_NUMERO_DETTAGLIO)));
                }
                tredicesima = arrotondatoValuta(tredicesima);
                pds::setDec(teleR2, r2::TR2_CONTRIBUTI_TREDICESIMA, tredicesima);
                contributi += tredicesima;
            }
        }
    }

    // The worker's share.
    Dec aliquotaLavoratore = pds::dec(busta, bu::BU_ALIQUOTA) - ncLavoratore;
    char aliquotaSpettacolo[LD];
    const bool spettacolo = dipendente != nullptr && altriDati != nullptr &&
                            fnAliquotaTabae(dipendente, busta, altriDati, aliquotaSpettacolo) == 1;
    Dec quotaLavoratore;
    if (proporzionato) {
        if (spettacolo) aliquotaLavoratore += importo(aliquotaSpettacolo);
        quotaLavoratore =
            arrotondatoValuta(inProporzione(resto, percento(t, aliquotaLavoratore), t));
        const Dec parte = arrotondatoValuta(percento(baseTredicesima, aliquotaLavoratore));
        pds::setDec(teleR2, r2::TR2_ESCLUSO_TREDICESIMA, parte, PARTE_LAVORATORE);
        quotaLavoratore += parte;
    } else if (!base.zero()) {
        quotaLavoratore = arrotondatoValuta(percento(t, aliquotaLavoratore)) +
                          importo(c.altriDati) + pds::dec(teleR2, r2::TR2_505) +
                          pds::dec(teleR2, r2::TR2_519);
    }

    // tele_s items of the worker record.
    Dec teleS;
    if (pds::inizia(recordAzienda, dt::DT_VOCI_TELE_S, "S")) {
        Dec{}.salva(campo, LD);
        const int32_t offsetTeleS[] = {pds::tele_s::TS_IMPORTO_G.offset};
        fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetTeleS, aziendaParametri(parametri),
                                    'C', anno, mese, pds::posto(recordLavoratore, mt::MT_POSIZIONE),
                                    pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                                    pds::intero(recordLavoratore, mt::MT_PROGRESSIVO),
                                    pds::intero(teleR, tr::TR_PROGRESSIVO_2), campo, 0, 1);
        teleS = importo(campo);
    }

    // New-adjustment, qualification and tele_s parts.
    Dec quotaConguaglio, quotaQualifica, quotaTeleS;
    if (proporzionato) {
        quotaConguaglio = arrotondatoValuta(inProporzione(resto, percento(t, ncAliquota), t));
        const Dec parteConguaglio = arrotondatoValuta(percento(baseTredicesima, ncAliquota));
        pds::setDec(teleR2, r2::TR2_ESCLUSO_TREDICESIMA, parteConguaglio, PARTE_CONGUAGLIO);
        quotaConguaglio += parteConguaglio;
        if (qualifica != nullptr) {
            quotaQualifica =
                arrotondatoValuta(inProporzione(resto, percento(t, aliquotaAggiuntiva), t));
            const Dec parteQualifica =
                arrotondatoValuta(percento(baseTredicesima, aliquotaAggiuntiva));
            pds::setDec(teleR2, r2::TR2_ESCLUSO_TREDICESIMA, parteQualifica, PARTE_QUALIFICA);
            quotaQualifica += parteQualifica;
        } else {
            quotaQualifica = importo(c.qualifica);
        }
        if (!teleS.zero()) {
            const Dec parteTeleS = arrotondatoValuta(inProporzione(baseTredicesima, teleS, t));
            pds::setDec(teleR2, r2::TR2_ESCLUSO_TREDICESIMA, parteTeleS, PARTE_TELE_S);
            quotaTeleS = arrotondatoValuta(inProporzione(resto, teleS, t)) + parteTeleS;
        }
    } else if (!base.zero()) {
        quotaConguaglio = importo(c.conguaglio);
        quotaQualifica = importo(c.qualifica);
        quotaTeleS = teleS;
    }

    // The rated items at the rate the relief does not cover.
    Dec tassato;
    const Dec totaleTassato = arrotondatoValuta(importo(c.tassato), 1);
    if (!totaleTassato.zero()) {
        char categoria[2];
        sbCodiceOPredefinito(
            dipendente != nullptr ? pds::posto(dipendente, pds::dip::DIP_CATEGORIA) : "  ",
            altriDati != nullptr ? pds::posto(altriDati, ab::AB_CATEGORIA_PREDEFINITA) : "  ",
            categoria);
        Dec r;
        if (!aliquoteLavoratore ||
            (dipendente != nullptr && fnIsCategoriaSpettacoloSport(dipendente, categoria) == 1)) {
            r = pds::dec(teleR, tr::TR_ALIQUOTA) +
                pds::dec(teleR, tr::TR_ALIQUOTA_ENTE_SPETTACOLO) -
                pds::dec(busta, bu::BU_ALIQUOTA) - ncAliquota + ncLavoratore;
            if (spettacolo) r -= importo(aliquotaSpettacolo);
            if (qualifica != nullptr) r -= aliquotaAggiuntiva;
        } else {
            r = (qualifica != nullptr
                     ? pds::dec(qualifica, tq::TQ_RIFERIMENTO_PRIMO) - aliquotaAggiuntiva
                     : Dec{}) -
                pds::dec(busta, bu::BU_ALIQUOTA);
        }
        if (r.segno() < 0) r = Dec{};
        tassato = arrotondatoValuta(percento(totaleTassato, r));
    }

    pds::setDec(teleR2, r2::TR2_CONTRIBUTI, contributi);
    pds::setDec(teleR2, r2::TR2_ESCLUSO, quotaLavoratore, PARTE_LAVORATORE);
    pds::setDec(teleR2, r2::TR2_ESCLUSO, quotaConguaglio, PARTE_CONGUAGLIO);
    pds::setDec(teleR2, r2::TR2_ESCLUSO, quotaQualifica, PARTE_QUALIFICA);
    pds::setDec(teleR2, r2::TR2_ESCLUSO_337, tassato);
    pds::setDec(teleR2, r2::TR2_ESCLUSO, quotaTeleS, PARTE_TELE_S);
    sbDecontribuzioneSud_Netto(teleR2, nullptr, pds::posto(teleR2, r2::TR2_SGRAVIO));

    // The worker record's marker for the declaration after all workers.
    std::vector<char> marcatore(recordLavoratore, recordLavoratore + mt::tracciato.lunghezza);
    std::memcpy(marcatore.data(), "DS", 2);
    if (!ricalcolo) {
        fnAccodaArchivioTempMtele(marcatore.data(), busta, "mtele700");
        return;
    }
    if (fnAccessoRecordTeleR2Path(0, percorsoTeleR2Ricalcolo().c_str(), recordLavoratore, teleR2,
                                  recordLavoratore[1], ACCESSO_SCRIVI) == 0)
        fnAccodaArchivioTempMtele(marcatore.data(), busta, "mtel7002");
}

}  // namespace kal::filing
